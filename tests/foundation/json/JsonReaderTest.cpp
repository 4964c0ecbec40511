/*
 * Feeds text to the JSON reader and checks what comes out. The first tests go through
 * JToken::Parse: accepted text is compared by writing the tree back compactly, refused text by the
 * exact exception message. The later ones also pull tokens from a JsonReader directly, where Read
 * advances and Token and Value describe what was just read. A lone scalar is not a valid root, so
 * numbers under test are wrapped in an array.
 */
#include "foundation/json/JsonReader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/json/Json.h"

namespace foundation::json {
namespace {

// Parsed, then written compactly: what each accepted text means.
struct Accepted {
    const char* text;
    const char* compact;
};

TEST(JsonReaderTest, AcceptedTextsMeanWhatTheySay) {
    // A repeated key keeps its first position and takes the last value, so {"a":1,"a":2,"b":3}
    // becomes {"a":2,"b":3}. Broken UTF-8 is replaced with U+FFFD before keys are compared, which
    // makes "a\xFF" and "a\xFE" the same key. Integer -0 loses its sign while -0.0 keeps it.
    // Parsing stops at the end of the first root, so text after it is not looked at.
    const std::vector<Accepted> cases = {
        {"{}", "{}"},
        {"[]", "[]"},
        {" \t\r\n[ 1 ,\n2 ]\n", "[1,2]"},
        {R"({"a":1,"b":[true,null,"x"]})", R"({"a":1,"b":[true,null,"x"]})"},
        {"{'k':'v'}", R"({"k":"v"})"},
        {R"(["it's", 'say "hi"'])", R"(["it's","say \"hi\""])"},
        {"[1, /* two */ 2 // three\n, 3]", "[1,2,3]"},
        {"/* lead */ {\"a\" /* in */ : 1} // tail", R"({"a":1})"},
        {R"(["\"\\\/\b\f\n\r\t\'"])", R"(["\"\\/\b\f\n\r\t'"])"},
        {R"(["\u00e9\u00E9"])", R"(["\u00E9\u00E9"])"},
        {R"(["\ud83d\ude00"])", R"(["\uD83D\uDE00"])"},
        {"[\"\xF0\x9F\x98\x80 caf\xC3\xA9\"]", R"(["\uD83D\uDE00 caf\u00E9"])"},
        {R"(["\ud800", "\udc00x", "\ud800\u0041"])", R"(["\uFFFD","\uFFFDx","\uFFFDA"])"},
        {"[\"tab\there\"]", R"(["tab\there"])"},
        {"{\"a\xFF\":1,\"a\xFE\":2,\"\xC3\":\"\xE4\xB8\"}", R"({"a\uFFFD":2,"\uFFFD":"\uFFFD\uFFFD"})"},
        {R"({"a":1,"a":2,"b":3})", R"({"a":2,"b":3})"},
        {"[0, -0, -5, 2147483647, -2147483648]", "[0,0,-5,2147483647,-2147483648]"},
        {"[2147483648, -9223372036854775808]", "[2147483648,-9223372036854775808]"},
        {"[1.5e3, 1E2, 2.5e-1, -0.0]", "[1500.0,100.0,0.25,-0.0]"},
        {"{} trailing garbage", "{}"},
        {"\xEF\xBB\xBF{\"bom\":true}", R"({"bom":true})"},
        {"[[[[]]]]", "[[[[]]]]"},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        const JTokenPtr root = JToken::Parse(c.text);
        ASSERT_TRUE(root);
        EXPECT_EQ(root->ToString(), c.compact);
    }
}

struct Rejected {
    const char* text;
    // "Invalid character" comes from splitting the text into tokens, "Invalid token" from a
    // well-formed token in the wrong place. Punctuation tokens appear as their decimal character
    // code, so 93 stands for a closing bracket and 44 for a comma.
    const char* message;
};

