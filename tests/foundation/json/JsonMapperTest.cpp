/*
 * Maps a handful of small C++ types to JSON text and back and compares the results exactly. The
 * types live in namespace mapped, each class next to a DescribeJson overload that lists its
 * members on a metadata object; the tests call JsonMapper alone, so those overloads are reached
 * from inside it. Expected texts depend on the names and order given there, so changing a
 * description means changing the strings below. Registered exporters and importers are static
 * state of the mapper that outlives a call, which is why the tests share a fixture that clears
 * them.
 */
#include "foundation/json/JsonMapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mapped {

enum class Color { Red = 1, Green = 2 };
// Small and Wide have no DescribeJson overload, yet they are mapped as numbers; names are
// registered for Color alone.
enum class Small : std::int16_t { Seven = 7 };
enum class Wide : std::int64_t { MinusOne = -1 };

// The names serve as map keys: byColor is written as {"Red":1}, while a Color value such as Green
// is written as 2.
void DescribeJson(foundation::json::EnumMetadata<Color>& type) {
    type.Value("Red", Color::Red).Value("Green", Color::Green);
}

class Player {
public:
    [[nodiscard]] int Level() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    // Computed from level_, so level 3 gives "p-3". There is no setter, so an "Id" found in the
    // input has nowhere to go.
    [[nodiscard]] std::string Id() const { return "p-" + std::to_string(level_); }

    std::string name;
    std::string secret = "kept";  // not described: invisible to the mapper

private:
    int level_ = 0;
};

// The field is described first, yet the expected text starts with the properties: Level, Id, then
// name.
void DescribeJson(foundation::json::ObjectMetadata<Player>& type) {
    type.Field("name", &Player::name)
        .Property("Level", &Player::Level, &Player::SetLevel)
        .Property("Id", &Player::Id);
}

// Has no member b, so an input with a "b" between "a" and "c" shows how unknown keys are treated.
struct Pair {
    int a = 0;
    int c = 0;
};

void DescribeJson(foundation::json::ObjectMetadata<Pair>& type) { type.Field("a", &Pair::a).Field("c", &Pair::c); }

// One member for each kind of conversion under test: narrow and wide integers, a character,
// floating point, enumerations, optional, containers and an owned object. Many inputs name just
// one or two of them.
struct Kinds {
    std::uint8_t byte = 0;
    std::uint64_t big = 0;
    std::int16_t shortValue = 0;
    char letter = 'x';
    float ratio = 0;
    double precise = 0;
    std::optional<int> maybe;
    Color color = Color::Red;
    Small small = Small::Seven;
    Wide wide = Wide::MinusOne;
    std::vector<std::string> tags;
    std::map<Color, int> byColor;
    std::map<std::string, std::vector<int>> lists;
    std::shared_ptr<Pair> pair;
};

void DescribeJson(foundation::json::ObjectMetadata<Kinds>& type) {
    type.Field("byte", &Kinds::byte)
        .Field("big", &Kinds::big)
        .Field("shortValue", &Kinds::shortValue)
        .Field("letter", &Kinds::letter)
        .Field("ratio", &Kinds::ratio)
        .Field("precise", &Kinds::precise)
        .Field("maybe", &Kinds::maybe)
        .Field("color", &Kinds::color)
        .Field("small", &Kinds::small)
        .Field("wide", &Kinds::wide)
        .Field("tags", &Kinds::tags)
        .Field("byColor", &Kinds::byColor)
        .Field("lists", &Kinds::lists)
        .Field("pair", &Kinds::pair);
}

// Refers to itself through a pointer, so a test can pick the nesting depth at run time.
struct Chain {
    int value = 0;
    std::shared_ptr<Chain> next;
};

void DescribeJson(foundation::json::ObjectMetadata<Chain>& type) {
    type.Field("value", &Chain::value).Field("next", &Chain::next);
}

struct Sink {
    int stored = 0;
    void Store(int value) { stored = value; }
};

// There is no getter to deduce a type from, so int is spelled out; it matches the parameter of
// Store.
void DescribeJson(foundation::json::ObjectMetadata<Sink>& type) {
    type.WriteOnlyProperty<int>("in", &Sink::Store);
}

}  // namespace mapped

