/*
 * Checks the easing functions at their ends, at points worked out by hand, and for the overshoot
 * that some of them must have. Each check calls the evaluator directly with a time, so no engine
 * or tween is needed.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using namespace engine;

TEST(EaseTest, EveryEaseRunsFromZeroToOne) {
    // Walks the enum by number, so an ease declared between these two is covered without an edit
    // here, while one placed after InOutBounce is not.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 0), 0) << i;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 1), 1) << i;
        EXPECT_FLOAT_EQ(EvaluateEase(ease, -1), 0) << i;  // clamped
        EXPECT_FLOAT_EQ(EvaluateEase(ease, 2), 1) << i;
    }
}

TEST(EaseTest, KnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values follow from the formulas: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and OutBounce at
    // 1 / 2.75 is 7.5625 / 7.5625 = 1, its first touch.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::InSine, 1.0f / 3, 0.133975f},
        {Ease::OutSine, 1.0f / 3, 0.5f},    {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::OutBounce, 1 / 2.75f, 1.0f}, {Ease::InBounce, 1 - 1 / 2.75f, 0.0f},
        {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InCirc, 0.6f, 0.2f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-4f)
            << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(EaseTest, BackAndElasticOvershoot) {
    // Starting from the normal range's ends means an ease without overshoot leaves both values
    // unchanged and fails.
    float lowest = 0;
    float highest = 1;
    for (float t = 0; t <= 1; t += 0.01f) {
        lowest = std::min(lowest, EvaluateEase(Ease::InBack, t));
        highest = std::max(highest, EvaluateEase(Ease::OutElastic, t));
    }
    EXPECT_LT(lowest, -0.05f);
    EXPECT_GT(highest, 1.05f);
}
