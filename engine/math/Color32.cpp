/*
 * Converts float colours to bytes by rounding and blends byte colours by truncating.
 */
#include "engine/math/Color32.h"

namespace engine {
namespace {

std::uint8_t ToByte(float component) {
    if (!(component > 0.0f)) return 0;  // NaN too
    return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(component) * 255.0f));
}

std::uint8_t LerpByte(std::uint8_t from, std::uint8_t to, float t) {
    // The difference is an int and may be negative. The fraction is cut off: from 0 to 255 at 0.5
    // gives 127.
    return static_cast<std::uint8_t>(from + (to - from) * t);
}

}  // namespace

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 from, Color32 to, float t) {
    t = Mathf::Clamp01(t);
    return {LerpByte(from.r, to.r, t), LerpByte(from.g, to.g, t), LerpByte(from.b, to.b, t),
            LerpByte(from.a, to.a, t)};
}

}  // namespace engine
