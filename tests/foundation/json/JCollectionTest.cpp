/*
 * Checks the JSON object and array containers: how they are made, read, changed, copied, merged
 * and parsed. Members are shared tokens, so several tests look at what happens when one token sits
 * in two places or a copy is edited. Lookups by path and the Opt readers must give a placeholder
 * or a default where indexing an array or a strict parse throws. Many results are compared as
 * compact text, which shows member order and content together.
 */
#include "foundation/json/JObject.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "foundation/json/Json.h"

namespace foundation::json {
namespace {

// Containers answer with themselves through shared_from_this, so one outside a shared_ptr threw
// bad_weak_ptr from readers that never throw; now none can be made outside one.
static_assert(!std::is_default_constructible_v<JObject> && !std::is_default_constructible_v<JArray>);
// Rules out moving an object or building an array directly from a vector, either of which would
// give a container with no owning shared_ptr.
static_assert(!std::is_constructible_v<JObject, JObject&&> && !std::is_constructible_v<JArray, std::vector<int>>);

TEST(JObjectTest, MadeContainersAnswerWithThemselves) {
    const JObjectPtr object = JObject::Make();
    // The same pointer comes back, not a copy.
    EXPECT_EQ(object->OptObject(), object);
    EXPECT_EQ(object->Get("")->Name(), "");
    const JArrayPtr array = JArray::Make(std::vector<int>{1, 2});
    EXPECT_EQ(array->OptCollection(), array);
    EXPECT_EQ(array->Get("1")->AsInt(), 2);
}

TEST(JObjectTest, MissingMemberIsANamedNoneAndNotStored) {
    const JObjectPtr objectOwner = JObject::Make();
    JObject& object = *objectOwner;
    // Reading a missing member yields a placeholder that carries the key that was asked for, and
    // does not insert it: the count stays 0 below.
    const JTokenPtr missing = object["x"];
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->IsNone());
    EXPECT_EQ(missing->Name(), "x");
    EXPECT_EQ(missing->OptInt(3), 3);
    EXPECT_EQ(object.Count(), 0);
    EXPECT_EQ(object.OptMemberInt("x", 4), 4);
    EXPECT_EQ(object.OptMemberString("x", "d"), "d");
}

TEST(JObjectTest, StoresEmptyAsNullAndNamesTheToken) {
    const JObjectPtr objectOwner = JObject::Make();
    JObject& object = *objectOwner;
    // An empty pointer is stored as a JSON null, so the member exists, unlike a missing one.
    object.Set("x", nullptr);
    EXPECT_TRUE(object["x"]->IsNull());
    EXPECT_EQ(object.ToString(), R"({"x":null})");
    object.Add("port", 8080);
    EXPECT_EQ(object["port"]->Name(), "port");
    // A number used as a key stands for its decimal text, so 1 and "1" reach the same member.
    object.Set(1, std::make_shared<JInt>(9));
    EXPECT_EQ(object[1]->AsInt(), 9);
    EXPECT_EQ(object["1"]->AsInt(), 9);
}

TEST(JObjectTest, KeepsInsertionOrderThroughReplaceAndRemove) {
    const JObjectPtr objectOwner = JObject::Make();
    JObject& object = *objectOwner;
    // Past the size where lookups switch to an index.
    for (int i = 20; i > 0; --i) object.Add("k" + std::to_string(i), i);
    // Replacing keeps the first position. Of 20 keys one is removed and one is added at the end,
    // which gives 20 again with k18 moved up to second place.
    object.Add("k20", "replaced");
    object.Remove("k19");
    // Removing a key that is not there does nothing.
    object.Remove("absent");
    object.Add("new", true);
    const std::vector<std::string> keys = object.Keys();
    ASSERT_EQ(keys.size(), 20U);
    EXPECT_EQ(keys.front(), "k20");
    EXPECT_EQ(keys[1], "k18");
    EXPECT_EQ(keys.back(), "new");
    EXPECT_EQ(object["k20"]->AsString(), "replaced");
    EXPECT_TRUE(object["k19"]->IsNone());
    EXPECT_EQ(object["k1"]->AsInt(), 1);
    std::vector<std::string> enumerated;
    for (const auto& [key, value] : object) enumerated.push_back(key);
    EXPECT_EQ(enumerated, keys);
    object.Clear();
    EXPECT_EQ(object.Count(), 0);
    EXPECT_TRUE(object["k1"]->IsNone());
}

TEST(JObjectTest, SharedTokenKeepsEachObjectsOwnKey) {
    const auto first = JObject::Make();
    const JObjectPtr secondOwner = JObject::Make();
    JObject& second = *secondOwner;
    const JTokenPtr shared = std::make_shared<JInt>(1);
    first->Set("a", shared);
    second.Set("b", shared);
    // A token has room for one name and the last Set wins. Each object keeps its own key, so text,
    // copies and merges of the first one must still use a, not the token's name.
    EXPECT_EQ(shared->Name(), "b");
    EXPECT_EQ(first->ToString(), R"({"a":1})");
    EXPECT_EQ(first->Copy()->ToString(), R"({"a":1})");
    const JObjectPtr targetOwner = JObject::Make();
    JObject& target = *targetOwner;
    target.Merge(*first);
    EXPECT_EQ(target.ToString(), R"({"a":1})");
    EXPECT_EQ(first->Keys(), std::vector<std::string>{"a"});
}

TEST(JObjectTest, CopyIsDeepAndIndependent) {
    const JObjectPtr source = JObject::Parse(R"({"a":{"b":[1,{"c":2}]},"d":"x"})");
    const JTokenPtr copy = source->Copy();
    EXPECT_EQ(copy->ToString(), source->ToString());
    (*copy->Get("a.b.1")->AsObject()).Add("c", 3);
    // Together with the nested edit above, this changes the copy at two depths; the source text
    // must stay the same.
    copy->AsObject()->Remove("d");
    EXPECT_EQ(source->ToString(), R"({"a":{"b":[1,{"c":2}]},"d":"x"})");
    EXPECT_EQ(copy->ToString(), R"({"a":{"b":[1,{"c":3}]}})");
}

TEST(JObjectTest, MergeLaysOneObjectOverAnother) {
    const JObjectPtr base = JObject::Parse(R"({"a":{"x":1},"l":[1,{"k":1}],"keep":true,"kind":[1]})");
    const JObjectPtr over = JObject::Parse(R"({"a":{"y":2},"l":[9,{"j":2},3],"n":null,"kind":{"o":1}})");
    base->Merge(*over);
    // Objects merge key by key and arrays position by position: 9 replaces 1, the two inner
    // objects join, and 3 is appended. Members of different kinds are replaced whole, a null is
    // carried over, and a new key goes last.
    EXPECT_EQ(base->ToString(), R"({"a":{"x":1,"y":2},"l":[9,{"k":1,"j":2},3],"keep":true,"kind":{"o":1},"n":null})");
    // What was merged in is a copy: changing the overlay afterwards leaves the result alone.
    over->Get("kind")->AsObject()->Add("o", 2);
    EXPECT_EQ(base->Get("kind.o")->AsInt(), 1);
    // Merging an object into itself is allowed and returns the same object.
    EXPECT_EQ(&base->Merge(*base), base.get());
}

// A row fills either found or noneName and leaves the other null; the loop below picks its checks
// by that.
struct PathCase {
    const char* json;
    const char* path;
    const char* found;      // compact text of the result, or nullptr for a JNone
    const char* noneName;   // the JNone's name
};

TEST(JObjectTest, PathLookupNeverThrows) {
    // The rows fit a walk that stops at the first step asked of something that is no container,
    // and names the result after that step. For a.b.c.d on an empty a, b is missing, c is asked of
    // that placeholder, so the name is c and d is not reached. A dot always splits, so a key that
    // contains one cannot be found by path.
    const std::vector<PathCase> cases = {
        {R"({"a":{"b":1}})", "a.b", "1", nullptr},
        {R"({"a":5})", "a.b", nullptr, "b"},
        {R"({"a":[7,8]})", "a.1", "8", nullptr},
        {R"({"a":{}})", "a.b.c", nullptr, "c"},
        {R"({"a":{}})", "a.b.c.d", nullptr, "c"},
        {R"({"a":5})", "a.b.c", nullptr, "b"},
        {R"({"a":[7,8]})", "a.x", nullptr, "x"},
        {R"({"a":[7,8]})", "a.5", nullptr, "5"},
        {R"({"a":[7,8]})", "a.-1", nullptr, "-1"},
        {R"({"a":{"0":"zero"}})", "a.0", "zero", nullptr},
        {R"({"a":{"b":1}})", "a..b", nullptr, "b"},
        {R"({"a.b":1})", "a.b", nullptr, "b"},
        {R"({"a":[7,8]})", "a.5.x", nullptr, "x"},
        {R"({"":{"":2}})", ".", "2", nullptr},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.path);
        const JTokenPtr result = JObject::Parse(c.json)->Get(c.path);
        ASSERT_TRUE(result);
        if (c.found != nullptr) {
            EXPECT_EQ(result->ToString(), c.found);
        } else {
            EXPECT_TRUE(result->IsNone());
            EXPECT_EQ(result->Name(), c.noneName);
        }
    }
    // A plain value does not split the path, so the placeholder carries all of it.
    EXPECT_EQ(JInt(1).Get("a.b")->Name(), "a.b");
}

