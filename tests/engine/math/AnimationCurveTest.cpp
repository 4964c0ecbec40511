/*
 * Checks a curve made of keys by evaluating it at, between and beyond them. A key lists time,
 * value, incoming slope and outgoing slope, and the stretch between two keys is a cubic shaped by
 * the outgoing slope of the left key and the incoming slope of the right one. Before the first key
 * and after the last the curve holds the end value. The later tests cover the ready-made curves,
 * inserting keys and smoothing slopes.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, PassesThroughItsKeysAndHoldsTheEnds) {
    const AnimationCurve curve{
        {0.0f, 1.0f, 0.0f, 2.0f}, {0.5f, -3.0f, -1.0f, 4.0f}, {2.0f, 7.0f, 0.5f, 0.0f}};
    const struct {
        float time;
        float value;
    } cases[] = {{0.0f, 1.0f},    {0.5f, -3.0f},  {2.0f, 7.0f},  {-10.0f, 1.0f},
                 {-0.001f, 1.0f}, {2.001f, 7.0f}, {100.0f, 7.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
}

TEST(AnimationCurveTest, HermiteBetweenKeys) {
    // Flat tangents give the smoothstep shape 3s² - 2s³.
    const AnimationCurve flat{{0.0f, 0.0f}, {1.0f, 1.0f}};
    // With s = 0.25 the formula gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(flat.Evaluate(0.75f), 0.84375f);
    // Tangents are slopes per unit time, so a line over a span of 2 stays a line.
    const AnimationCurve line{{2.0f, 10.0f, 0.0f, 4.0f}, {4.0f, 18.0f, 4.0f, 0.0f}};
    for (float t : {2.25f, 3.0f, 3.5f, 3.9f})
        EXPECT_NEAR(line.Evaluate(t), 10.0f + 4.0f * (t - 2.0f), 1e-5f) << t;
    // The default shaping curve of the UI tweeners is the identity on [0, 1].
    const AnimationCurve identity{{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}};
    for (float t : {0.1f, 0.333f, 0.9f}) EXPECT_NEAR(identity.Evaluate(t), t, 1e-6f) << t;
    EXPECT_FLOAT_EQ(identity.Evaluate(1.5f), 1.0f);
}

TEST(AnimationCurveTest, Helpers) {
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 2.0f, 3.0f, 6.0f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(2.5f), 5.0f, 1e-5f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
    EXPECT_NEAR(ease.Evaluate(1.0f), 5.0f, 1e-5f);
    // An eased curve is symmetric about its middle, so points equally far from the centre add up
    // to start plus end, here 0 + 10.
    EXPECT_NEAR(ease.Evaluate(0.5f) + ease.Evaluate(1.5f), 10.0f, 1e-5f);
    // The start is flat: at 0.1 the curve has reached about 0.07, where a straight line would be
    // at 0.5.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 4.5f);
    for (float t : {-1.0f, 0.0f, 0.3f, 1.0f, 9.0f}) EXPECT_EQ(constant.Evaluate(t), 4.5f);
}

TEST(AnimationCurveTest, EmptySingleAndSteppedCurves) {
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.5f), 0.0f);
    EXPECT_EQ((AnimationCurve{{3.0f, 8.0f}}.Evaluate(-1.0f)), 8.0f);
    // An infinite outgoing slope makes a step: the left value holds right up to the next key and
    // jumps there. Put through the cubic, the infinity would spoil the result.
    const AnimationCurve stepped{{0.0f, 1.0f, 0.0f, Mathf::Infinity}, {1.0f, 2.0f}};
    EXPECT_EQ(stepped.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 2.0f);
}

// AddKey returns the index at which the key landed. A time that is already taken gives -1 and
// leaves the old key as it was, so the value at 0.5 stays 3 and not 99. The constructor also
// sorts, since the unordered curve holds 5, the value of its earliest key, before time 0.
TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1.0f, 10.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.5f, 3.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 99.0f), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].value, 3.0f);
    EXPECT_EQ(curve.keys()[2].time, 1.0f);
    EXPECT_EQ(curve.Evaluate(0.5f), 3.0f);
    const AnimationCurve unordered{{1.0f, 1.0f}, {0.0f, 5.0f}};
    EXPECT_EQ(unordered.Evaluate(-1.0f), 5.0f);
}

TEST(AnimationCurveTest, SmoothTangentsGiveAContinuousSlopeThroughTheMiddleKey) {
    // Flat ends with a smoothed middle key, as the game's flying pictures use.
    AnimationCurve curve{{0.0f, 0.0f}, {0.2f, 2.0f}, {0.4f, 1.0f}};
    curve.SmoothTangents(1, 0.0f);
    const Keyframe& middle = curve.keys()[1];
    EXPECT_FLOAT_EQ(middle.inTangent, middle.outTangent);
    // The slopes to the neighbours are 2 / 0.2 = 10 on the left and -1 / 0.2 = -5 on the right.
    // Weight 0 takes their mean, 2.5; weight 1, used further down, takes the right one alone.
    EXPECT_FLOAT_EQ(middle.inTangent, (10.0f + -5.0f) / 2.0f);
    // The slope on either side of the middle key matches.
    const float h = 1e-4f;
    const float left = (curve.Evaluate(0.2f) - curve.Evaluate(0.2f - h)) / h;
    const float right = (curve.Evaluate(0.2f + h) - curve.Evaluate(0.2f)) / h;
    EXPECT_NEAR(left, right, 0.05f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 1.0f);

    curve.SmoothTangents(1, 1.0f);
    EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, -5.0f);
    // An index past the last key is ignored and adds no key.
    curve.SmoothTangents(7, 0.0f);
    EXPECT_EQ(curve.length(), 3);
}

}  // namespace
}  // namespace engine
