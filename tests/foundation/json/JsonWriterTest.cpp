/*
 * Checks the exact text the JSON writer produces, both for token trees and for direct calls. Trees
 * write themselves through a JsonWriter, so the two routes share number formatting, escaping and
 * validation. A writer built without a stream collects its text for ToString; one built on a
 * stream sends it there and ToString stays empty. Unless validation is switched off, a call that
 * does not fit the current nesting throws.
 */
#include "foundation/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "tests/support/LogCapture.h"

namespace foundation::json {
namespace {

struct Written {
    // Names the case in a failure trace.
    const char* what;
    JTokenPtr token;
    const char* compact;  // inside an array, so that scalars can be written
};

TEST(JsonWriterTest, EachKindHasItsExactText) {
    // Whole floating-point numbers keep ".0" so that they read back as fractions. Doubles switch
    // to an exponent at 1e15, and small floats below 0.0001, with at least two exponent digits.
    // The lowest long is built as a subtraction because 9223372036854775808 fits no signed
    // literal. In "a\xFF" "b" the literal is split, or the b would be taken as part of the hex
    // escape.
    const std::vector<Written> cases = {
        {"true", std::make_shared<JBool>(true), "[true]"},
        {"false", std::make_shared<JBool>(false), "[false]"},
        {"int", std::make_shared<JInt>(-3), "[-3]"},
        {"long", std::make_shared<JLong>(-9223372036854775807LL - 1), "[-9223372036854775808]"},
        {"float whole", std::make_shared<JFloat>(1.0F), "[1.0]"},
        {"float 0.1", std::make_shared<JFloat>(0.1F), "[0.1]"},
        {"float 2.5", std::make_shared<JFloat>(2.5F), "[2.5]"},
        {"float large", std::make_shared<JFloat>(1e10F), "[1E+10]"},
        {"float small", std::make_shared<JFloat>(0.0001F), "[0.0001]"},
        {"float tiny", std::make_shared<JFloat>(0.00001F), "[1E-05]"},
        {"double whole", std::make_shared<JDouble>(3.0), "[3.0]"},
        {"double fraction kept", std::make_shared<JDouble>(1700000000.123456), "[1700000000.123456]"},
        {"double all digits", std::make_shared<JDouble>(0.1 + 0.2), "[0.30000000000000004]"},
        {"double 1e15", std::make_shared<JDouble>(1e15), "[1E+15]"},
        {"double 1e14", std::make_shared<JDouble>(1e14), "[100000000000000.0]"},
        {"double negative exponent", std::make_shared<JDouble>(-1.5e-300), "[-1.5E-300]"},
        {"string", std::make_shared<JString>("a\"b\\c/d"), R"(["a\"b\\c/d"])"},
        {"controls", std::make_shared<JString>(std::string("\b\t\n\f\r\x01\x7F", 7)),
         R"(["\b\t\n\f\r\u0001\u007F"])"},
        {"non-ASCII", std::make_shared<JString>("\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"),
         R"(["\u00E9\u4E2D\uD83D\uDE00"])"},
        {"broken UTF-8", std::make_shared<JString>("a\xFF" "b"), R"(["a\uFFFDb"])"},
        {"null", std::make_shared<JNull>(), "[null]"},
        {"none", std::make_shared<JNone>("gone"), "[null]"},
    };
    for (const Written& c : cases) {
        SCOPED_TRACE(c.what);
        // The owning pointer stays in scope for as long as the reference below is used.
        const JArrayPtr arrayOwner = JArray::Make();
        JArray& array = *arrayOwner;
        array.Add(c.token);
        JsonWriter writer;
        array.Write(writer);
        EXPECT_EQ(writer.ToString(), c.compact);
    }
}

TEST(JsonWriterTest, CompactAndPrettyForms) {
    const JObjectPtr tree = JObject::Parse(R"({"a":1,"b":[true,null,"x"],"e":{},"f":[]})");
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->ToString(), R"({"a":1,"b":[true,null,"x"],"e":{},"f":[]})");
    // Empty containers still break the line before their closing bracket, so "e" and "f" take two
    // lines each.
    EXPECT_EQ(tree->ToFormatString(),
              "{\n"
              "\t\"a\": 1,\n"
              "\t\"b\": [\n"
              "\t\ttrue,\n"
              "\t\tnull,\n"
              "\t\t\"x\"\n"
              "\t],\n"
              "\t\"e\": {\n"
              "\t},\n"
              "\t\"f\": [\n"
              "\t]\n"
              "}");
    EXPECT_EQ(JObject::Parse(R"({"k":"v"})")->ToFormatString(), "{\n\t\"k\": \"v\"\n}");
    EXPECT_EQ(JObject::Make()->ToFormatString(), "{\n}");
    EXPECT_EQ(JArray::Parse("[[1],2]")->ToFormatString(), "[\n\t[\n\t\t1\n\t],\n\t2\n]");
}

