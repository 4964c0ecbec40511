/*
 * Supplies the math tests with printable values and tolerant comparisons. The comparisons return
 * an AssertionResult, so EXPECT_TRUE can show the actual and expected values, which are formatted
 * by the stream operators here.
 */
#pragma once

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// These operators live in namespace engine so that argument-dependent lookup finds them from gtest
// and from math_test.
inline std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}

inline std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace math_test {

// Component-wise comparison with an absolute tolerance, for use in EXPECT_TRUE.
inline ::testing::AssertionResult NearlyEqual(engine::Vector3 actual, engine::Vector3 expected,
                                              float tolerance = 1e-5f) {
    // The bound is inclusive, so tolerance 0 still accepts equal components. A NaN difference
    // fails the comparison.
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult NearlyEqual(engine::Vector2 actual, engine::Vector2 expected,
                                              float tolerance = 1e-5f) {
    // Widening gives both sides the same z, so x and y alone decide.
    return NearlyEqual(engine::Vector3(actual), engine::Vector3(expected), tolerance);
}

// Same rotation (q and -q are the same rotation).
inline ::testing::AssertionResult SameRotation(engine::Quaternion actual, engine::Quaternion expected,
                                               float tolerance = 1e-5f) {
    // For unit quaternions this is the cosine of half the angle between them. The tolerance
    // therefore bounds a cosine, not degrees: 1e-5 lets through about half a degree.
    const float dot = std::fabs(engine::Quaternion::Dot(actual, expected));
    if (dot >= 1.0f - tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual << " is not the rotation " << expected << " (|dot| " << dot << ")";
}

// Angles equal modulo 360 degrees.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance = 1e-3f) {
    float difference = std::fmod(std::fabs(actual - expected), 360.0f);
    // Takes the shorter way round the circle: 359 and 1 differ by 358, and 360 - 358 gives 2.
    difference = std::fmin(difference, 360.0f - difference);
    if (difference <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the angle " << expected;
}

}  // namespace math_test