namespace foundation::json {
namespace {

using mapped::Color;

class JsonMapperTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends a test early, so a converter registered by one test cannot
    // change the output of the next.
    void TearDown() override {
        JsonMapper::UnregisterExporters();
        JsonMapper::UnregisterImporters();
    }
};

TEST_F(JsonMapperTest, WritesPropertiesThenFieldsAndHidesUndescribedMembers) {
    mapped::Player player;
    player.name = "Ann";
    player.SetLevel(3);
    EXPECT_EQ(JsonMapper::ToJson(player), R"({"Level":3,"Id":"p-3","name":"Ann"})");
    EXPECT_EQ(JsonMapper::ToJson(player, true), "{\n\t\"Level\": 3,\n\t\"Id\": \"p-3\",\n\t\"name\": \"Ann\"\n}");
}

TEST_F(JsonMapperTest, ReadsMembersAndConsumesReadOnlyOnes) {
    // "Id" comes first on purpose of order: its value has to be consumed without a setter before
    // Level and name can be read. "secret" is treated as an unknown key, so the member keeps its
    // initial value.
    const auto player =
        JsonMapper::ToObject<mapped::Player>(R"({"Id":"ignored","Level":9,"secret":"x","name":"Bo"})");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Level(), 9);
    EXPECT_EQ(player->name, "Bo");
    EXPECT_EQ(player->secret, "kept");
    const auto sink = JsonMapper::ToObject<mapped::Sink>(R"({"in":4})");
    ASSERT_TRUE(sink);
    EXPECT_EQ(sink->stored, 4);
    // The value 4 was stored, but a write-only property gives the mapper nothing to read, so the
    // object comes out empty.
    EXPECT_EQ(JsonMapper::ToJson(*sink), "{}");
}

TEST_F(JsonMapperTest, NonMembersAreSkippedOrRefused) {
    // The value of "b" nests an object and another array. Skipping has to consume all of it, up to
    // the matching bracket, or "c" would not be found and would stay 0.
    const std::string text = R"({"a":1,"b":[2,{"x":[3]}],"c":3})";
    const auto pair = JsonMapper::ToObject<mapped::Pair>(text);
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->a, 1);
    EXPECT_EQ(pair->c, 3);

    JsonReader strict{std::string(text)};
    // Skipping is a setting of the reader, not of the mapper, so it must be changed before the
    // reader is handed to ToObject. The call above, given plain text, skips "b".
    strict.SetSkipNonMembers(false);
    try {
        static_cast<void>(JsonMapper::ToObject<mapped::Pair>(strict));
        FAIL() << "no exception";
    } catch (const JsonException& e) {
        EXPECT_STREQ(e.what(), "The type mapped::Pair doesn't have the property 'b'");
    }
}

TEST_F(JsonMapperTest, EveryMemberKindRoundTrips) {
    mapped::Kinds kinds;
    kinds.byte = 200;
    // Kept small because a number read as long, such as 5000000000, is refused for this member;
    // see ConversionsThatDoNotHoldAreRefused.
    kinds.big = 7;
    kinds.shortValue = -3;
    kinds.letter = 'q';
    kinds.ratio = 2.5F;
    kinds.maybe = 4;
    kinds.color = Color::Green;
    kinds.tags = {"a", "b"};
    kinds.byColor = {{Color::Red, 1}};
    kinds.lists = {{"x", {1, 2}}};
    kinds.pair = std::make_shared<mapped::Pair>(mapped::Pair{5, 6});
    const std::string text = JsonMapper::ToJson(kinds);
    // byte is written as a number although its type is a character type, whereas letter becomes a
    // string. precise was left at 0 and keeps its ".0". Wide::MinusOne has all 64 bits set and is
    // written unsigned, as 2^64 - 1.
    EXPECT_EQ(text,
              R"({"byte":200,"big":7,"shortValue":-3,"letter":"q","ratio":2.5,"precise":0.0,"maybe":4,"color":2,)"
              R"("small":7,"wide":18446744073709551615,"tags":["a","b"],"byColor":{"Red":1},"lists":{"x":[1,2]},)"
              R"("pair":{"a":5,"c":6}})");

    // Needed before reading back: the text holds 18446744073709551615, which arrives as an
    // unsigned 64-bit value, and the cast turns it into -1 again. Writing needed no converter.
    JsonMapper::RegisterImporter<std::uint64_t, mapped::Wide>(
        [](const std::uint64_t& value) { return static_cast<mapped::Wide>(value); });
    const auto back = JsonMapper::ToObject<mapped::Kinds>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->byte, 200);
    EXPECT_EQ(back->big, 7U);
    EXPECT_EQ(back->shortValue, -3);
    EXPECT_EQ(back->letter, 'q');
    EXPECT_EQ(back->ratio, 2.5F);
    EXPECT_EQ(back->maybe, 4);
    EXPECT_EQ(back->color, Color::Green);
    EXPECT_EQ(back->wide, mapped::Wide::MinusOne);
    EXPECT_EQ(back->tags, kinds.tags);
    EXPECT_EQ(back->byColor, kinds.byColor);
    EXPECT_EQ(back->lists, kinds.lists);
    ASSERT_TRUE(back->pair);
    EXPECT_EQ(back->pair->c, 6);
}

