/*
 * Provides a float colour value with named colours, blending, arithmetic and HSV conversion. The
 * operators treat alpha like the other components and don't clamp, so results can leave 0..1; Lerp
 * limits its factor, not the colours.
 */
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// A colour with float components, normally 0..1 (brighter values are allowed).
// == compares approximately, as Vector4 does.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default-constructed colour is therefore fully transparent, equal to Clear(), while the
    // constructor with three components gives an opaque one.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // The named colours are functions because a class can't define a constexpr static member of
    // its own type while that type is still incomplete.
    [[nodiscard]] static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // A warm yellow (255, 235, 4), not pure (1, 1, 0).
    [[nodiscard]] static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Grey() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    [[nodiscard]] static constexpr Color Gray() { return Grey(); }
    [[nodiscard]] static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }

    // Also the form in which == compares two colours.
    [[nodiscard]] constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    // Perceived brightness of the RGB part.
    [[nodiscard]] constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    // Components are blended independently and alpha does not weight the others, so fading towards
    // Clear() also darkens the colour.
    [[nodiscard]] static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Mathf::Clamp01(t));
    }
    // Factors outside 0..1 extrapolate: from black to white, t = 1.5 gives 1.5 in red, green and
    // blue.
    [[nodiscard]] static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    // Hue, saturation and value, each 0..1, of the RGB part.
    static void RGBToHSV(Color rgb, float& hue, float& saturation, float& value);
    // An opaque colour from hue (wrapped into 0..1), saturation and value; with hdr false the
    // result is clamped to 0..1.
    [[nodiscard]] static Color HSVToRGB(float hue, float saturation, float value, bool hdr = true);
};

// Alpha is summed too, so two opaque colours give an alpha of 2.
[[nodiscard]] constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
// The difference of two opaque colours has alpha 0.
[[nodiscard]] constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
// Component-wise (tinting).
[[nodiscard]] constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha as well: White() * 0.5f is a half-transparent grey, not an opaque one.
[[nodiscard]] constexpr Color operator*(Color c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
[[nodiscard]] constexpr Color operator*(float s, Color c) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
// Dividing alpha too makes averages work: two opaque colours added and divided by 2 have alpha 1
// again.
[[nodiscard]] constexpr Color operator/(Color c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Alpha counts, so equal RGB with different alpha is not equal.
[[nodiscard]] constexpr bool operator==(Color x, Color y) {
    return x.ToVector4() == y.ToVector4();
}

}  // namespace engine