TEST(JObjectTest, ParseWantsAnObjectRoot) {
    // Three outcomes: valid text with another root, like empty text, gives a null pointer, while
    // broken text throws. OptParse turns failures of both sorts into the default, or into an empty
    // object when none is given.
    EXPECT_EQ(JObject::Parse("[1]"), nullptr);
    EXPECT_EQ(JObject::Parse(""), nullptr);
    EXPECT_THROW(static_cast<void>(JObject::Parse("{")), JsonException);
    EXPECT_EQ(JObject::OptParse("[1]")->Count(), 0);
    EXPECT_EQ(JObject::OptParse("{")->Count(), 0);
    const auto def = JObject::Make();
    EXPECT_EQ(JObject::OptParse("nonsense", def), def);
    EXPECT_EQ(JObject::OptParse(R"({"a":1})", def)->OptMemberInt("a", 0), 1);
    EXPECT_EQ(JToken::OptParse("{", def), def);
}

TEST(JArrayTest, IndexersAndRangeChecks) {
    const JArrayPtr array = JArray::Parse("[1,2,3]");
    EXPECT_EQ((*array)["2"]->AsInt(), 3);
    // Text indexes are read as numbers, with blanks around them ignored.
    EXPECT_EQ((*array)[" 1 "]->AsInt(), 2);
    try {
        static_cast<void>((*array)[5]);
        FAIL() << "no exception";
    } catch (const JIndexOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Index 5 out of array range! (count=3,name=\"\")");
    }
    // Text that is no number counts as a wrong type, while a number outside the array, negative
    // ones included, is a range error.
    EXPECT_THROW(static_cast<void>((*array)["x"]), JInvalidTypeException);
    EXPECT_THROW(static_cast<void>((*array)[-1]), JIndexOutOfRangeException);
    array->Set("0", nullptr);
    EXPECT_TRUE((*array)[0]->IsNull());
    EXPECT_EQ(array->OptMemberInt("1", 0), 2);
    // The Opt reader returns the default for an index that indexing would reject.
    EXPECT_EQ(array->OptMemberInt("9", -1), -1);
}

