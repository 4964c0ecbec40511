/*
 * Checks the text tables against the keys the sources really use. The expected keys are the
 * declared LString keys plus whatever a regular expression scan of the source folders finds, so a
 * key used in code but missing from a table fails here. A TextTables object picks the language for
 * its scope, and the lookups then go through the shared LocalizedDict and LocalizedUtil, so the
 * assertions have to run while that object lives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "framework/localization/LString.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TextTables.h"

using framework::localization::LanguageEnum;
using framework::localization::LocalizedDict;
using framework::localization::LocalizedUtil;
using framework::localization::LString;

namespace {

// English has to stay first: the key test collects its reference texts in the English pass and
// compares the later languages with them.
constexpr LanguageEnum kShipped[] = {LanguageEnum::en, LanguageEnum::zh, LanguageEnum::zht};

// The placeholders of a text, as a sorted list of their numbers.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset keeps repeats, so "{0} of {0}" gives 0 twice and differs from a translation that
    // uses {0} once. Word order may differ freely between languages.
    std::multiset<std::string> found;
    static const std::regex placeholder(R"(\{(\d+)\})");
    for (std::sregex_iterator at(text.begin(), text.end(), placeholder), end; at != end; ++at) found.insert((*at)[1]);
    return found;
}

// Every text key the program's own code looks up by a literal or an LString constant.
std::set<std::string> KeysLookedUpInTheCode() {
    // Finds calls such as T("UNLOCK"). The word boundary applies to T alone, so Tip( also matches
    // at the end of a longer function name. A key put together at run time is not found.
    static const std::regex literal(R"((?:\bT|ToLocalized|Tip)\(\s*"([A-Za-z0-9_]+)\")");
    static const std::regex constant(R"(LString::([A-Za-z0-9_]+))");
    std::set<std::string> keys;
    const std::filesystem::path source(BRICKFIELD_SOURCE_DIR);
    for (const char* area : {"app", "client", "framework", "game", "screens", "ui"}) {
        // recursive_directory_iterator throws on a missing folder, so an absent area is skipped.
        if (!std::filesystem::exists(source / area)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source / area)) {
            const std::string extension = entry.path().extension().string();
            if (extension != ".cpp" && extension != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream content;
            content << in.rdbuf();
            // The regex iterators point into this string, so it needs a name and must outlive both
            // loops.
            const std::string text = content.str();
            for (const std::regex* pattern : {&literal, &constant})
                for (std::sregex_iterator at(text.begin(), text.end(), *pattern), end; at != end; ++at)
                    keys.insert((*at)[1]);
        }
    }
    // The LString:: pattern also catches members that are not keys. Another such member used in
    // the code has to be added here, or the key test will demand a text for it.
    for (const char* notAKey : {"AllKeys", "TrevokText", "ScriptText", "UIPrefabText", "Load_TrevokText",
                                "Load_ScriptText", "Load_UIPrefabText"})
        keys.erase(notAKey);
    return keys;
}

struct TextTablesTest : ::testing::Test {
    testing_support::TestEngine test;
};

}  // namespace

// Every key of LString, and every key the code looks up, has a text in each shipped language,
// with the same placeholders as the English text; no table holds a key the others lack.
TEST_F(TextTablesTest, EveryKeyTheCodeLooksUpHasATextInEnZhAndZht) {
    std::set<std::string> keys(LString::AllKeys.begin(), LString::AllKeys.end());
    EXPECT_EQ(keys.size(), LString::AllKeys.size()) << "a key is declared twice";
    const std::set<std::string> inCode = KeysLookedUpInTheCode();
    // A known key proves that the scan read the sources. With a wrong source folder the set would
    // be empty and the test would quietly check the declared keys alone.
    EXPECT_TRUE(inCode.contains("GAME_UTILS_ADDCOINS"));
    keys.insert(inCode.begin(), inCode.end());

    std::map<std::string, std::string> english;
    for (LanguageEnum language : kShipped) {
        // The capture starts before the tables are loaded, so that errors logged during loading
        // are counted.
        testing_support::LogCapture log;
        testing_support::TextTables tables(language);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << "a table of " << int(language) << " repeats a key";
        const auto& dict = LocalizedDict::Ins().Dict;
        std::set<std::string> inTables;
        for (const auto& [key, text] : dict) inTables.insert(key);
        // Set equality works both ways: a missing key and a leftover key both fail.
        EXPECT_EQ(inTables, keys) << int(language);
        for (const std::string& key : keys) {
            const auto entry = dict.find(key);
            // This must stop the test, because the next lines dereference the iterator.
            ASSERT_NE(entry, dict.end()) << key << " in " << int(language);
            EXPECT_FALSE(entry->second.empty()) << key << " in " << int(language);
            if (language == LanguageEnum::en) english[key] = entry->second;
            else EXPECT_EQ(Placeholders(entry->second), Placeholders(english[key])) << key << " in " << int(language);
        }
    }
}

TEST_F(TextTablesTest, TextsWithArgumentsInEachShippedLanguage) {
    struct Case {
        LanguageEnum language;
        const char* unlock;
        const char* credit;
    };
    for (const Case& c : {Case{LanguageEnum::en, "Win level 15 to unlock", "+20 diamonds"},
                          Case{LanguageEnum::zh, "通过第15关解锁", "获得20钻石"},
                          Case{LanguageEnum::zht, "通過第15關解鎖", "獲得20鑽石"}}) {
        testing_support::TextTables tables(c.language);
        EXPECT_EQ(LocalizedUtil::T(LString::UNLOCK, {15}), c.unlock);
        EXPECT_EQ(LocalizedUtil::T(LString::GAME_UTILS_ADDCOINS, {20}), c.credit);
    }
}

// The languages without tables of their own read the English ones.
TEST_F(TextTablesTest, OtherLanguagesFallBackToEnglish) {
    // These languages must load without an error in the log, as well as give the English text.
    for (LanguageEnum language : {LanguageEnum::fr, LanguageEnum::th, LanguageEnum::unkonwn}) {
        testing_support::LogCapture log;
        testing_support::TextTables tables(language);
        EXPECT_EQ(LocalizedUtil::T(LString::GAME_UTILS_USEDIAMOND), "Not enough diamonds");
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
}
