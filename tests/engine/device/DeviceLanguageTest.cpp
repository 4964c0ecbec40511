/*
 * Checks how a locale name becomes a language, and which environment variable supplies that name.
 * Tests that depend on the environment hold a LocaleEnvironment, which clears the locale
 * variables, sets the wanted ones and restores the old state when it goes out of scope. The
 * environment belongs to the whole process, so such tests must not overlap in one process.
 */
#include "engine/device/DeviceLanguage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

using engine::DeviceLanguage;
using engine::SystemLanguage;

// Sets locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const std::map<std::string, std::string>& values) {
        // All four are cleared first, so settings of the machine running the test cannot leak in.
        // The old value is copied before unsetenv, which may invalidate the pointer from getenv.
        // Other names in the given map would not be restored.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            saved_[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            unsetenv(name);
        }
        for (const auto& [name, value] : values) setenv(name.c_str(), value.c_str(), 1);
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    // An empty optional means the variable was not set, which differs from being set to an empty
    // string.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DeviceLanguageTest, LocaleNamesMapToTheirLanguage) {
    // Encoding and modifier suffixes do not matter, nor does letter case. A script outranks a
    // region: zh-Hans-HK is simplified although zh_HK is traditional. Plain zh stays generic
    // Chinese.
    const std::vector<std::pair<std::string, SystemLanguage>> cases = {
        {"en_US.UTF-8", SystemLanguage::English},
        {"en", SystemLanguage::English},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans-HK", SystemLanguage::ChineseSimplified},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh_HK", SystemLanguage::ChineseTraditional},
        {"zh_Hant", SystemLanguage::ChineseTraditional},
        {"zh", SystemLanguage::Chinese},
        {"ja_JP.eucJP", SystemLanguage::Japanese},
        {"ko_KR", SystemLanguage::Korean},
        {"pt_BR.UTF-8", SystemLanguage::Portuguese},
        {"de_DE@euro", SystemLanguage::German},
        {"FR_fr", SystemLanguage::French},
        {"vi_VN", SystemLanguage::Vietnamese},
        {"ru_RU", SystemLanguage::Russian},
        {"es_ES", SystemLanguage::Spanish},
        {"it_IT", SystemLanguage::Italian},
        {"nl_NL", SystemLanguage::Dutch},
        {"th_TH", SystemLanguage::Thai},
        {"pl_PL.UTF-8", SystemLanguage::Unknown},
        {"C", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(DeviceLanguage::FromLocaleName(name), expected) << name << " gave " << engine::ToString(DeviceLanguage::FromLocaleName(name));
}

TEST(DeviceLanguageTest, EnvironmentIsReadInTheOrderOfTheCLibrary) {
    struct Case {
        std::map<std::string, std::string> environment;
        SystemLanguage expected;
    };
    // LC_ALL beats LC_MESSAGES, which beats LANG. A LANGUAGE list is tried in turn, so
    // "pl:zh_TW:en" skips the unmapped pl and gives traditional Chinese, but with LANG set to C
    // the list is ignored.
    const std::vector<Case> cases = {
        {{{"LANG", "de_DE.UTF-8"}}, SystemLanguage::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, SystemLanguage::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}}, SystemLanguage::Japanese},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pl:zh_TW:en"}}, SystemLanguage::ChineseTraditional},
        {{{"LANG", "C"}, {"LANGUAGE", "zh_TW"}}, SystemLanguage::Unknown},
        {{}, SystemLanguage::Unknown},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Lives for one pass of the loop, so each case starts from the restored environment.
        LocaleEnvironment environment(cases[i].environment);
        EXPECT_EQ(DeviceLanguage::Current(), cases[i].expected) << "case " << i;
    }
}

TEST(DeviceLanguageTest, ReadingTheLanguageLeavesTheProcessLocaleAlone) {
    LocaleEnvironment environment(std::map<std::string, std::string>{{"LANG", "de_DE.UTF-8"}});
    // A null locale only queries. The result is copied because a later setlocale call may
    // overwrite it.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    (void)DeviceLanguage::Current();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
}

}  // namespace
