#include "screens/menu/StartLanguage.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/security/EncryptedPrefs.h"
#include "tests/support/TestEngine.h"

namespace {

using framework::localization::LanguageEnum;

// The test machine names no language the game knows (no "language.txt", an unknown locale), so
// without a usable stored setting the start language is en.
TEST(StartLanguageTest, AStoredLanguageIsUsedAsItIsAndEverythingElseNarrowsToEn) {
    testing_support::TestEngine test;
    EXPECT_EQ(screens::StartLanguage(), LanguageEnum::en);  // nothing stored
    const struct {
        std::string stored;
        LanguageEnum expected;
    } cases[] = {
        {"EN", LanguageEnum::en},  {"zht", LanguageEnum::zht},     {"fr", LanguageEnum::fr},
        {"1000", LanguageEnum::zh}, {"unkonwn", LanguageEnum::en}, {"0", LanguageEnum::en},
        {"klingon", LanguageEnum::en}, {"", LanguageEnum::en},
    };
    for (const auto& c : cases) {
        foundation::EncryptedPrefs::SetString("lang", c.stored);
        EXPECT_EQ(screens::StartLanguage(), c.expected) << c.stored;
    }
}

}  // namespace
