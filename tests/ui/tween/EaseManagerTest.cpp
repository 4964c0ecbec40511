/*
 * Compares the easing functions with a table of independently computed values, and checks punch
 * and clerp with cases small enough to work out by hand. The table test runs each easing from 2 to
 * 6 over one shared list of factors, so a row's values belong to the factors by index. The
 * remaining cases cover what happens outside the table: types without an easing of their own and
 * factors beyond 0 to 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ui/tween/EaseManager.h"

using ui::EaseManager;
using ui::EaseType;

namespace {

struct EaseCase {
    EaseType type;
    std::array<float, 5> values;  // from 2 to 6 at factors 0, 0.25, 0.5, 0.7, 1
};

// The order must match the values of each row. 0.25 and 0.7 lie on either side of the middle, so
// both halves of the in-out easings are checked.
constexpr std::array<float, 5> kFactors{0, 0.25f, 0.5f, 0.7f, 1};

// Worked out independently from the formulas, in double precision.
const std::vector<EaseCase> kCases{
    {EaseType::easeInQuad, {2.000000, 2.250000, 3.000000, 3.960000, 6.000000}},
    {EaseType::easeOutQuad, {2.000000, 3.750000, 5.000000, 5.640000, 6.000000}},
    {EaseType::easeInOutQuad, {2.000000, 2.500000, 4.000000, 5.280000, 6.000000}},
    {EaseType::easeInCubic, {2.000000, 2.062500, 2.500000, 3.372000, 6.000000}},
    {EaseType::easeOutCubic, {2.000000, 4.312500, 5.500000, 5.892000, 6.000000}},
    {EaseType::easeInOutCubic, {2.000000, 2.250000, 4.000000, 5.568000, 6.000000}},
    {EaseType::easeInQuart, {2.000000, 2.015625, 2.250000, 2.960400, 6.000000}},
    {EaseType::easeOutQuart, {2.000000, 4.734375, 5.750000, 5.967600, 6.000000}},
    {EaseType::easeInOutQuart, {2.000000, 2.125000, 4.000000, 5.740800, 6.000000}},
    {EaseType::easeInQuint, {2.000000, 2.003906, 2.125000, 2.672280, 6.000000}},
    {EaseType::easeOutQuint, {2.000000, 5.050781, 5.875000, 5.990280, 6.000000}},
    {EaseType::easeInOutQuint, {2.000000, 2.062500, 4.000000, 5.844480, 6.000000}},
    {EaseType::easeInSine, {2.000000, 2.304482, 3.171573, 4.184038, 6.000000}},
    {EaseType::easeOutSine, {2.000000, 3.530734, 4.828427, 5.564026, 6.000000}},
    {EaseType::easeInOutSine, {2.000000, 2.585786, 4.000000, 5.175571, 6.000000}},
    {EaseType::easeInExpo, {2.003906, 2.022097, 2.125000, 2.500000, 6.000000}},
    {EaseType::easeOutExpo, {2.000000, 5.292893, 5.875000, 5.968750, 5.996094}},
    {EaseType::easeInOutExpo, {2.001953, 2.062500, 4.000000, 5.875000, 5.998047}},
    {EaseType::easeInCirc, {2.000000, 2.127017, 2.535898, 3.143429, 6.000000}},
    {EaseType::easeOutCirc, {2.000000, 4.645751, 5.464102, 5.815757, 6.000000}},
    {EaseType::easeInOutCirc, {2.000000, 2.267949, 4.000000, 5.600000, 6.000000}},
    {EaseType::linear, {2.000000, 3.000000, 4.000000, 4.800000, 6.000000}},
    {EaseType::spring, {2.000000, 4.653347, 6.204063, 6.088320, 6.000000}},
    {EaseType::easeInBounce, {2.000000, 2.109375, 2.937500, 3.277500, 6.000000}},
    {EaseType::easeOutBounce, {2.000000, 3.890625, 5.062500, 5.722500, 6.000000}},
    {EaseType::easeInOutBounce, {2.000000, 2.468750, 4.000000, 5.820000, 6.000000}},
    {EaseType::easeInBack, {2.000000, 1.743454, 1.649210, 2.371471, 6.000000}},
    {EaseType::easeOutBack, {2.000000, 5.269639, 6.350790, 6.320798, 6.000000}},
    {EaseType::easeInOutBack, {2.000000, 1.601273, 4.000000, 6.315334, 6.000000}},
    {EaseType::easeInElastic, {2.000000, 1.977903, 1.937500, 2.500000, 6.000000}},
    {EaseType::easeOutElastic, {2.000000, 5.646447, 6.062500, 6.015625, 6.000000}},
    {EaseType::easeInOutElastic, {2.000000, 1.968750, 4.000000, 6.062500, 6.000000}},
};

}  // namespace

TEST(EaseManagerTest, EveryEasingFollowsItsFormula) {
    // Catches a row that is dropped or added by mistake; punch has no row because EasingFromType
    // does not apply it.
    ASSERT_EQ(kCases.size(), 32u);
    // For example, easeInQuad at 0.7 gives 2 + 4 × 0.49 = 3.96. The exponential easings miss their
    // ends slightly: easeInExpo starts at 2 + 4 × 2^(−10) = 2.003906. Spring, back and elastic
    // leave the range from 2 to 6 on the way, so results must not be clamped to it.
    for (const EaseCase& c : kCases) {
        for (std::size_t i = 0; i < kFactors.size(); ++i) {
            // The tolerance covers the six decimals of the table and float rounding. On a failure
            // the type's number and the factor name the entry.
            EXPECT_NEAR(EaseManager::EasingFromType(2, 6, kFactors[i], c.type), c.values[i], 2e-5)
                << "easing " << static_cast<int>(c.type) << " at " << kFactors[i];
        }
    }
}

TEST(EaseManagerTest, PunchAndOutOfRangeTypesEaseLinearlyAndLinearClamps) {
    // Both fallbacks give the linear 2 + 4 × 0.25 = 3.
    EXPECT_FLOAT_EQ(EaseManager::EasingFromType(2, 6, 0.25f, EaseType::punch), 3);
    EXPECT_FLOAT_EQ(EaseManager::EasingFromType(2, 6, 0.25f, static_cast<EaseType>(40)), 3);
    // Unclamped, a factor of 1.5 would give 2 + 4 × 1.5 = 8. Spring holds a factor below 0 at the
    // start value in the same way.
    EXPECT_FLOAT_EQ(EaseManager::EasingFromType(2, 6, 1.5f, EaseType::linear), 6);
    EXPECT_FLOAT_EQ(EaseManager::EasingFromType(2, 6, -1, EaseType::spring), 2);
}

// punch takes an amplitude and a factor and gives an offset around 0, exactly 0 at both ends. At
// 0.1 the decay is a half, which leaves 1.5 of the 3, and a third of the 0.3 period has passed, so
// the sine is that of 120°, 0.8660254.
TEST(EaseManagerTest, PunchSwingsAndRestsAtBothEnds) {
    EXPECT_EQ(EaseManager::punch(3, 0), 0);
    EXPECT_EQ(EaseManager::punch(3, 1), 0);
    // 3 · 2^(−1) · sin(0.1 · 2π / 0.3)
    EXPECT_NEAR(EaseManager::punch(3, 0.1f), 1.5f * 0.8660254f, 1e-5);
}

TEST(EaseManagerTest, ClerpTakesTheShorterArc) {
    // The short way from 350 to 10 is +20, so halfway is 350 + 10 = 360; the result is not wrapped
    // back to 0. The next case runs −20 from 10 and gives 0. In the last one the gap of 90 is
    // already the shorter way.
    EXPECT_FLOAT_EQ(EaseManager::clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(EaseManager::clerp(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(EaseManager::clerp(10, 100, 0.5f), 55);
}
