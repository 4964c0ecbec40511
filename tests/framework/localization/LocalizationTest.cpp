/*
 * Checks how a language is chosen, from a name, an id, "language.txt" or the device locale, and
 * what choosing it changes: folder, culture, number format and listeners. The current language is
 * static state in Localization, which the fixture sets back to unkonwn around each test. Tests of
 * the device language replace the locale variables of the process through DeviceLocale for the
 * length of a scope. SystemLang only returns a language; Init is what makes one current.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/json/NumberText.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TextArg.h"
#include "tests/framework/localization/LocalizationFixture.h"
#include "tests/support/LogCapture.h"

using framework::localization::LanguageEnum;
using framework::localization::Localization;
using framework::localization::ParseLanguage;

namespace {

// The device language read from the environment, set for one test and restored afterwards.
class DeviceLocale {
public:
    // All four variables are cleared before LANG is set, because the others take precedence over
    // LANG and a value from the machine running the tests would win.
    explicit DeviceLocale(const char* locale) {
        for (const char* name : kVariables) {
            const char* value = std::getenv(name);
            // Copied into a string because the pointer from getenv may not survive the unsetenv
            // below. An unset variable is kept as nullopt, apart from one set to "".
            saved_[Index(name)] = value ? std::optional<std::string>(value) : std::nullopt;
            unsetenv(name);
        }
        setenv("LANG", locale, 1);
    }
    // A variable that did not exist before is removed again and not left behind as an empty one.
    ~DeviceLocale() {
        for (const char* name : kVariables) {
            const auto& value = saved_[Index(name)];
            if (value) setenv(name, value->c_str(), 1);
            else unsetenv(name);
        }
    }

private:
    // The position in this list is the slot in saved_. The loop bound in Index and the size of
    // saved_ repeat its length, so a new name has to change all three.
    static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    static int Index(const char* name) {
        for (int i = 0; i < 4; ++i)
            if (std::string(kVariables[i]) == name) return i;
        return 0;
    }
    std::optional<std::string> saved_[4];
};

struct LocalizationTest : ::testing::Test, localization_test::LocalizationFixture {};

}  // namespace

TEST_F(LocalizationTest, EachLanguageHasItsFolderAndCulture) {
    testing_support::LogCapture log;
    Localization::Init(LanguageEnum::zht);
    EXPECT_TRUE(log.Contains("设置语言:zht"));
    EXPECT_EQ(Localization::CurrentPath(), "zht/");
    EXPECT_EQ(Localization::ConvertAssetPath("UI/MainBoard"), "zht/UI/MainBoard");
    EXPECT_EQ(Localization::Culture().name, "zh-TW");

    Localization::Init(LanguageEnum::unkonwn);
    // unkonwn adds no folder, so the path comes back unchanged, while the culture still falls back
    // to a real one.
    EXPECT_EQ(Localization::ConvertAssetPath("UI/MainBoard"), "UI/MainBoard");
    EXPECT_EQ(Localization::Culture().name, "en-US");
    EXPECT_EQ(Localization::CultureInfos.size(), 14u);
}

TEST_F(LocalizationTest, EveryAssignmentIsAnnouncedWithTheOldAndNewLanguage) {
    std::vector<std::pair<LanguageEnum, LanguageEnum>> changes;
    // The listener refers to the local vector. Without the removal below, the Init in the
    // fixture's destructor would call it after the vector is gone.
    const int id = Localization::AddLanguageChanged([&](LanguageEnum old, LanguageEnum newer) {
        changes.emplace_back(old, newer);
    });
    Localization::Init(LanguageEnum::fr);
    // Setting the same language again is announced too, as fr to fr. The change to en comes after
    // the removal, so two entries remain.
    Localization::Init(LanguageEnum::fr);
    Localization::RemoveLanguageChanged(id);
    Localization::Init(LanguageEnum::en);
    EXPECT_EQ(changes, (std::vector<std::pair<LanguageEnum, LanguageEnum>>{{LanguageEnum::unkonwn, LanguageEnum::fr},
                                                                          {LanguageEnum::fr, LanguageEnum::fr}}));
}

// The shown language writes 0,99 in French; the process locale and the system's own number texts
// stay as they were.
TEST_F(LocalizationTest, TheDisplayLanguageNeverChangesTheProcessLocale) {
    // A null argument only queries the locale. The text is copied because a later setlocale call
    // may overwrite the returned buffer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    Localization::Init(LanguageEnum::fr);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
    EXPECT_EQ(framework::localization::TextArg(0.99).text(), "0,99");
    // JSON needs the point whatever language is shown, so this text must not follow the display
    // culture.
    EXPECT_EQ(foundation::json::number_text::DoubleText(0.99), "0.99");
    Localization::Init(LanguageEnum::zh);
    EXPECT_EQ(framework::localization::TextArg(0.99).text(), "0.99");
}

TEST_F(LocalizationTest, LanguageNamesAndIdsParseOnlyToDefinedValues) {
    EXPECT_EQ(ParseLanguage("zht", false), LanguageEnum::zht);
    EXPECT_EQ(ParseLanguage("1001", false), LanguageEnum::zht);
    // The second argument says whether case is ignored: "EN" parses with true and fails with
    // false.
    EXPECT_EQ(ParseLanguage("EN", true), LanguageEnum::en);
    EXPECT_EQ(ParseLanguage("EN", false), std::nullopt);
    EXPECT_EQ(ParseLanguage("0", false), LanguageEnum::unkonwn);
    // Case is ignored here, so it cannot be the reason for a refusal. "1234" is a number without a
    // language, "99999999999" does not fit 32 bits, and the blank in " en" is not trimmed by the
    // parser itself.
    for (const char* bad : {"", "xx", "1234", "99999999999", " en", "zh-CN", "-"})
        EXPECT_EQ(ParseLanguage(bad, true), std::nullopt) << bad;
}

// "language.txt" wins over the device when it names a language; blanks around the name are
// ignored; anything else is logged and the device language is used.
TEST_F(LocalizationTest, LanguageTxtWinsOverTheDeviceWhenItNamesALanguage) {
    // No file content below names German, so de as a result proves that the device language was
    // used.
    DeviceLocale german("de_DE.UTF-8");
    struct Case {
        const char* file;
        LanguageEnum expected;
        bool logsError;
    };
    // A byte order mark is skipped like the blanks, and ids work as well as names. "FR" falls
    // through to the device because the file is matched with its case; an empty file counts as an
    // error too.
    for (const Case& c : {Case{"fr", LanguageEnum::fr, false}, Case{"  zht\r\n", LanguageEnum::zht, false},
                          Case{"1000", LanguageEnum::zh, false}, Case{"\xEF\xBB\xBFjp\n", LanguageEnum::jp, false},
                          Case{"French", LanguageEnum::de, true}, Case{"FR", LanguageEnum::de, true},
                          Case{"4242", LanguageEnum::de, true}, Case{"", LanguageEnum::de, true}}) {
        Write("StreamingAssets/language.txt", c.file);
        // A new capture for each case, so that the error count belongs to this content alone.
        testing_support::LogCapture log;
        EXPECT_EQ(Localization::SystemLang(), c.expected) << c.file;
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.logsError ? 1 : 0) << c.file;
    }
    Write("StreamingAssets/language.txt", "fr");
    testing_support::LogCapture log;
    (void)Localization::SystemLang();
    EXPECT_TRUE(log.Contains("使用StreamingAsset中的语言:fr => fr"));
}

TEST_F(LocalizationTest, WithoutLanguageTxtTheDeviceLanguageIsMapped) {
    struct Case {
        const char* locale;
        LanguageEnum expected;
    };
    // The region decides for Chinese, while en_GB and pt_BR map by language alone. Swedish has no
    // value of its own and gives unkonwn; the encoding suffix may be absent.
    for (const Case& c : {Case{"zh_TW.UTF-8", LanguageEnum::zht}, Case{"zh_CN.UTF-8", LanguageEnum::zh},
                          Case{"sv_SE.UTF-8", LanguageEnum::unkonwn}, Case{"ja_JP", LanguageEnum::jp},
                          Case{"en_GB", LanguageEnum::en}, Case{"pt_BR", LanguageEnum::pt}}) {
        DeviceLocale device(c.locale);
        testing_support::LogCapture log;
        // The assets folder is new for this test and holds no "language.txt", so the lookup has to
        // go on to the device.
        EXPECT_EQ(Localization::SystemLang(), c.expected) << c.locale;
        EXPECT_TRUE(log.Contains("没有找到StreamingAsset中的语言,使用系统语言:")) << c.locale;
    }
}