TEST(JsonWriterTest, IndentValueRescalesTheIndentation) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.WriteObjectStart();
    // Called with an object already open, so the current indentation has to be rescaled too: one
    // level turns from one tab into two, and the closing brace must still return to column zero.
    writer.SetIndentValue(2);
    writer.WritePropertyName("a");
    writer.Write(1);
    writer.WriteObjectEnd();
    EXPECT_EQ(writer.ToString(), "{\n\t\t\"a\": 1\n}");
}

TEST(JsonWriterTest, MisuseIsRefusedWhileValidating) {
    // The last call of each case is the one refused. Inside an object without a pending property
    // name, a scalar and a container fail with different messages. A writer accepts one root, so
    // opening a second array after the first is closed is refused.
    const std::vector<std::pair<std::function<void(JsonWriter&)>, const char*>> cases = {
        {[](JsonWriter& w) { w.Write(1); }, "Can't add a value here"},
        {[](JsonWriter& w) { w.WriteArrayEnd(); }, "Can't close an array here"},
        {[](JsonWriter& w) { w.WriteObjectEnd(); }, "Can't close an object here"},
        {[](JsonWriter& w) { w.WritePropertyName("x"); }, "Can't add a property here"},
        {[](JsonWriter& w) { w.WriteObjectStart(); w.Write(true); }, "Can't add a value here"},
        {[](JsonWriter& w) { w.WriteObjectStart(); w.WriteArrayStart(); }, "Expected a property"},
        {[](JsonWriter& w) { w.WriteObjectStart(); w.WritePropertyName("a"); w.WriteObjectEnd(); },
         "Can't close an object here"},
        {[](JsonWriter& w) { w.WriteArrayStart(); w.WritePropertyName("a"); }, "Can't add a property here"},
        {[](JsonWriter& w) { w.WriteArrayStart(); w.WriteObjectEnd(); }, "Can't close an object here"},
        {[](JsonWriter& w) { w.WriteArrayStart(); w.WriteArrayEnd(); w.WriteArrayStart(); },
         "A complete JSON symbol has already been written"},
    };
    for (const auto& [steps, message] : cases) {
        SCOPED_TRACE(message);
        JsonWriter writer;
        try {
            steps(writer);
            ADD_FAILURE() << "no exception";
        } catch (const JsonException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
    // A scalar has no enclosing array or object here, so writing it meets the same root check.
    EXPECT_THROW(static_cast<void>(JInt(3).ToFormatString()), JsonException);
}

TEST(JsonWriterTest, ResetStartsAFreshRoot) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    writer.WriteArrayStart();
    writer.WriteArrayStart();
    // Drops the text and both open arrays but keeps pretty printing: the next array starts at
    // column zero and its element is indented by one tab.
    writer.Reset();
    writer.WriteArrayStart();
    writer.Write(1);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[\n\t1\n]");

    JsonWriter lenient;
    // Without validation a bare scalar may be the root; the same call is refused at the top of
    // MisuseIsRefusedWhileValidating.
    lenient.SetValidate(false);
    lenient.Write(7);
    EXPECT_EQ(lenient.ToString(), "7");
}

TEST(JsonWriterTest, WritesIntoAStream) {
    std::ostringstream out;
    JsonWriter writer(out);
    writer.WriteObjectStart();
    writer.WritePropertyName("caf\xC3\xA9");
    writer.Write(std::uint64_t{18446744073709551615ULL});
    writer.WriteObjectEnd();
    EXPECT_EQ(out.str(), R"({"caf\u00E9":18446744073709551615})");
    // The text went to the stream, so the writer has none of its own to return.
    EXPECT_EQ(writer.ToString(), "");
}

TEST(JsonWriterTest, NonFiniteNumbersAreWrittenAsNullAndLogged) {
    // Must exist before the array is written, since the warnings are raised during writing.
    testing_support::LogCapture log;
    const JArrayPtr arrayOwner = JArray::Make();
    JArray& array = *arrayOwner;
    array.Add(std::numeric_limits<double>::quiet_NaN());
    array.Add(std::numeric_limits<double>::infinity());
    array.Add(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(array.ToString(), "[null,null,null]");
    // One warning per replaced number. The count is taken before the last check, which writes the
    // array again.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains("not a finite number", engine::LogLevel::Warning));
    // What was written is JSON again.
    EXPECT_EQ(JToken::Parse(array.ToString())->ToString(), "[null,null,null]");
}

}  // namespace
}  // namespace foundation::json
