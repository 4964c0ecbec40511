/*
 * Provides a two-float value type for 2D math in which arguments are copied in and results are
 * returned as new vectors. Normalize and the compound assignment operators are the methods that
 * change a vector in place. Everything about length is built on SqrMagnitude, and a root is taken
 * just where a true length is needed; those methods are not constexpr because std::sqrt is not.
 * Near-zero lengths are handled before a division in Normalized and Angle, while the division
 * operators leave the divisor to the caller.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// A 2D vector or point. == compares approximately (squared distance below 1e-10).
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // The member initialisers apply here, so a default-constructed vector is (0, 0) and not
    // uninitialised memory.
    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    [[nodiscard]] static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    [[nodiscard]] static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Needs no square root, so prefer it for comparing lengths: (3, 4) gives 25 here and 5 from
    // Magnitude.
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // This vector scaled to length 1, or zero when it is too short to have a direction.
    [[nodiscard]] Vector2 Normalized() const {
        const float length = Magnitude();
        // The cut-off also prevents a division by zero. (3, 4) has length 5 and becomes (0.6,
        // 0.8).
        return length > 1e-5f ? Vector2{x / length, y / length} : Zero();
    }
    // The result need not have length 1: a vector of length 1e-5 or less becomes zero, so test for
    // that before relying on a unit vector.
    void Normalize() { *this = Normalized(); }

    [[nodiscard]] static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    [[nodiscard]] static float Distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.Magnitude();
    }
    // Limits t before the blend, so the result stays on the segment from a to b.
    [[nodiscard]] static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // Values of t outside 0..1 extrapolate: from (0, 0) to (2, 4) with t = 1.5 gives (3, 6). At t
    // = 1 rounding can leave the result slightly off b.
    [[nodiscard]] static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Moves current towards target by at most maxDistanceDelta, never past it.
    [[nodiscard]] static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 toTarget{target.x - current.x, target.y - current.y};
        const float sqrDistance = toTarget.SqrMagnitude();
        // The zero test keeps the division below from dividing by zero. The sign test is needed
        // because squaring loses it: a delta of -5 would otherwise count as reaching a target 5
        // away, while it really steps away from the target.
        if (sqrDistance == 0.0f ||
            (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
            return target;
        }
        // From (0, 0) to (3, 4) with a delta of 2, the distance is 5 and the scale 0.4, which
        // gives (1.2, 1.6).
        const float scale = maxDistanceDelta / std::sqrt(sqrDistance);
        return {current.x + toTarget.x * scale, current.y + toTarget.y * scale};
    }
    // Mirrors direction off the plane given by a unit normal.
    [[nodiscard]] static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // Direction (1, -1) and normal (0, 1) give a dot of -1 and a factor of 2, so the result is
        // (1, 1). A normal that is not of length 1 distorts the result, as its length enters
        // twice.
        const float factor = -2.0f * Dot(normal, direction);
        return {factor * normal.x + direction.x, factor * normal.y + direction.y};
    }
    // Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
    [[nodiscard]] static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the ratio slightly past 1 for parallel vectors, and std::acos would
        // then return NaN; the clamp prevents that.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees from 'from' to 'to', positive counter-clockwise, in [-180, 180].
    [[nodiscard]] static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, so the angle is
        // +90. For parallel or opposite vectors it is 0, so the result there depends on what
        // Mathf::Sign returns for 0.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    [[nodiscard]] static Vector2 ClampMagnitude(Vector2 vector, float maxLength) {
        const float sqrLength = vector.SqrMagnitude();
        if (sqrLength <= maxLength * maxLength) return vector;
        // Past the check above sqrLength is greater than a square, hence above 0, so this never
        // divides by zero. (6, 8) limited to 5 gets a scale of 0.5 and becomes (3, 4).
        const float scale = maxLength / std::sqrt(sqrLength);
        return {vector.x * scale, vector.y * scale};
    }
    // Component-wise product.
    [[nodiscard]] static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works on each axis separately, so the result may equal neither input: (1, 5) and (3, 2) give
    // (1, 2).
    [[nodiscard]] static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    [[nodiscard]] static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }

    constexpr Vector2& operator+=(Vector2 other) {
        x += other.x;
        y += other.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 other) {
        x -= other.x;
        y -= other.y;
        return *this;
    }
    // The scalar is a copy, so v *= v.x uses the old x for both components.
    constexpr Vector2& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        return *this;
    }
    constexpr Vector2& operator/=(float scalar) {
        x /= scalar;
        y /= scalar;
        return *this;
    }
};

[[nodiscard]] constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
[[nodiscard]] constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
[[nodiscard]] constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
[[nodiscard]] constexpr Vector2 operator*(Vector2 v, float scalar) {
    return {v.x * scalar, v.y * scalar};
}
[[nodiscard]] constexpr Vector2 operator*(float scalar, Vector2 v) {
    return {v.x * scalar, v.y * scalar};
}
[[nodiscard]] constexpr Vector2 operator/(Vector2 v, float scalar) {
    return {v.x / scalar, v.y / scalar};
}
// Vectors less than about 1e-5 apart count as equal, so equality is not transitive and does not
// suit hashing or exact lookup. A vector with a NaN component is unequal even to itself, because
// the comparison is then false.
[[nodiscard]] constexpr bool operator==(Vector2 a, Vector2 b) {
    return (a - b).SqrMagnitude() < 1e-10f;
}

}  // namespace engine
