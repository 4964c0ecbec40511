/*
 * Checks three small helpers on their own, without an engine: integer text, a float range and
 * named stopwatches. Most cases sit on a boundary or on a repeated call.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "engine/math/Random.h"
#include "foundation/base/FastIntToString.h"
#include "foundation/base/RangeFloat.h"
#include "foundation/base/StopWatchUtil.h"
#include "tests/support/LogCapture.h"

using foundation::FastIntToString;
using foundation::RangeFloat;
using foundation::StopWatchUtil;

TEST(FastIntToStringTest, CachedAndMadeTextsAreTheDecimalForm) {
    struct Case {
        int value;
        const char* text;
    };
    // INT_MIN has no positive counterpart in int, so code that negates first and then converts
    // would overflow on it.
    for (const Case c : {Case{-100, "-100"}, Case{0, "0"}, Case{7, "7"}, Case{100, "100"}, Case{101, "101"},
                         Case{-101, "-101"}, Case{INT_MIN, "-2147483648"}, Case{INT_MAX, "2147483647"}})
        EXPECT_EQ(FastIntToString::ToStringFast(c.value), c.text);
}

TEST(RangeFloatTest, InsideRangeExcludesTheUpperEnd) {
    const RangeFloat range(2, 5);
    EXPECT_TRUE(range.InsideRange(2));
    EXPECT_TRUE(range.InsideRange(4.999f));
    EXPECT_FALSE(range.InsideRange(5));
    EXPECT_FALSE(range.InsideRange(1.999f));
    const RangeFloat defaults;
    EXPECT_EQ(defaults.min, 0);
    EXPECT_EQ(defaults.max, 1);
}

TEST(RangeFloatTest, RandomStaysWithinBothEnds) {
    // A fixed seed makes the thousand draws the same on each run.
    engine::Random::InitState(7);
    const RangeFloat range(-1, 1);
    for (int i = 0; i < 1000; ++i) {
        const float value = range.Random();
        EXPECT_GE(value, -1);
        // The upper end is allowed for a random value, though InsideRange excludes it.
        EXPECT_LE(value, 1);
    }
    EXPECT_EQ(RangeFloat(3, 3).Random(), 3);
}

TEST(StopWatchUtilTest, StopLogsNameAndMillisecondsAndEndsTheWatch) {
    testing_support::LogCapture logs;
    StopWatchUtil::Start("load");
    // The refused second start leaves the first watch running, so the Stop below still finds it.
    EXPECT_THROW(StopWatchUtil::Start("load"), std::invalid_argument);
    StopWatchUtil::Stop("load");
    // One line in total: neither Start call logged anything.
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_TRUE(logs.Lines()[0].message.starts_with("load : "));
    EXPECT_THROW(StopWatchUtil::Stop("load"), std::out_of_range);
    StopWatchUtil::Start("load");  // the name is free again
    StopWatchUtil::Stop("load");
}
