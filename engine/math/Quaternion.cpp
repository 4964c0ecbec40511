/*
 * Creates rotations from angles, axes and directions, converts them back to Euler angles, and
 * compares and blends them. A quaternion and its negation stand for the same rotation, so the
 * comparisons ignore the sign of the dot product and the blends use it to pick the shorter arc.
 * Normalized underlies most of this: it turns unusable input into the identity, which gives its
 * callers a unit quaternion to work with.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {
namespace {

// Dot products above this mean the same rotation.
constexpr float SameRotationDot = 1.0f - 1e-6f;

// Wraps into [0, 360), also after the cast to float that EulerAngles makes. For example 725 gives
// 5 and -90 gives 270.
double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its first argument, so negative angles need one more turn.
    if (wrapped < 0.0) wrapped += 360.0;
    // Rounding can land exactly on 360 for tiny negative angles.
    if (static_cast<float>(wrapped) >= 360.0f) wrapped = 0.0;
    return wrapped;
}

// A unit vector at right angles to the given unit vector.
Vector3 AnyPerpendicular(Vector3 v) {
    // The second vector must not be nearly parallel to v, or the cross product would vanish. Up
    // takes over once v lies close to the X axis.
    const Vector3 other = Mathf::Abs(v.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(v, other).Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The factor halves the angle and converts it to radians in one step: 90 degrees become
    // 0.7854. The work is done in double, so rounding to float happens only at the end.
    const double halfX = xDegrees * (3.14159265358979323846 / 360.0);
    const double halfY = yDegrees * (3.14159265358979323846 / 360.0);
    const double halfZ = zDegrees * (3.14159265358979323846 / 360.0);
    const double sx = std::sin(halfX), cx = std::cos(halfX);
    const double sy = std::sin(halfY), cy = std::cos(halfY);
    const double sz = std::sin(halfZ), cz = std::cos(halfZ);
    // qy * qx * qz expanded.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

// The angles may differ from those given to Euler while the rotation is the same. cosX is never
// negative, so x lies within 90 degrees of 0 before wrapping: Euler(120, 0, 0) comes back as (60,
// 180, 180).
Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix entries of q; for R = Ry * Rx * Rz: m12 = -sin x, (m10, m11) = cos x (sin z, cos z),
    // (m02, m22) = cos x (sin y, cos y).
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double cosX = std::hypot(m10, m11);
    // atan2 stays accurate near ±90 degrees, where an arcsine is very sensitive to rounding, and
    // it needs no clamping of m12.
    const double ax = std::atan2(-m12, cosX);
    double ay, az;
    if (cosX > 1e-6) {
        ay = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        az = std::atan2(m10, m11);
    } else {
        // Gimbal lock (x at ±90): only y ∓ z is defined; put it all into y.
        const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
        const double m01 = 2.0 * (qx * qy - qw * qz);
        // At x = 90, m01 and m00 are the sine and cosine of y - z; at x = -90, m01 is minus the
        // sine of y + z. So x = 90, y = 30, z = 10 returns y = 20, z = 0.
        ay = m12 < 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        az = 0.0;
    }
    constexpr double toDegrees = 180.0 / 3.14159265358979323846;
    return {static_cast<float>(WrapDegrees(ax * toDegrees)), static_cast<float>(WrapDegrees(ay * toDegrees)),
            static_cast<float>(WrapDegrees(az * toDegrees))};
}

// The axis may have any length; one without a direction gives the identity. Angles a full turn
// apart give negated quaternions, which == treats as equal.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) return Identity();
    const double half = degrees * (3.14159265358979323846 / 360.0);
    const float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 zAxis = forward.Normalized();
    if (zAxis.SqrMagnitude() == 0.0f) return Identity();
    // The operand order matters: Up × Forward gives Right in these axes, and swapping them would
    // mirror the basis. A zero upwards also leads to the fallback below.
    Vector3 xAxis = Vector3::Cross(upwards, zAxis).Normalized();
    if (xAxis.SqrMagnitude() == 0.0f) {
        // Up is parallel to forward: any up will do.
        return FromToRotation(Vector3::Forward(), zAxis);
    }
    // Already unit length, since zAxis and xAxis are perpendicular unit vectors. This replaces
    // upwards, which need not be at right angles to forward.
    const Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
    // Matrix with columns xAxis, yAxis, zAxis to quaternion.
    const float trace = xAxis.x + yAxis.y + zAxis.z;
    Quaternion q;
    // Each branch solves for a component of magnitude at least about 0.5, and s is four times that
    // component, so the divisions stay well conditioned. Looking along -Z gives trace = -1 and
    // takes the y branch with s = 4 and q = (0, 1, 0, 0), a half turn about Y.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(yAxis.z - zAxis.y) / s, (zAxis.x - xAxis.z) / s, (xAxis.y - yAxis.x) / s, 0.25f * s};
    } else if (xAxis.x > yAxis.y && xAxis.x > zAxis.z) {
        const float s = std::sqrt(1.0f + xAxis.x - yAxis.y - zAxis.z) * 2.0f;
        q = {0.25f * s, (yAxis.x + xAxis.y) / s, (zAxis.x + xAxis.z) / s, (yAxis.z - zAxis.y) / s};
    } else if (yAxis.y > zAxis.z) {
        const float s = std::sqrt(1.0f + yAxis.y - xAxis.x - zAxis.z) * 2.0f;
        q = {(yAxis.x + xAxis.y) / s, 0.25f * s, (zAxis.y + yAxis.z) / s, (zAxis.x - xAxis.z) / s};
    } else {
        const float s = std::sqrt(1.0f + zAxis.z - xAxis.x - yAxis.y) * 2.0f;
        q = {(zAxis.x + xAxis.z) / s, (zAxis.y + yAxis.z) / s, 0.25f * s, (xAxis.y - yAxis.x) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    const float cosine = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + cosine vanish, leaving no axis to
    // normalise. A half turn about a perpendicular axis does the job, with w = cos 90° = 0.
    if (cosine < -0.999999f) {
        const Vector3 axis = AnyPerpendicular(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    // Half-way quaternion: (a × b, 1 + a·b) normalised rotates a onto b.
    const Vector3 axis = Vector3::Cross(a, b);
    // From X to Y, the cross product is (0, 0, 1) and cosine is 0, so (0, 0, 1, 1) normalises to a
    // quarter turn about Z.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

// Dividing by the squared length makes this a true inverse for other lengths too; for a unit
// quaternion it only negates x, y and z.
Quaternion Quaternion::Inverse(Quaternion rotation) {
    const float sqrLength = Dot(rotation, rotation);
    if (sqrLength == 0.0f) return Identity();
    return {-rotation.x / sqrLength, -rotation.y / sqrLength, -rotation.z / sqrLength,
            rotation.w / sqrLength};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can push the dot product just above 1, where acos would return NaN.
    const float dot = Mathf::Min(Mathf::Abs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // Angles below roughly 0.16 degrees are reported as 0, in line with ==.
    return dot > SameRotationDot ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// With t outside 0..1 the turn continues past the ends: from the identity to 90 degrees about Z, t
// = 2 gives 180.
Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        // Negating b keeps its rotation but brings it to the same side as a, so the blend takes
        // the shorter way.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    float weightA = 1.0f - t;
    float weightB = t;
    // Nearly equal rotations: the linear form avoids dividing by a vanishing sine.
    if (cosine < 0.9995f) {
        const float angle = std::acos(cosine);
        const float sine = std::sin(angle);
        // Halfway between the identity and 90 degrees, angle is 45 degrees and both weights are
        // 0.5412, which gives exactly the 45 degree rotation.
        weightA = std::sin((1.0f - t) * angle) / sine;
        weightB = std::sin(t * angle) / sine;
    }
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                      a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB}
        .Normalized();
}

// Cheaper than Slerp, but the turning speed varies: a quarter of the way to 90 degrees gives about
// 21.6 instead of 22.5. The inputs are not normalised first, so unequal lengths shift the blend.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float weightA = 1.0f - t;
    const float weightB = t * sign;
    return Quaternion{a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                      a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB}
        .Normalized();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    // A non-finite length covers NaN components as well as squares that overflow float.
    if (length < 1e-10f || !std::isfinite(length)) return Identity();
    return {x / length, y / length, z / length, w / length};
}

// Meant for unit quaternions, as the dot product is not corrected for length; a zero quaternion
// does not even equal itself.
bool operator==(Quaternion a, Quaternion b) {
    return Mathf::Abs(Quaternion::Dot(a, b)) > SameRotationDot;
}

}  // namespace engine