// A fraction arrives as a float when a float holds its digits, else as a double; both member
// kinds take either, with the digits written.
TEST_F(JsonMapperTest, FractionsReachFloatAndDoubleMembersWhateverTheirDigits) {
    // 0.123456789012345 has more digits than a float holds, 1e-40 lies below the smallest normal
    // float, 3.4e38 is just under the largest one, and 7 arrives as an integer token.
    const struct {
        const char* json;
        float ratio;
        double precise;
    } cases[] = {
        {R"({"ratio":0.1,"precise":0.1})", 0.1F, 0.1},
        {R"({"ratio":2.5,"precise":2.5})", 2.5F, 2.5},
        {R"({"ratio":0.123456789012345,"precise":0.123456789012345})", 0.123456789012345F, 0.123456789012345},
        {R"({"ratio":1e-40,"precise":3.4e38})", 1e-40F, 3.4e38},
        {R"({"ratio":7,"precise":7})", 7.0F, 7.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = JsonMapper::ToObject<mapped::Kinds>(c.json);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->ratio, c.ratio);
        // Exact comparison matters here: 0.1F widened to double is about 0.1000000015, so precise
        // equals 0.1 only if the double comes from the written digits.
        EXPECT_EQ(read->precise, c.precise);
    }
}

struct Refused {
    const char* json;
    // Compared on its first 40 characters.
    const char* message;
};

TEST_F(JsonMapperTest, ConversionsThatDoNotHoldAreRefused) {
    // 5000000000 would fit an unsigned 64-bit member, but it is read as a signed long and that
    // conversion is refused. "Red" is refused as a value although the same name works as a map
    // key.
    const std::vector<Refused> cases = {
        {R"({"byte":300})", "Value 300 is out of range for type unsigned char"},
        {R"({"ratio":1e300})", "Value 1E+300 is out of range for type float"},
        {R"({"color":"Red"})", "Can't assign value 'Red' (type std::string) to type mapped::Color"},
        {R"({"letter":"ab"})", "String must be exactly one character long"},
        {R"({"shortValue":null})", "Can't assign null to an Instance of type short"},
        {R"({"ratio":{}})", "Type float can't act as an object"},
        {R"({"ratio":[]})", "Type float can't act as an array"},
        {R"({"big":5000000000})", "Can't assign value '5000000000' (type long) to type unsigned long"},
        {R"({"byColor":{"Blue":1}})", "Can't convert the name 'Blue' to a key of type mapped::Color"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            static_cast<void>(JsonMapper::ToObject<mapped::Kinds>(c.json));
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const JsonException& e) {
            // Messages shorter than 40 characters are compared whole; longer ones are cut, so
            // "Value 300 is out of range for type unsigned char" is checked up to "unsig".
            EXPECT_EQ(std::string(e.what()).substr(0, 40), std::string(c.message).substr(0, 40)) << e.what();
        }
    }
}

