/*
 * Checks the scalar maths helpers against tables of known results, most of them chosen at the
 * edges: negative input, exact multiples, halves, infinities and empty ranges. The helpers take
 * plain numbers and return a result; SmoothDamp alone also updates a velocity that the caller
 * keeps between calls. Where a result is exact in floating point the comparison is exact,
 * elsewhere a small tolerance is allowed.
 */
#include "engine/math/Mathf.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Two arguments and the expected result, shared by the Repeat, PingPong and DeltaAngle tables.
struct FloatCase {
    float a;
    float b;
    float expected;
};

// The result lies in [0, length), with the length itself wrapping to 0. Negative input wraps
// upwards, so -1 with length 3 gives 2, where std::fmod would give -1.
TEST(MathfTest, RepeatWrapsIntoZeroToLength) {
    const FloatCase cases[] = {{7.0f, 3.0f, 1.0f},   {-1.0f, 3.0f, 2.0f},     {3.0f, 3.0f, 0.0f},
                               {-3.0f, 3.0f, 0.0f},  {370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f},
                               {0.25f, 1.0f, 0.25f}, {-0.25f, 1.0f, 0.75f}};
    for (const FloatCase& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.a, c.b), c.expected) << "Repeat(" << c.a << ", " << c.b << ")";
    }
}

// The pattern repeats every 2 * length: 5.5 with length 2 wraps to 1.5 on the rising half, and 3
// is on the falling half and gives 4 - 3 = 1.
TEST(MathfTest, PingPongBouncesBetweenZeroAndLength) {
    const FloatCase cases[] = {{0.0f, 2.0f, 0.0f},  {1.0f, 2.0f, 1.0f}, {2.0f, 2.0f, 2.0f},
                               {3.0f, 2.0f, 1.0f},  {4.0f, 2.0f, 0.0f}, {5.5f, 2.0f, 1.5f},
                               {-1.0f, 2.0f, 1.0f}, {2.5f, 2.0f, 1.5f}};
    for (const FloatCase& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.a, c.b), c.expected) << "PingPong(" << c.a << ", " << c.b << ")";
    }
}

// The result lies in (-180, 180], so a half turn comes out as +180 whichever way it is asked for.
// From 10 to 350 the difference of 340 exceeds 180 and becomes 340 - 360 = -20.
TEST(MathfTest, DeltaAngleIsTheShortestSignedTurn) {
    const FloatCase cases[] = {{0.0f, 90.0f, 90.0f},   {90.0f, 0.0f, -90.0f},  {10.0f, 350.0f, -20.0f},
                               {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f},
                               {0.0f, 540.0f, 180.0f}, {1080.0f, 0.0f, 0.0f},  {0.0f, 190.0f, -170.0f},
                               {-720.0f, 45.0f, 45.0f}};
    for (const FloatCase& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.expected)
            << "DeltaAngle(" << c.a << ", " << c.b << ")";
    }
}

TEST(MathfTest, LerpAngleTakesTheShorterArc) {
    // The result is not wrapped back into one turn: the short way from 350 to 10 is +20, and half
    // of it gives 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(10.0f, 350.0f, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(0.0f, 90.0f, 2.0f), 90.0f);
}

// 0.49999997f is just below a half, and adding 0.5 and taking the floor would wrongly give 1.
// 8388609 is 2^23 + 1, where floats have no fraction bits left, so the same shortcut would change
// a number that is already whole.
TEST(MathfTest, RoundGoesToEvenOnHalves) {
    const struct {
        float value;
        float rounded;
    } cases[] = {{2.5f, 2.0f},   {3.5f, 4.0f},        {-2.5f, -2.0f}, {-3.5f, -4.0f},
                 {0.5f, 0.0f},   {1.5f, 2.0f},        {2.4f, 2.0f},   {2.6f, 3.0f},
                 {-1.4f, -1.0f}, {0.49999997f, 0.0f}, {1e7f, 1e7f},   {8388609.0f, 8388609.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << "Round(" << c.value << ")";
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << "RoundToInt(" << c.value << ")";
    }
}

TEST(MathfTest, FloorAndCeilToIntSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.999f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.001f), 3);
    // Converting a float that does not fit into an int is undefined behaviour in C++, so the
    // helpers have to catch these inputs first: too large gives INT_MAX, too small INT_MIN and NaN
    // gives 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(std::nanf("")), 0);
}

TEST(MathfTest, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    // Negative zero compares equal to zero, so it counts as positive too.
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(MathfTest, ClampAndInterpolation) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // The range may run downwards: (3.5 - 4) / (2 - 4) = 0.25. When both ends are equal the result
    // is 0, which avoids dividing zero by zero.
    EXPECT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    // A negative step moves away from the target, here from 0 to -1.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, -1.0f), -1.0f);
}

// The tolerance grows with the size of the numbers: a gap of 0.5 is close enough at 1e6, while
// 0.00001 is too much at 1. Next to zero it shrinks so far that even 1e-30 counts as different.
TEST(MathfTest, ApproximatelyIsRelative) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

// The same velocity variable goes into each call, since SmoothDamp reads it and writes it back;
// resetting it between frames would break the motion. The 120 steps of 1/60 s make two seconds,
// well beyond the smoothing time of 0.3 s, and the highest value seen shows that the target was
// not passed on the way.
TEST(MathfTest, SmoothDampSettlesOnTargetWithoutOvershoot) {
    float velocity = 0.0f;
    float value = 0.0f;
    float highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        highest = Mathf::Max(highest, value);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    EXPECT_LE(highest, 10.0f);

    float limitedVelocity = 0.0f;
    // With a top speed of 5 and a step of 0.1 s, the value may move by 0.5 at most, however far
    // away the target is.
    const float limited = Mathf::SmoothDamp(0.0f, 100.0f, limitedVelocity, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(limited, 5.0f * 0.1f);
    EXPECT_LE(limitedVelocity, 5.0f + 1e-4f);

    float unchangedVelocity = 2.0f;
    // A step of zero time, as in a paused game, returns the current value and leaves the velocity
    // alone.
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 10.0f, unchangedVelocity, 0.3f, Mathf::Infinity, 0.0f), 3.0f);
    EXPECT_EQ(unchangedVelocity, 2.0f);
}

// A tie between two powers goes to the larger, so 6 gives 8, while 5 is nearer to 4. Zero and
// negative numbers give 0. The power above 2^30 + 1 would be 2^31, which does not fit into an int,
// so the next power is reported as 0 there.
TEST(MathfTest, PowersOfTwo) {
    const struct {
        int value;
        bool isPower;
        int next;
        int closest;
    } cases[] = {{0, false, 0, 0},         {1, true, 1, 1},           {2, true, 2, 2},
                 {3, false, 4, 4},         {5, false, 8, 4},          {6, false, 8, 8},
                 {7, false, 8, 8},         {19, false, 32, 16},       {-4, false, 0, 0},
                 {1024, true, 1024, 1024}, {1025, false, 2048, 1024}, {(1 << 30) + 1, false, 0, 1 << 30}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.value), c.isPower) << c.value;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.value), c.next) << c.value;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
    }
}

}  // namespace
}  // namespace engine