TEST(JsonReaderTest, RejectedTextsRaiseTheirError) {
    // One space changes the error: in {1:2} the colon directly follows a digit and cannot end a
    // number, while in {1 :2} the number is complete and is then refused as a property name. A
    // non-ASCII character is reported whole, not by its first byte.
    const std::vector<Rejected> cases = {
        {"5", "Invalid token 'Number' in input string"},
        {"\"text\"", "Invalid token '34' in input string"},
        {"true", "Invalid token 'True' in input string"},
        {"null", "Invalid token 'Null' in input string"},
        {"[1,]", "Invalid token '93' in input string"},
        {"{\"a\":1,}", "Invalid token '125' in input string"},
        {"[1 2]", "Invalid token 'Number' in input string"},
        {"{\"a\" 1}", "Invalid token 'Number' in input string"},
        {"{1:2}", "Invalid character ':' in input string"},
        {"{1 :2}", "Invalid token 'Number' in input string"},
        {"[,1]", "Invalid token '44' in input string"},
        {"{\"a\":1", "Input doesn't evaluate to proper JSON text"},
        {"[\"open", "Input doesn't evaluate to proper JSON text"},
        {"[1, /* never closed", "Input doesn't evaluate to proper JSON text"},
        {"{a:1}", "Invalid character 'a' in input string"},
        {"[True]", "Invalid character 'T' in input string"},
        {"[tru]", "Invalid character ']' in input string"},
        {"[01]", "Invalid character '1' in input string"},
        {"[+1]", "Invalid character '+' in input string"},
        {"[.5]", "Invalid character '.' in input string"},
        {"[1.]", "Invalid character ']' in input string"},
        {"[1x]", "Invalid character 'x' in input string"},
        {"[1e]", "Invalid character ']' in input string"},
        {"[1e+]", "Invalid character ']' in input string"},
        {"[\"\\x\"]", "Invalid character 'x' in input string"},
        {"[\"\\u12G4\"]", "Invalid character 'G' in input string"},
        {"[1 / 2]", "Invalid character ' ' in input string"},
        {"[\xC3\xA9]", "Invalid character '\xC3\xA9' in input string"},
    };
    for (const Rejected& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            static_cast<void>(JToken::Parse(c.text));
            ADD_FAILURE() << "no exception";
        } catch (const JsonException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(JsonReaderTest, EmptyOrBlankTextHoldsNoValue) {
    // Text without a value gives a null pointer instead of an exception, unlike text that breaks
    // off inside an array or object.
    EXPECT_EQ(JToken::Parse(""), nullptr);
    EXPECT_EQ(JToken::Parse(" \n\t "), nullptr);
    EXPECT_EQ(JToken::Parse("// only a comment"), nullptr);
}

TEST(JsonReaderTest, SwitchedOffLeniencesAreRefused) {
    JsonReader quotes(std::string("['x']"));
    quotes.SetAllowSingleQuotedStrings(false);
    // The first Read delivers the opening bracket and must succeed; the refusal comes when the
    // second one reaches the quote. The setting therefore has to be made before that point.
    ASSERT_TRUE(quotes.Read());
    EXPECT_THROW(quotes.Read(), JsonException);

    JsonReader comments(std::string("[/**/1]"));
    comments.SetAllowComments(false);
    ASSERT_TRUE(comments.Read());
    EXPECT_THROW(comments.Read(), JsonException);
}

struct Classified {
    const char* text;
    JsonToken token;
};

TEST(JsonReaderTest, NumbersAreClassifiedByTheirText) {
    // Int covers the signed 32-bit range, and 2147483648 is the first value past it. Long reaches
    // up to the largest unsigned 64-bit value; longer integers fall back to Double. 0.1 is a Float
    // although no float holds it exactly, because a float is enough to give back the digits
    // written. 3e40 is beyond the float range.
    const std::vector<Classified> cases = {
        {"1", JsonToken::Int},
        {"-2147483648", JsonToken::Int},
        {"2147483648", JsonToken::Long},
        {"12345678901", JsonToken::Long},
        {"18446744073709551615", JsonToken::Long},
        {"2.5", JsonToken::Float},
        {"0.1", JsonToken::Float},
        {"1e10", JsonToken::Float},
        {"16777216.0", JsonToken::Float},
        {"3e40", JsonToken::Double},
        // Fractions a float would cut: kept as doubles.
        {"1234567.891", JsonToken::Double},
        {"1700000000.25", JsonToken::Double},
        {"43251688.0", JsonToken::Double},
        {"0.30000000000000004", JsonToken::Double},
        // Integers too long for any integer type.
        {"123456789012345678901234567890", JsonToken::Double},
        {"-99999999999999999999", JsonToken::Double},
    };
    for (const Classified& c : cases) {
        SCOPED_TRACE(c.text);
        JsonReader reader(std::string("[") + c.text + "]");
        ASSERT_TRUE(reader.Read());
        // The first Read consumes the bracket, the second one the number.
        ASSERT_TRUE(reader.Read());
        EXPECT_EQ(reader.Token(), c.token);
    }
}

TEST(JsonReaderTest, NumbersKeepTheirWrittenValue) {
    const JArrayPtr array =
        JArray::Parse("[1, 2.5, 3e40, 12345678901, \"caf\\u00e9\", 1234567.891, 1700000000.125, "
                      "123456789012345678901234567890, 18446744073709551615, 1e400, -1e400, 1e-400]");
    ASSERT_TRUE(array);
    EXPECT_EQ((*array)[0]->AsValue(), JScalar(std::int32_t{1}));
    EXPECT_EQ((*array)[1]->AsValue(), JScalar(2.5F));
    EXPECT_EQ((*array)[2]->AsValue(), JScalar(3e40));
    EXPECT_EQ((*array)[3]->AsValue(), JScalar(std::int64_t{12345678901}));
    EXPECT_EQ((*array)[4]->AsString(), "caf\xC3\xA9");
    EXPECT_EQ((*array)[5]->AsValue(), JScalar(1234567.891));
    EXPECT_EQ((*array)[6]->AsValue(), JScalar(1700000000.125));
    EXPECT_EQ((*array)[7]->AsValue(), JScalar(1.2345678901234568e29));
    // In a tree this integer, 2^64 - 1, is held as a double and so rounded to 2^64, while the
    // reader itself delivers it exactly, as ValueFollowsTheToken shows.
    EXPECT_EQ((*array)[8]->AsValue(), JScalar(18446744073709551615.0));
    // Too large an exponent is not an error: it becomes an infinity of the same sign, and 1e-400
    // becomes zero.
    EXPECT_EQ((*array)[9]->AsDouble(), std::numeric_limits<double>::infinity());
    EXPECT_EQ((*array)[10]->AsDouble(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ((*array)[11]->AsValue(), JScalar(0.0));
    // The first 60 characters end inside the seventh element, so this checks the text of the
    // leading elements alone.
    EXPECT_EQ(array->ToString().substr(0, 60), "[1,2.5,3E+40,12345678901,\"caf\\u00E9\",1234567.891,1700000000.");
}

// Nested(2) gives "[[]]". The depth must not be negative, since the cast would turn it into a huge
// length.
std::string Nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

TEST(JsonReaderTest, NestingPastTheLimitIsRefusedNotOverflowed) {
    // 512 levels are the most that parse; one more raises an exception.
    EXPECT_TRUE(JToken::Parse(Nested(512)));
    EXPECT_THROW(static_cast<void>(JToken::Parse(Nested(513))), JsonException);
    // Far deeper than any stack would take through recursion.
    const std::string deep(1'000'000, '[');
    EXPECT_THROW(static_cast<void>(JToken::Parse(deep)), JsonException);
    // OptParse reports the failure through its null result instead of an exception.
    EXPECT_FALSE(JToken::OptParse(std::string(100'000, '{') , nullptr));
}

TEST(JsonReaderTest, PullsTokensOneByOneAcrossSeveralRoots) {
    // Two roots in one stream: the reader goes on to the second, whereas JToken::Parse ends after
    // the first. Colons and commas yield no tokens of their own.
    std::istringstream source(R"({"n":-7,"s":"x"} [12345678901, 2.5, 1e300, false, null])");
    JsonReader reader(source);
    std::vector<JsonToken> tokens;
    while (reader.Read()) tokens.push_back(reader.Token());
    const std::vector<JsonToken> expected = {
        JsonToken::ObjectStart, JsonToken::PropertyName, JsonToken::Int,    JsonToken::PropertyName,
        JsonToken::String,      JsonToken::ObjectEnd,    JsonToken::ArrayStart, JsonToken::Long,
        JsonToken::Float,       JsonToken::Double,       JsonToken::Boolean, JsonToken::Null,
        JsonToken::ArrayEnd,
    };
    EXPECT_EQ(tokens, expected);
    EXPECT_TRUE(reader.EndOfInput());
    EXPECT_TRUE(reader.EndOfJson());
    // Reading past the end stays false and does not throw.
    EXPECT_FALSE(reader.Read());
}

TEST(JsonReaderTest, ValueFollowsTheToken) {
    JsonReader reader(std::string(R"({"name":18446744073709551615})"));
    ASSERT_TRUE(reader.Read());
    // Structural tokens carry no value, which the variant shows as monostate.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(reader.Value()));
    ASSERT_TRUE(reader.Read());
    EXPECT_EQ(reader.Value(), JsonTokenValue(std::string("name")));
    ASSERT_TRUE(reader.Read());
    // Variant equality also compares the held alternative, so a double or a signed integer of
    // similar size would fail here.
    EXPECT_EQ(reader.Value(), JsonTokenValue(std::uint64_t{18446744073709551615ULL}));
}

}  // namespace
}  // namespace foundation::json
