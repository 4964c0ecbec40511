/*
 * Extends the same value-type design to three floats and adds the cross product and conversions to
 * and from Vector2. Operations take copies and return new vectors, apart from Normalize and the
 * compound assignment operators, which write to the vector itself. Length, distance, angle and the
 * approximate equality all rest on SqrMagnitude, so a change there reaches each of them. Lerp is
 * LerpUnclamped with t limited first, and Normalize is Normalized stored back.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// A 3D vector or point (left-handed: x right, y up, z forward). == compares approximately
// (squared distance below 1e-10).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // Two floats are enough, as z then defaults to 0. The constructor is not explicit, which lets
    // the methods below return plain braced lists.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}
    // Explicit, so a Vector2 never turns into a Vector3 unnoticed in a call or an assignment; the
    // caller has to name the conversion and can choose z.
    explicit constexpr Vector3(Vector2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    // The x and y components.
    [[nodiscard]] constexpr Vector2 ToVector2() const { return {x, y}; }

    [[nodiscard]] static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Squares grow fast: a float overflows to infinity once the sum passes about 3.4e38, that is
    // for lengths beyond roughly 1.8e19.
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // This vector scaled to length 1, or zero when it is too short to have a direction.
    [[nodiscard]] Vector3 Normalized() const {
        const float length = Magnitude();
        // (2, 3, 6) has length 7 and is divided by it; a length of 1e-5 or less gives zero, which
        // avoids dividing by a vanishing number.
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    // Equals the product of both lengths and the cosine between them, so it is 0 for perpendicular
    // vectors and negative when they point more than 90 degrees apart. Angle and Reflect build on
    // it.
    [[nodiscard]] static constexpr float Dot(Vector3 a, Vector3 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The result is perpendicular to both inputs, and swapping them flips its sign. Right (1, 0,
    // 0) crossed with Up (0, 1, 0) gives (0, 0, 1), which is Forward. Parallel inputs give zero,
    // so check for that before using the result as an axis.
    [[nodiscard]] static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    [[nodiscard]] static float Distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
    }
    [[nodiscard]] static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Adds a fraction of the difference to a, so t = 0 gives a for finite inputs, and a t below 0
    // or above 1 continues along the line past the ends.
    [[nodiscard]] static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    [[nodiscard]] static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        const Vector3 toTarget{target.x - current.x, target.y - current.y, target.z - current.z};
        const float sqrDistance = toTarget.SqrMagnitude();
        // Returns the target itself when it is within reach, so repeated calls end exactly on it
        // instead of hovering around it through rounding. A negative delta skips this and moves
        // away from the target, except when both points already coincide.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // With current at zero, target (2, 3, 6) and a delta of 3.5, the distance is 7 and the
        // scale 0.5, giving (1, 1.5, 3).
        const float scale = maxDistanceDelta / std::sqrt(sqrDistance);
        return {current.x + toTarget.x * scale, current.y + toTarget.y * scale,
                current.z + toTarget.z * scale};
    }
    // Mirrors direction off the plane given by a unit normal.
    [[nodiscard]] static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
        // Subtracts the part of direction along the normal twice. For direction (1, -2, 0) and
        // normal (0, 1, 0) the dot is -2 and the factor 4, so y becomes 4 - 2 = 2 and the result
        // is (1, 2, 0).
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y,
                factor * normal.z + direction.z};
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(Vector3 from, Vector3 to) {
        // The root of the product equals the product of both lengths, at the cost of one root
        // instead of two.
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // (1, 0, 0) and (1, 1, 0) have a dot of 1 and a denominator of about 1.414; the arc cosine
        // of 0.707 is 45 degrees. The clamp keeps rounding from leaving the range std::acos
        // accepts.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    [[nodiscard]] static Vector3 ClampMagnitude(Vector3 vector, float maxLength) {
        const float sqrLength = vector.SqrMagnitude();
        // Comparing squares avoids a root for vectors that are already short enough, and those
        // come back unchanged. It also keeps a zero vector away from the division below.
        if (sqrLength <= maxLength * maxLength) return vector;
        const float scale = maxLength / std::sqrt(sqrLength);
        return {vector.x * scale, vector.y * scale, vector.z * scale};
    }
    // Component-wise product.
    [[nodiscard]] static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Used together with Max on two opposite corners, this gives the lowest and highest corner of
    // the axis-aligned box they span.
    [[nodiscard]] static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    [[nodiscard]] static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }

    constexpr Vector3& operator+=(Vector3 other) {
        x += other.x;
        y += other.y;
        z += other.z;
        return *this;
    }
    // The argument is a copy, so v -= v gives zero for a finite v even though the components are
    // written one after another.
    constexpr Vector3& operator-=(Vector3 other) {
        x -= other.x;
        y -= other.y;
        z -= other.z;
        return *this;
    }
    constexpr Vector3& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        z *= scalar;
        return *this;
    }
    // There is no test for zero: with IEEE floats a zero scalar yields infinities, or NaN for
    // components that are 0.
    constexpr Vector3& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        z /= scalar;
        return *this;
    }
};

[[nodiscard]] constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
[[nodiscard]] constexpr Vector3 operator-(Vector3 v) {
    return {-v.x, -v.y, -v.z};
}
[[nodiscard]] constexpr Vector3 operator*(Vector3 v, float scalar) {
    return {v.x * scalar, v.y * scalar, v.z * scalar};
}
[[nodiscard]] constexpr Vector3 operator*(float scalar, Vector3 v) {
    return {v.x * scalar, v.y * scalar, v.z * scalar};
}
[[nodiscard]] constexpr Vector3 operator/(Vector3 v, float scalar) {
    return {v.x / scalar, v.y / scalar, v.z / scalar};
}
// The squared distance covers all three axes together: (0, 0, 0) equals (0.000005, 0, 0), with
// 2.5e-11, but not (0.00002, 0, 0), with 4e-10.
[[nodiscard]] constexpr bool operator==(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace engine
