/*
 * Checks the behaviour shared by the token kinds: reading, converting, comparing, creating,
 * printing and copying. Reading comes in three families that differ in how they fail: As throws,
 * Get returns an empty optional or null pointer, and Opt returns a default. A table with a row per
 * case runs all three against the same token, and the later tests cover the edges the table leaves
 * out. Tokens stand on the stack where a single call is enough, and in shared pointers where
 * identity or ownership matters.
 */
#include "foundation/json/JToken.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/Json.h"

namespace foundation::json {
namespace {

static_assert(!std::is_copy_constructible_v<JToken>, "tokens are shared, never copied by value");

// Starts at 1 so that neither value can be confused with a zero result.
enum class Mode { Slow = 1, Fast = 2 };

// One row per kind: what each family gives. Absent optionals mean "throws" for As... and "empty"
// for Get...; the Opt... column is read with the defaults true / 7 / 7L / 7.5 / "def".
struct KindRow {
    // Labels the row in failure output, since several rows share the same token class.
    const char* what;
    JTokenPtr token;
    std::optional<bool> asBool;
    std::optional<std::int32_t> asInt;
    std::optional<std::string> asString;
    // Read with a default of true, so false here can come only from the token itself, while true
    // may be either.
    bool optBool;
    std::int32_t optInt;
    double optDouble;
    std::string optString;
};

std::vector<KindRow> KindRows() {
    // The long is 2 to the power of 32 plus 1, so its low 32 bits give 1 as an int. Number-like
    // strings are refused by As and Get but parsed by Opt, with outer blanks ignored. Grouping
    // commas are accepted for a double but not for an int, hence 1234.5 beside the default 7.
    return {
        {"JBool", std::make_shared<JBool>(false), false, {}, {}, false, 7, 7.5, "False"},
        {"JInt", std::make_shared<JInt>(5), {}, 5, {}, true, 5, 5.0, "5"},
        {"JLong", std::make_shared<JLong>(4294967297LL), {}, 1, {}, true, 1, 4294967297.0, "4294967297"},
        {"JFloat", std::make_shared<JFloat>(2.5F), {}, 2, {}, true, 2, 2.5, "2.5"},
        {"JDouble", std::make_shared<JDouble>(-2.7), {}, -2, {}, true, -2, -2.7, "-2.7"},
        {"JString number", std::make_shared<JString>(" 12 "), {}, {}, " 12 ", true, 12, 12.0, " 12 "},
        {"JString word", std::make_shared<JString>("12a"), {}, {}, "12a", true, 7, 7.5, "12a"},
        {"JString bool", std::make_shared<JString>(" FALSE "), {}, {}, " FALSE ", false, 7, 7.5, " FALSE "},
        {"JString grouped", std::make_shared<JString>("1,234.5"), {}, {}, "1,234.5", true, 7, 1234.5, "1,234.5"},
        {"JNull", std::make_shared<JNull>(), {}, {}, {}, true, 7, 7.5, "def"},
        {"JNone", std::make_shared<JNone>("x"), {}, {}, {}, true, 7, 7.5, "def"},
        {"JObject", JObject::Make(), {}, {}, {}, true, 7, 7.5, "def"},
        {"JArray", JArray::Make(), {}, {}, {}, true, 7, 7.5, "def"},
    };
}

TEST(JTokenTest, ThreeReaderFamiliesOnEachKind) {
    for (const KindRow& row : KindRows()) {
        SCOPED_TRACE(row.what);
        const JToken& token = *row.token;
        if (row.asBool) {
            EXPECT_EQ(token.AsBool(), *row.asBool);
        } else {
            EXPECT_THROW(static_cast<void>(token.AsBool()), JInvalidTypeException);
        }
        if (row.asInt) {
            EXPECT_EQ(token.AsInt(), *row.asInt);
        } else {
            EXPECT_THROW(static_cast<void>(token.AsInt()), JInvalidTypeException);
        }
        if (row.asString) {
            EXPECT_EQ(token.AsString(), *row.asString);
        } else {
            EXPECT_THROW(static_cast<void>(token.AsString()), JInvalidTypeException);
        }
        // Get reads the same expectation as As: the optional is empty exactly where As threw.
        EXPECT_EQ(token.GetBool(), row.asBool);
        EXPECT_EQ(token.GetInt(), row.asInt);
        EXPECT_EQ(token.GetString(), row.asString);
        EXPECT_EQ(token.OptBool(true), row.optBool);
        EXPECT_EQ(token.OptInt(7), row.optInt);
        EXPECT_DOUBLE_EQ(token.OptDouble(7.5), row.optDouble);
        EXPECT_EQ(token.OptString("def"), row.optString);
        // The kind flags must agree with what the matching Get call returns, so callers may use
        // either to branch.
        EXPECT_EQ(token.IsValue(), token.GetValue().has_value());
        EXPECT_EQ(token.IsObject(), token.GetObject() != nullptr);
        EXPECT_EQ(token.IsArray(), token.GetArray() != nullptr);
        EXPECT_EQ(token.IsObject() || token.IsArray(), token.GetCollection() != nullptr);
    }
}

TEST(JTokenTest, WrongKindMessageNamesOperationKindAndName) {
    const JObjectPtr holderOwner = JObject::Make();
    JObject& holder = *holderOwner;
    // Stored as a string. AsInt does not parse it, although OptInt would, so the strict read below
    // throws.
    holder.Add("count", "12");
    try {
        static_cast<void>(holder["count"]->AsInt());
        FAIL() << "no exception";
    } catch (const JInvalidTypeException& e) {
        EXPECT_STREQ(e.what(), "Try to do AsInt() on String token! (name=\"count\")");
    }
    try {
        static_cast<void>(JInt(1)["k"]);
        FAIL() << "no exception";
    } catch (const JInvalidTypeException& e) {
        // A token that was never put in a container has an empty name, and the message shows it
        // that way.
        EXPECT_STREQ(e.what(), "Try to do Get[string]() on Number token! (name=\"\")");
    }
    EXPECT_THROW(static_cast<void>(JNull().Count()), JInvalidTypeException);
    EXPECT_THROW(JBool(true).Set(0, nullptr), JInvalidTypeException);
}

TEST(JTokenTest, NumberConversionsAreOrdinaryCasts) {
    // Fractions are cut off towards zero, so -2.7 becomes -2 and not -3.
    EXPECT_EQ(JDouble(-2.7).AsInt(), -2);
    EXPECT_EQ(JLong((1LL << 32) + 1).AsInt(), 1);
    // A double too large for the target stops at its nearest limit, and NaN becomes 0. A long
    // narrowed to int, as in the line above, keeps its low bits instead.
    EXPECT_EQ(JDouble(1e300).AsInt(), 2147483647);
    EXPECT_EQ(JDouble(-1e300).AsLong(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(JDouble(std::numeric_limits<double>::quiet_NaN()).AsInt(), 0);
    // Narrowing to float overflows to infinity here, whereas a string too large for a float is
    // treated as unreadable and gives the default.
    EXPECT_EQ(JDouble(1e300).AsFloat(), std::numeric_limits<float>::infinity());
    EXPECT_FLOAT_EQ(JDouble(0.1).AsFloat(), 0.1F);
    EXPECT_EQ(JInt(3).AsDouble(), 3.0);
    EXPECT_EQ(JString("-9000000000").OptLong(0), -9000000000LL);
    EXPECT_EQ(JString("+5").OptInt(0), 5);
    EXPECT_EQ(JString("+-5").OptInt(0), 0);
    // A decimal point makes the text unreadable as an int, even with a zero fraction; the default
    // 9 tells this apart from a parsed 5.
    EXPECT_EQ(JString("5.0").OptInt(9), 9);
    EXPECT_EQ(JString("1e50").OptFloat(1.0F), 1.0F);
    EXPECT_EQ(JString("nan").OptDouble(1.0), 1.0);
    // Numbers do not count as booleans, so 1 yields the default and not true.
    EXPECT_EQ(JInt(1).OptBool(false), false);
    // The strict enum reader refuses strings; the Opt reader parses them, as the next test shows.
    EXPECT_THROW(static_cast<void>(JString("2").AsEnum<Mode>()), JInvalidTypeException);
}

TEST(JTokenTest, EnumsReadAsTheirNumber) {
    EXPECT_EQ(JInt(2).AsEnum<Mode>(), Mode::Fast);
    EXPECT_EQ(JString("1").OptEnum(Mode::Fast), Mode::Slow);
    EXPECT_EQ(JNone().OptEnum(Mode::Fast), Mode::Fast);
}

TEST(JTokenTest, DefaultlessOptsGiveEmptyValues) {
    const JNone none("missing");
    EXPECT_EQ(none.OptString(), "");
    EXPECT_EQ(none.OptObject()->Count(), 0);
    EXPECT_EQ(none.OptArray()->Count(), 0);
    EXPECT_TRUE(none.OptCollection()->IsArray());
    const auto object = JObject::Make();
    EXPECT_EQ(object->OptObject(), object);
    // The default is ignored when the token is a container itself, even if that default is null.
    EXPECT_EQ(object->OptCollection(nullptr), object);
    EXPECT_EQ(none.OptObject(object), object);
}

TEST(JTokenTest, EqualityFollowsClassAndPayload) {
    EXPECT_TRUE(JInt(3) == JInt(3));
    // Equal numbers in different classes are not equal tokens.
    EXPECT_FALSE(JInt(3) == JLong(3));
    EXPECT_FALSE(JInt(1) == JDouble(1.0));
    EXPECT_FALSE(JDouble(std::numeric_limits<double>::quiet_NaN()) == JDouble(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(JString("a") == JString("a"));
    // The name takes no part in equality.
    EXPECT_TRUE(JNone("a") == JNone("b"));
    EXPECT_TRUE(JNull() == JNull());
    EXPECT_FALSE(JNull() == JNone());
    // Two empty objects are unequal, so containers do not compare by content.
    EXPECT_FALSE(*JObject::Make() == *JObject::Make());
    const JTokenPtr none = std::make_shared<JNone>();
    // A token that stands for nothing is still a token and does not equal a null pointer.
    EXPECT_FALSE(JToken::Equals(none, nullptr));
    EXPECT_TRUE(JToken::Equals(nullptr, nullptr));
    EXPECT_TRUE(JToken::Equals(none, none));
}

TEST(JTokenTest, CreateTurnsValuesIntoTokens) {
    EXPECT_TRUE(JToken::Create(nullptr)->IsNull());
    // A null text pointer becomes a JSON null, while the empty string further down stays a string.
    EXPECT_TRUE(JToken::Create(static_cast<const char*>(nullptr))->IsNull());
    EXPECT_TRUE(JToken::Create(std::optional<int>())->IsNull());
    EXPECT_EQ(JToken::Create(std::optional<int>(4))->AsValue(), JScalar(std::int32_t{4}));
    EXPECT_EQ(JToken::Create("")->AsString(), "");
    EXPECT_EQ(JToken::Create(std::string("x"))->AsString(), "x");
    EXPECT_EQ(JToken::Create(true)->AsValue(), JScalar(true));
    EXPECT_EQ(JToken::Create(5LL)->AsValue(), JScalar(std::int64_t{5}));
    EXPECT_EQ(JToken::Create(1.5F)->AsValue(), JScalar(1.5F));
    const JTokenPtr same = std::make_shared<JInt>(1);
    // An existing token passes through as the same pointer, without a copy.
    EXPECT_EQ(JToken::Create(same), same);

    const JTokenPtr list = JToken::Create(std::list<int>{1, 2});
    ASSERT_TRUE(list->IsArray());
    EXPECT_EQ(list->ToString(), "[1,2]");
    EXPECT_TRUE(*(*list)[0] == JInt(1));

    try {
        // Integer types are not widened silently: a short or an unsigned int is refused, and the
        // message names the type.
        static_cast<void>(JToken::Create(std::int16_t{3}));
        FAIL() << "no exception";
    } catch (const JInvalidTypeException& e) {
        EXPECT_STREQ(e.what(), "Can not cast from short to JToken!");
    }
    EXPECT_THROW(static_cast<void>(JToken::Create(3U)), JInvalidTypeException);
}

TEST(JTokenTest, PlainTextOfEachKind) {
    // The text of a lone string is its raw content, without quotes or escapes, unlike its form
    // inside a container.
    EXPECT_EQ(JString("a\"b").ToString(), "a\"b");
    EXPECT_EQ(JBool(true).ToString(), "True");
    EXPECT_EQ(JFloat(1.0F).ToString(), "1");
    EXPECT_EQ(JDouble(0.25).ToString(), "0.25");
    EXPECT_EQ(JNull().ToString(), "null");
    // A placeholder prints like a JSON null, so the text alone cannot tell the two apart.
    EXPECT_EQ(JNone("x").ToString(), "null");
}

TEST(JTokenTest, CopiesAreNamelessAndEqual) {
    const JNone none("asked");
    const JTokenPtr copy = none.Copy();
    EXPECT_TRUE(copy->IsNone());
    // The name records where a token was found or asked for, so a copy starts without one.
    EXPECT_EQ(copy->Name(), "");
    const JObjectPtr holderOwner = JObject::Make();
    JObject& holder = *holderOwner;
    holder.Add("v", 2.5);
    const JTokenPtr value = holder["v"];
    EXPECT_EQ(value->Name(), "v");
    const JTokenPtr valueCopy = value->Copy();
    EXPECT_EQ(valueCopy->Name(), "");
    EXPECT_TRUE(*valueCopy == *value);
    // Equal in value but a separate token, so the copy can be put in another container without
    // renaming this one.
    EXPECT_NE(valueCopy, value);
}

}  // namespace
}  // namespace foundation::json
