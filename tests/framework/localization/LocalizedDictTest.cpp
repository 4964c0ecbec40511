/*
 * Checks the table of localized texts: loading JSON files into the shared dictionary, looking keys
 * up, formatting them and handling damaged input. Tables add to LocalizedDict until UnLoad empties
 * it, so the order of loads decides which text a repeated key keeps. Lookups through LocalizedUtil
 * do not fail: they fall back to the key or to the unformatted text and log an error. Each test
 * therefore compares both the shown text and the captured log.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/localization/LString.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "tests/framework/localization/LocalizationFixture.h"
#include "tests/support/LogCapture.h"

using framework::localization::LanguageEnum;
using framework::localization::Localization;
using framework::localization::LocalizedDict;
using framework::localization::LocalizedUtil;
using framework::localization::LString;

namespace {

struct LocalizedDictTest : ::testing::Test, localization_test::LocalizationFixture {
    // Runs after the fixture's own constructor has reset the language to unkonwn, so English stays
    // current and the tables are read from "Resources/en/".
    LocalizedDictTest() { Localization::Init(LanguageEnum::en); }
};

}  // namespace

TEST_F(LocalizedDictTest, ALaterTableReplacesAnEarlierTextWithOneError) {
    // TITLE is also in the third table and ONLY is not repeated, so the three loads meet one
    // duplicate and log one error.
    Write("Resources/en/TrevokText.json", R"({"TITLE": "from Trevok", "ONLY": "kept"})");
    Write("Resources/en/ScriptText.json", R"({"OTHER": "x"})");
    Write("Resources/en/UIPrefabText.json", R"({"TITLE": "from UIPrefab"})");
    testing_support::LogCapture log;
    LString::Load_TrevokText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
    EXPECT_EQ(LocalizedUtil::T("TITLE"), "from UIPrefab");
    EXPECT_EQ(LocalizedUtil::T("ONLY"), "kept");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("发现重复的keyTITLE,将替换该key对应的值", engine::LogLevel::Error));

    LocalizedDict::UnLoad();
    // After unloading, the key itself is shown, which proves that the text is gone.
    EXPECT_EQ(LocalizedUtil::T("ONLY"), "ONLY");
}

TEST_F(LocalizedDictTest, LookupsFormatOnlyWithArgumentsAndTurnDollarsIntoLineBreaks) {
    Write("Resources/en/T.json",
          R"({"NEWLINE": "a$$$b", "ONE": "Win level {0}", "TWO": "{1} of {0}", "EMPTY": "", "BRACES": "{{{0}}}"})");
    LocalizedDict::Load("T");
    testing_support::LogCapture log;
    EXPECT_EQ(LocalizedUtil::T("NEWLINE"), "a\r\nb");
    // Without arguments the text is not formatted at all, so the placeholder stays and no error is
    // logged.
    EXPECT_EQ(LocalizedUtil::T("ONE"), "Win level {0}");
    EXPECT_EQ(LocalizedUtil::T("ONE", {15}), "Win level 15");
    // Placeholders pick by index and not by order: {1} is "stars" and {0} is 3.
    EXPECT_EQ(LocalizedUtil::T("TWO", {3, "stars"}), "stars of 3");
    // Doubled braces stand for one: "{{" gives "{", "{0}" gives 7 and "}}" gives "}".
    EXPECT_EQ(LocalizedUtil::ToLocalized("BRACES", {7}), "{7}");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // An empty text is treated like a missing one: the key is shown and an error is logged.
    EXPECT_EQ(LocalizedUtil::T("EMPTY"), "EMPTY");
    EXPECT_TRUE(log.Contains("没有找到相应的本地化字符串:EMPTY", engine::LogLevel::Error));
    EXPECT_EQ(LocalizedUtil::T("MISSING", {1}), "MISSING");
    EXPECT_TRUE(log.Contains("没有找到相应的本地化字符串:MISSING", engine::LogLevel::Error));
}

// A text whose placeholders do not fit its arguments is shown unformatted, with an error.
TEST_F(LocalizedDictTest, PlaceholdersThatDoNotFitTheArgumentsLeaveTheTextUnformatted) {
    // One argument is passed to each: TWO also asks for index 1, BAD opens a brace that is never
    // closed, and NAMED has a word where an index belongs.
    Write("Resources/en/T.json", R"({"TWO": "{0} and {1}$$$", "BAD": "50% {off", "NAMED": "{count}"})");
    LocalizedDict::Load("T");
    // The line break in TWO is still converted, so only the formatting step is given up.
    for (const auto& [key, shown] : {std::pair{"TWO", "{0} and {1}\r\n"}, std::pair{"BAD", "50% {off"},
                                     std::pair{"NAMED", "{count}"}}) {
        testing_support::LogCapture log;
        EXPECT_EQ(LocalizedUtil::T(key, {1}), shown) << key;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << key;
    }
}

// A damaged table never stops the program: what cannot be read adds nothing, a member that is
// not a text is skipped, and the rest of the table stays.
TEST_F(LocalizedDictTest, ABadTableOrMemberIsLoggedAndSkipped) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // An array and a string are valid JSON but not tables of keys. The third text is cut off after
    // its first member, and even that member must not be added.
    for (const Case& c : {Case{"[\"A\", \"B\"]", "没有找到当前语言对应的资源Bad"}, Case{"\"A\"", "没有找到当前语言对应的资源Bad"},
                          Case{"{\"A\": \"x\",", "does not parse"}, Case{"", "没有找到当前语言对应的资源Bad"}}) {
        Write("Resources/en/Bad.json", c.text);
        testing_support::LogCapture log;
        LocalizedDict::Load("Bad");
        EXPECT_TRUE(LocalizedDict::Ins().Dict.empty()) << c.text;
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error)) << c.text;
    }
    testing_support::LogCapture log;
    LocalizedDict::Load("NoSuchTable");
    EXPECT_TRUE(log.Contains("没有找到当前语言对应的资源NoSuchTable", engine::LogLevel::Error));

    // Z stands after the number and the object, so finding it shows that reading goes on past
    // skipped members.
    Write("Resources/en/Mixed.json", R"({"A": "a", "N": 12, "O": {"x": 1}, "Z": "z"})");
    LocalizedDict::Load("Mixed");
    EXPECT_EQ(LocalizedUtil::T("A"), "a");
    EXPECT_EQ(LocalizedUtil::T("Z"), "z");
    // The dictionary is asked directly, because a lookup of a missing key would return the key and
    // log an error.
    EXPECT_EQ(LocalizedDict::Ins().Dict.count("N"), 0u);
    EXPECT_EQ(LocalizedDict::Ins().Dict.count("O"), 0u);
}

TEST_F(LocalizedDictTest, NewLinesAndScriptsOfAText) {
    // "\n", "\r\n" and a lone "\r" each become one "$$$", and all of them come back as "\r\n", so
    // the round trip also unifies mixed line ends.
    EXPECT_EQ(LocalizedUtil::RecoverNewLine(LocalizedUtil::ReplaceNewLine("a\nb\r\nc\rd")), "a\r\nb\r\nc\r\nd");
    // "\r\n" counts as one break and the "\n" after it as a second, which gives six dollars and
    // not nine.
    EXPECT_EQ(LocalizedUtil::ReplaceNewLine("a\r\n\nb"), "a$$$$$$b");
    EXPECT_TRUE(LocalizedUtil::ContainChinese("Level 关卡"));
    EXPECT_FALSE(LocalizedUtil::ContainChinese("Level ぁ"));  // kana are not in the ideograph range
    EXPECT_TRUE(LocalizedUtil::ContainChineseOrEnglish("x1"));
    // Digits, punctuation and blanks belong to neither script, so a text made only of them needs
    // no translation by this check.
    EXPECT_FALSE(LocalizedUtil::ContainChineseOrEnglish("12,345.6 %!"));
}
