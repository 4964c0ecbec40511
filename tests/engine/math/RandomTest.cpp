/*
 * Checks that random streams can be repeated and that the derived ranges and shapes have the right
 * limits and spread. Tests with fixed seeds replay the same numbers, so the statistical bounds
 * give the same outcome on each run. Draw collects raw words from a RandomGenerator; the static
 * Random functions are compared with a generator of the same seed.
 */
#include "engine/math/Random.h"

#include <climits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The generator is taken by reference so that each call continues its stream; a copy would hand
// out the same numbers again.
std::vector<std::uint32_t> Draw(RandomGenerator& random, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
    return values;
}

TEST(RandomTest, SameSeedSameStream) {
    RandomGenerator a{12345};
    RandomGenerator b{12345};
    RandomGenerator other{12346};
    const std::vector<std::uint32_t> first = Draw(a, 1000);
    EXPECT_EQ(first, Draw(b, 1000));
    EXPECT_NE(first, Draw(other, 1000));
    // The generator is 1000 draws in by now, so matching first again shows that InitState resets
    // its whole state.
    a.InitState(12345);
    EXPECT_EQ(Draw(a, 1000), first);
}

TEST(RandomTest, StreamIsPinnedAcrossPlatforms) {
    // Worked out by hand from the generator's definition; any platform must give the same.
    RandomGenerator random{1};
    const std::vector<std::uint32_t> expected = {0x650941BAu, 0x54D30301u, 0x25D2F321u, 0x3FABDCA9u};
    EXPECT_EQ(Draw(random, 4), expected);
    random.InitState(1);
    // 394 is the first word scaled into the range: 0x650941BA / 2^32 is about 0.3947, times 1000,
    // cut to an integer. A remainder would give 466 instead.
    EXPECT_EQ(random.Range(0, 1000), 394);
}

TEST(RandomTest, SharedStreamReseeds) {
    Random::InitState(99);
    const int first = Random::Range(0, 1 << 30);
    const float second = Random::value();
    // The replay must draw in the same order, integer then float, since each draw advances the one
    // shared stream.
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1 << 30), first);
    EXPECT_EQ(Random::value(), second);
    RandomGenerator own{99};
    EXPECT_EQ(own.Range(0, 1 << 30), first);
}

TEST(RandomTest, IntegerRangeExcludesItsEnd) {
    RandomGenerator random{3};
    // Equal ends return that value. With reversed ends the second argument is still the excluded
    // one: (5, 2) gives 3 to 5.
    const struct {
        int min;
        int max;
        int lowest;
        int highest;
    } cases[] = {{0, 3, 0, 2}, {-2, 2, -2, 1}, {5, 6, 5, 5},
                 {5, 5, 5, 5}, {5, 2, 3, 5},   {401, 440, 401, 439}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.lowest) << c.min << ".." << c.max;
            ASSERT_LE(value, c.highest) << c.min << ".." << c.max;
            seen.insert(value);
        }
        // Every value must turn up. The widest case has 39 values, so 2000 draws practically never
        // miss one.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1) << c.min << ".." << c.max;
    }
    // This span is 2^32 - 1, which does not fit in an int.
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    RandomGenerator random{4};
    float lowest = 1.0f, highest = 0.0f, sum = 0.0f;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const float v = random.value();
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
        const float ranged = random.Range(-2.0f, 2.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 2.0f);
        const float reversed = random.Range(0.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 0.0f);
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
    // The mean of 20000 uniform draws strays by about 0.002, so 0.01 leaves ample room.
    EXPECT_NEAR(sum / draws, 0.5f, 0.01f);
    EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
}

TEST(RandomTest, UnitCircleAndSphere) {
    RandomGenerator random{5};
    int outerHalf = 0;
    for (int i = 0; i < 2000; ++i) {
        const Vector2 inside = random.insideUnitCircle();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        // Picking the radius uniformly would put only about 29 percent of the points out here.
        if (inside.SqrMagnitude() > 0.5f) ++outerHalf;
        ASSERT_NEAR(random.onUnitSphere().Magnitude(), 1.0f, 1e-5f);
    }
    // Uniform over the area: half of the points lie outside radius sqrt(0.5).
    EXPECT_NEAR(outerHalf / 2000.0f, 0.5f, 0.05f);
}

}  // namespace
}  // namespace engine
