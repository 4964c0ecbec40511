#pragma once

#include <cstdint>

#include "engine/math/Color.h"

namespace engine {

// A colour with one byte per component (0..255).
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    // Each component clamped to 0..1, times 255, rounded to nearest (halves to even).
    explicit Color32(Color c);

    [[nodiscard]] constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    [[nodiscard]] static Color32 Lerp(Color32 from, Color32 to, float t);
};

[[nodiscard]] constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

}  // namespace engine
