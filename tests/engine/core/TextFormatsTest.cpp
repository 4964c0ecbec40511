/*
 * Pins down the edge cases of the text helpers: UTF-8 conversion, number parsing and line
 * splitting. There are two families of number reads: ParseNumber takes a whole word and leaves its
 * output alone on failure, while ParseDouble, ParseFloat and ParseInt32 tolerate surrounding
 * blanks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"
#include "engine/core/TextLines.h"
#include "engine/core/Utf8.h"

namespace {

namespace number_text = engine::number_text;
namespace utf8 = engine::utf8;

TEST(Utf8Test, DecodesWellFormedTextAndOneReplacementPerMalformedByte) {
    // A decoder that fails consumes one byte and tries again, so a cut-off E4 B8 gives two
    // replacements, not one. The literal "\xFF" "b" is split because b is a hex digit and would
    // otherwise join the escape.
    const struct {
        std::string bytes;
        std::u32string codePoints;
    } cases[] = {
        {"a\xE4\xB8\xAD\xF0\x9F\x99\x82", U"a中🙂"},
        {"\xFF" "b\xE4\xB8", U"\uFFFDb\uFFFD\uFFFD"},  // a bad lead, a cut-off sequence
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                 // an overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},       // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::Decode(c.bytes), c.codePoints) << c.bytes;
        // Validity is derived from the expected text, so a well-formed case must not itself
        // contain U+FFFD.
        EXPECT_EQ(utf8::IsValid(c.bytes), c.codePoints.find(utf8::Replacement) == std::u32string::npos) << c.bytes;
    }
    EXPECT_EQ(utf8::Encode(U"a中🙂\uFEFF"), "a\xE4\xB8\xAD\xF0\x9F\x99\x82\xEF\xBB\xBF");
    // A lone surrogate has no UTF-8 form and is written as U+FFFD. It is built from a number
    // because a string literal cannot name it.
    EXPECT_EQ(utf8::Encode(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
}

TEST(NumberTextTest, WholeWordReadsRefuseNaNAndInfinitiesUnlessAllowed) {
    float value = 7;
    for (const char* word : {"nan", "NaN", "-nan", "inf", "-inf", "infinity", "1e39"}) {
        EXPECT_FALSE(number_text::ParseNumber(word, value)) << word;
        EXPECT_EQ(value, 7) << "left as it was";
    }
    for (const char* word : {"", " 1", "1 ", "+1", "1,5", "0x10", "1.5f"}) EXPECT_FALSE(number_text::ParseNumber(word, value)) << word;
    EXPECT_TRUE(number_text::ParseNumber("-2.5e-3", value));
    EXPECT_EQ(value, -2.5e-3f);

    using number_text::NonFinite;
    EXPECT_TRUE(number_text::ParseNumber("nan", value, NonFinite::Allowed));
    EXPECT_TRUE(std::isnan(value));
    EXPECT_TRUE(number_text::ParseNumber(number_text::ExactText(-std::numeric_limits<float>::infinity()), value,
                                         NonFinite::Allowed));
    EXPECT_EQ(value, -std::numeric_limits<float>::infinity());
    // Values that need care to survive a round trip: 0.1f has no exact binary form, 16777217
    // already rounds to 16777216 as a float, and 1e-45f is the smallest subnormal.
    for (const float exact : {0.1f, 16777217.0f, 1e-45f}) {
        EXPECT_TRUE(number_text::ParseNumber(number_text::ExactText(exact), value));
        EXPECT_EQ(value, exact);
    }
    int whole = 0;
    // One more than the largest 32-bit int.
    EXPECT_FALSE(number_text::ParseNumber("2147483648", whole));
}

TEST(NumberTextTest, LenientReadsAreFiniteToo) {
    for (const char* text : {"NaN", "Infinity", "-Infinity", "1e999", "nan"}) {
        EXPECT_FALSE(number_text::ParseDouble(text)) << text;
        EXPECT_FALSE(number_text::ParseFloat(text)) << text;
    }
    EXPECT_EQ(number_text::ParseDouble(" 1,234.5 "), 1234.5);
    EXPECT_EQ(number_text::ParseInt32("\t+12\r\n"), 12);
}

TEST(TextLinesTest, LinesEndAtLineFeedsWithOrWithoutCarriageReturns) {
    std::string_view text = "one\r\ntwo\n\r\nthree\r";
    EXPECT_EQ(engine::TakeLine(text), "one");
    EXPECT_EQ(engine::TakeLine(text), "two");
    EXPECT_EQ(engine::TakeLine(text), "");
    EXPECT_EQ(engine::TakeLine(text), "three");
    // The end is known by the remaining text being empty, not by an empty line: the third line was
    // empty with "three" still to come.
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(engine::TrimBlanks(" \t\v\f\r\nx y\n"), "x y");
    EXPECT_EQ(engine::SplitWords(" a\tbc \r d\f"), (std::vector<std::string_view>{"a", "bc", "d"}));
    EXPECT_TRUE(engine::SplitWords(" \t ").empty());
    EXPECT_FALSE(engine::IsBlank('\0'));
}

}  // namespace
