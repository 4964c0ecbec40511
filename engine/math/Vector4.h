/*
 * Provides a four-float value type in which w is treated like the other components throughout: it
 * counts in lengths, dot products, blends and equality. Nothing here divides by w, so code that
 * uses it as a homogeneous coordinate has to do that itself. The results are new vectors, except
 * that Normalize and the compound assignment operators modify their own. Conversions up from
 * Vector2 and Vector3 are explicit, and those down simply drop components.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// A 4-component vector (homogeneous points, shader parameters). == compares approximately
// (squared distance below 1e-10).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // Components left out become 0, w included, so {1, 2, 3} has w = 0.
    constexpr Vector4(float xValue, float yValue, float zValue = 0.0f, float wValue = 0.0f)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    // In the usual homogeneous convention a point needs w = 1 to be moved by a translation, and a
    // direction w = 0. The default is 0, so pass 1 explicitly for points.
    explicit constexpr Vector4(Vector3 v, float wValue = 0.0f) : x(v.x), y(v.y), z(v.z), w(wValue) {}
    explicit constexpr Vector4(Vector2 v, float zValue = 0.0f, float wValue = 0.0f)
        : x(v.x), y(v.y), z(zValue), w(wValue) {}

    // Drops w without dividing by it: (2, 4, 6, 2) gives (2, 4, 6), not (1, 2, 3).
    [[nodiscard]] constexpr Vector3 ToVector3() const { return {x, y, z}; }
    [[nodiscard]] constexpr Vector2 ToVector2() const { return {x, y}; }

    [[nodiscard]] static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // For (1, 2, 2, 4) the sum is 1 + 4 + 4 + 16 = 25, so Magnitude returns 5; the first three
    // components alone would have length 3.
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // This vector scaled to length 1, or zero when it is too short to have a direction.
    [[nodiscard]] Vector4 Normalized() const {
        const float length = Magnitude();
        // Divides w by the same length, so the x, y, z part has length 1 only when w is 0. Convert
        // to Vector3 first to normalize just the direction.
        return length > 1e-5f ? Vector4{x / length, y / length, z / length, w / length} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    [[nodiscard]] static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Differences in w count too: two vectors with equal x, y, z but w of 1 and 0 are 1 apart.
    [[nodiscard]] static float Distance(Vector4 a, Vector4 b) {
        return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}.Magnitude();
    }
    [[nodiscard]] static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Blends w along with the rest and does not limit t; Lerp is the variant that does.
    [[nodiscard]] static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    [[nodiscard]] static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 toTarget{target.x - current.x, target.y - current.y, target.z - current.z,
                               target.w - current.w};
        const float sqrDistance = toTarget.SqrMagnitude();
        // The first test covers coinciding vectors, which would otherwise divide by zero. The
        // second compares squares, which is valid only for a delta that is not negative, hence the
        // sign check beside it.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From zero to (1, 2, 2, 4) with a delta of 2.5, the distance is 5 and the scale 0.5,
        // giving (0.5, 1, 1, 2).
        const float scale = maxDistanceDelta / std::sqrt(sqrDistance);
        return {current.x + toTarget.x * scale, current.y + toTarget.y * scale,
                current.z + toTarget.z * scale, current.w + toTarget.w * scale};
    }
    // Component-wise product.
    [[nodiscard]] static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    // Picks the smaller value per component, so the result can mix both inputs.
    [[nodiscard]] static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    [[nodiscard]] static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        w *= s;
        return *this;
    }
    // Divides w as well, and a zero divisor follows the float rules, giving infinity or NaN
    // instead of an error.
    constexpr Vector4& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        w /= s;
        return *this;
    }
};

[[nodiscard]] constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
[[nodiscard]] constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
[[nodiscard]] constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
[[nodiscard]] constexpr Vector4 operator*(float s, Vector4 v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
[[nodiscard]] constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
// A difference in w alone makes two vectors unequal, and a NaN in a component of either one does
// so too, as the comparison with the limit is then false.
[[nodiscard]] constexpr bool operator==(Vector4 a, Vector4 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace engine
