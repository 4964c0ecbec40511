#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Angles are in degrees; positive angles turn Y towards Z about X,
// Z towards X about Y and X towards Y about Z (left-handed axes: x right, y up, z forward).
// == is true when two quaternions give (almost) the same rotation.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    [[nodiscard]] static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by z degrees about Z, then x about X, then y about Y.
    [[nodiscard]] static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    [[nodiscard]] static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The Euler angles (as taken by Euler) of this rotation, each in [0, 360).
    [[nodiscard]] Vector3 EulerAngles() const;

    [[nodiscard]] static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that turns +Z to forward and +Y as close to upwards as possible;
    // identity when forward is zero.
    [[nodiscard]] static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    // The shortest rotation that turns the direction from into the direction to.
    [[nodiscard]] static Quaternion FromToRotation(Vector3 from, Vector3 to);

    [[nodiscard]] static Quaternion Inverse(Quaternion rotation);
    [[nodiscard]] static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, 0..180.
    [[nodiscard]] static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shorter arc; t is clamped to 0..1.
    [[nodiscard]] static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    [[nodiscard]] static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shorter arc; t is clamped to 0..1.
    [[nodiscard]] static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    // This rotation scaled to unit length; identity when it is (nearly) zero.
    [[nodiscard]] Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
};

// a * b rotates by b first, then by a.
[[nodiscard]] constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// The point rotated by the rotation.
[[nodiscard]] constexpr Vector3 operator*(Quaternion rotation, Vector3 point) {
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 t = 2.0f * Vector3::Cross(axis, point);
    return point + rotation.w * t + Vector3::Cross(axis, t);
}

[[nodiscard]] bool operator==(Quaternion a, Quaternion b);

}  // namespace engine
