/*
 * Checks the conversion of preference values to text and back. Written numbers must read back as
 * the same value, and the parsers answer with an optional that is empty unless the whole text is a
 * value. Bools are the lenient case, as they accept letter case and surrounding blanks that the
 * number parsers are not asked to take.
 */
#include "foundation/security/PrefValueText.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

using namespace foundation;

TEST(PrefValueText, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(IntText(-42), "-42");
    EXPECT_EQ(FloatText(0.1f), "0.1");
    EXPECT_EQ(DoubleText(0.1), "0.1");
    EXPECT_EQ(DoubleText(1e21), "1e+21");
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal is already 16777216 and that
    // is the value that must survive.
    for (const float value : {0.1f, -3.4028235e38f, 1.17549435e-38f, 16777217.0f}) EXPECT_EQ(ParseFloat(FloatText(value)), value);
    // NaN is unequal to itself, so this case cannot join the loop above.
    EXPECT_TRUE(std::isnan(*ParseFloat(FloatText(std::numeric_limits<float>::quiet_NaN()))));
    EXPECT_EQ(ParseDouble(DoubleText(-std::numeric_limits<double>::infinity())), -std::numeric_limits<double>::infinity());
}

TEST(PrefValueText, ParsesOnlyAWholeValue) {
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ParseLong("9223372036854775807"), std::numeric_limits<std::int64_t>::max());
    // 2147483648 is one above the 32-bit maximum: overflow gives no value instead of wrapping
    // round.
    for (const char* bad : {"", "12abc", "2147483648", "1.5", "1,5", " 7", "True"}) EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
    for (const char* bad : {"", "1,5", "1.5x", "abc"}) EXPECT_FALSE(ParseDouble(bad).has_value()) << bad;
    EXPECT_EQ(ParseDouble("2.5e-3"), 2.5e-3);
}

TEST(PrefValueText, ReadsBoolsInAnyCaseWithBlanksAround) {
    for (const char* yes : {"True", "true", "TRUE", "  tRuE\t"}) EXPECT_EQ(ParseBool(yes), true) << yes;
    for (const char* no : {"False", "false", "\nFALSE "}) EXPECT_EQ(ParseBool(no), false) << no;
    for (const char* bad : {"", "1", "yes", "t rue", "Truee"}) EXPECT_FALSE(ParseBool(bad).has_value()) << bad;
}

}  // namespace