TEST_F(JsonMapperTest, NullsAndMissingValues) {
    // Null empties an optional or a pointer, unlike the plain short above, which refuses it. A map
    // key may also be the number of an enumerator as text: "2" becomes Color::Green.
    const auto kinds = JsonMapper::ToObject<mapped::Kinds>(R"({"maybe":null,"pair":null,"byColor":{"2":5}})");
    ASSERT_TRUE(kinds);
    EXPECT_FALSE(kinds->maybe.has_value());
    EXPECT_EQ(kinds->pair, nullptr);
    EXPECT_EQ(kinds->byColor.at(Color::Green), 5);
    const auto list = JsonMapper::ToObject<std::vector<std::optional<int>>>("[1,null,3]");
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<std::optional<int>>{1, std::nullopt, 3}));
    // Blank text is no error; it gives an empty result, so callers must test before dereferencing.
    EXPECT_FALSE(JsonMapper::ToObject<mapped::Pair>("  ").has_value());
}

TEST_F(JsonMapperTest, DepthIsLimited) {
    const auto chainOf = [](int levels) {
        auto head = std::make_shared<mapped::Chain>();
        auto tail = head;
        // Starts at 1 because head is already the first level: chainOf(1) adds nothing, chainOf(3)
        // appends two nodes.
        for (int i = 1; i < levels; ++i) {
            tail->next = std::make_shared<mapped::Chain>();
            tail = tail->next;
        }
        return head;
    };
    // Each object is one level down from its parent; its members one more.
    EXPECT_NO_THROW(static_cast<void>(JsonMapper::ToJson(chainOf(100))));
    try {
        static_cast<void>(JsonMapper::ToJson(chainOf(101)));
        FAIL() << "no exception";
    } catch (const JsonException& e) {
        // The message names int, not Chain: the innermost of the 101 objects still fits, and its
        // value member is the first thing past the limit.
        EXPECT_STREQ(e.what(), "Max allowed object depth reached while trying to export from type int");
    }
    std::vector<std::vector<std::vector<int>>> nested{{{1}}};
    EXPECT_EQ(JsonMapper::ToJson(nested), "[[[1]]]");
}

TEST_F(JsonMapperTest, CustomExporterWinsUntilUnregistered) {
    const std::uint8_t value = 5;
    const std::vector<std::uint8_t> values{value};
    EXPECT_EQ(JsonMapper::ToJson(values), "[5]");
    // Takes precedence over the built-in conversion and applies to elements inside a container
    // too. std::to_string yields the digits, so 5 becomes "byte 5".
    JsonMapper::RegisterExporter<std::uint8_t>(
        [](const std::uint8_t& v, JsonWriter& writer) { writer.Write("byte " + std::to_string(v)); });
    EXPECT_EQ(JsonMapper::ToJson(values), R"(["byte 5"])");
    // Called here as well as in TearDown, because the next check needs the built-in conversion
    // back.
    JsonMapper::UnregisterExporters();
    EXPECT_EQ(JsonMapper::ToJson(values), "[5]");
}

TEST_F(JsonMapperTest, MissingObjectsAndCallerWriters) {
    // A null object is refused when the mapper is to return the text itself, but is written as
    // null into a writer supplied by the caller.
    EXPECT_THROW(static_cast<void>(JsonMapper::ToJson(std::shared_ptr<mapped::Pair>(), true)), std::invalid_argument);
    JsonWriter writer;
    // The array gives null a legal place, and successive ToJson calls append to it as elements;
    // the caller opens and closes it.
    writer.WriteArrayStart();
    JsonMapper::ToJson(std::shared_ptr<mapped::Pair>(), writer);
    JsonMapper::ToJson(mapped::Pair{1, 2}, writer);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), R"([null,{"a":1,"c":2}])");
}

TEST_F(JsonMapperTest, EnumerationsAreNumbers) {
    EXPECT_EQ(JsonMapper::ToJson(std::vector<mapped::Small>{mapped::Small::Seven}), "[7]");
    EXPECT_EQ(JsonMapper::ToJson(std::vector<mapped::Wide>{mapped::Wide::MinusOne}), "[18446744073709551615]");
    const auto colors = JsonMapper::ToObject<std::vector<Color>>("[2,1]");
    ASSERT_TRUE(colors);
    EXPECT_EQ(*colors, (std::vector<Color>{Color::Green, Color::Red}));
}

}  // namespace
}  // namespace foundation::json