TEST(JArrayTest, ListOperations) {
    const JArrayPtr arrayOwner = JArray::Make(std::vector<std::string>{"a", "b"});
    JArray& array = *arrayOwner;
    // An empty array answers with a null pointer here, not with a placeholder token.
    EXPECT_EQ(JArray::Make()->First(), nullptr);
    EXPECT_EQ(JArray::Make()->Last(), nullptr);
    array.Add(nullptr);
    array.Insert(0, std::make_shared<JInt>(0));
    // The refused insert leaves the array as it was, as the text on the next line shows.
    EXPECT_THROW(array.Insert(9, nullptr), std::out_of_range);
    EXPECT_EQ(array.ToString(), R"([0,"a","b",null])");
    // The search compares by value: the token passed in is a new one that was never added.
    EXPECT_EQ(array.IndexOf(std::make_shared<JString>("b")), 2);
    EXPECT_TRUE(array.Contains(std::make_shared<JNull>()));
    // The array holds a JInt of 0, and a JLong of 0 is not equal to it, because the class counts
    // as well as the number.
    EXPECT_FALSE(array.Contains(std::make_shared<JLong>(0)));
    EXPECT_TRUE(array.Remove(std::make_shared<JString>("a")));
    EXPECT_FALSE(array.Remove(std::make_shared<JString>("a")));
    array.RemoveAt(0);
    EXPECT_THROW(array.RemoveAt(5), std::out_of_range);
    EXPECT_EQ(array.ToString(), R"(["b",null])");
    EXPECT_EQ(array.First()->AsString(), "b");
    EXPECT_TRUE(array.Last()->IsNull());
}

TEST(JArrayTest, ParseWantsAnArrayRoot) {
    EXPECT_EQ(JArray::Parse("{}"), nullptr);
    const auto def = JArray::Make();
    // On a wrong root the caller's own default comes back, as the same pointer.
    EXPECT_EQ(JArray::OptParse("{}", def), def);
    EXPECT_EQ(JArray::OptParse("[")->Count(), 0);
    EXPECT_EQ(JArray::OptParse("[1,[2]]")->Get("1.0")->AsInt(), 2);
}

}  // namespace
}  // namespace foundation::json
