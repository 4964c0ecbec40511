/*
 * Checks the daily sign-in series: which day comes next, when a gap breaks it, what a sign-in
 * credits and when the dialog opens by itself. The series lives in two encrypted prefs,
 * LastSignTime and SignDayNum, which tests either build up by signing in or write directly before
 * MakeSeries. SetNow moves the engine's clock, mostly to wall-clock times computed by Local, and
 * both rest on the Berlin time zone, so days of 23 and 25 hours can occur. Each test makes its
 * series before it opens the dialog.
 */
#include "screens/signin/DailySign.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "client/iap/IAPModule.h"
#include "client/native/desktop/DesktopHost.h"
#include "engine/core/Objects.h"
#include "engine/prefs/Prefs.h"
#include "foundation/security/EncryptedPrefs.h"
#include "game/run/Utils.h"
#include "screens/signin/DailySignDialog.h"
#include "screens/signin/DailySignTemplate.h"
#include "tests/client/HostAnalytics.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/ui/support/Screenshot.h"

namespace {

using Game::Utils;

// Indexed by the day less one: day 1 gives 20 and day 7 gives 200.
constexpr int kRewards[] = {20, 30, 50, 60, 80, 100, 200};  // the shipped "Config"

// Unix seconds of a wall-clock time in the test's time zone.
std::int64_t Local(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so February 2027 becomes 127 and 1.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // With -1 mktime works out for itself whether summer time applies on that date. A fixed 0
    // would put summer times an hour off.
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

// The local time zone of a city with daylight-saving time, for the test's lifetime.
struct BerlinTime {
    BerlinTime() {
        const char* before = std::getenv("TZ");
        // The value is copied, because the setenv call below may invalidate the pointer that
        // getenv returned.
        if (before) saved = before;
        setenv("TZ", "Europe/Berlin", 1);
        // Makes the C library's time functions take up the changed variable.
        tzset();
    }
    ~BerlinTime() {
        // A variable that was not set before is removed again, since an empty TZ is not the same
        // as none.
        if (saved) setenv("TZ", saved->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Stays without a value when TZ was not set.
    std::optional<std::string> saved;
};

struct DailySignTest : ::testing::Test {
    // Members are destroyed in reverse order, so the engine is also gone before the old zone comes
    // back.
    BerlinTime zone;  // before the engine: its clock's days are Berlin's
    screens_test::ScreensFixture screens;

    void SetUp() override {
        // Written before Start, so that the client finds it while starting.
        engine::Prefs::SetInt(Utils::FIRST_PLAYE, 1);
        screens.Start();
        RegisterDailySignTemplate();
    }
    // Moves the fixed clock forward to a Unix time.
    void SetNow(std::int64_t unix) {
        // Advance takes a difference, so the target less the current time is passed. It is
        // negative where a test goes back, as the daylight-saving cases do from March 2028 to
        // November 2027.
        screens.test.clock().Advance(static_cast<double>(unix) - engine::Time::UnixSeconds());
        screens.test.StepFrames(1);
    }
    DailySign* MakeSeries() {
        auto* sign = engine::SceneObject::Create("DailySign")->AddComponent<DailySign>();
        screens.test.StepFrames(1);
        return sign;
    }
    // Returns null when the dialog declines to open, as it does for a player before the first
    // play.
    DailySignDialog* Open() {
        DailySignDialog::Show();
        screens.test.StepFrames(2);
        return DailySignDialog::Ins();
    }
    void Close() {
        screens.layer->Back(true);
        screens.test.StepFrames(2);
    }
    // The days ticked in the open dialog, as "1111000".
    static std::string Ticks(const DailySignDialog& dialog) {
        std::string ticks;
        for (const auto& day : dialog.days) ticks += day->tick->sceneObject()->activeSelf() ? '1' : '0';
        return ticks;
    }
    static bool ButtonsShown(const DailySignDialog& dialog) { return dialog.buttons->activeSelf(); }
};

TEST_F(DailySignTest, SevenDaysInARowThenTheSeriesStartsAgainTheNextDay) {
    SetNow(Local(2027, 2, 1, 9, 0));
    DailySign* sign = MakeSeries();
    screens.test.StepSeconds(1.2);  // opens by itself a second after start-up
    ASSERT_NE(DailySignDialog::Ins(), nullptr);
    Close();
    int credited = 0;
    for (int day = 1; day <= 7; ++day) {
        // Day 3 is signed at 23:59 and the others at 8:59, so the gaps include one of 39 hours,
        // from day 2 to 3, and one of 9 hours, from day 3 to 4. Both must continue the series,
        // which shows that calendar days count and not spans of 24 hours.
        SetNow(Local(2027, 2, day, day == 3 ? 23 : 8, 59));
        DailySignDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr) << day;
        // Before the sign-in of day 3, for instance, two days are ticked and five are open:
        // "1100000".
        EXPECT_EQ(Ticks(*dialog), std::string(day - 1, '1') + std::string(8 - day, '0')) << day;
        EXPECT_EQ(dialog->todayAmount(), kRewards[day - 1]);
        screens.Click(dialog->signBtn.Get());
        credited += kRewards[day - 1];
        EXPECT_EQ(Utils::GetDiamonds(), credited) << day;
        EXPECT_EQ(sign->DayNum(), day);
        dialog->signBtn->Press();  // today is signed: nothing more
        dialog->SignClick(true);
        EXPECT_EQ(Utils::GetDiamonds(), credited) << day;
        Close();
    }
    DailySignDialog* sameDay = Open();
    EXPECT_EQ(Ticks(*sameDay), "1111111");
    EXPECT_FALSE(ButtonsShown(*sameDay));
    Close();

    // One minute past midnight is enough for the new series, although the last sign-in was only
    // about 15 hours ago.
    SetNow(Local(2027, 2, 8, 0, 1));
    DailySignDialog* nextDay = Open();
    EXPECT_EQ(Ticks(*nextDay), "0000000");
    EXPECT_TRUE(ButtonsShown(*nextDay));
    EXPECT_EQ(nextDay->todayAmount(), kRewards[0]);
    // Both stored values reached the prefs file with the sign-in.
    engine::Prefs::Open(screens.test.dataPath() / "prefs.txt");
    // The default of -1 tells a missing value from a stored 0.
    EXPECT_EQ(foundation::EncryptedPrefs::GetInt("SignDayNum", -1), 0);
    EXPECT_EQ(foundation::EncryptedPrefs::GetLong("LastSignTime", 0), Local(2027, 2, 7, 8, 59));
}

TEST_F(DailySignTest, AMissedDayStartsAgainAtDayOne) {
    SetNow(Local(2027, 3, 1, 23, 59));
    DailySign* sign = MakeSeries();
    Open()->signBtn->Press();
    EXPECT_FALSE(engine::Prefs::IsDirty()) << "the sign-in reached the prefs file at once";
    Close();
    SetNow(Local(2027, 3, 2, 20, 0));
    Open()->signBtn->Press();
    Close();
    EXPECT_EQ(sign->DayNum(), 2);
    // Only 28 hours after the last sign-in, yet the series breaks, because a whole calendar day
    // lies between the two.
    SetNow(Local(2027, 3, 4, 0, 0));  // the 3rd was missed
    EXPECT_EQ(sign->Status(), DailyStatus::Break);
    DailySignDialog* dialog = Open();
    EXPECT_EQ(sign->DayNum(), 0);
    EXPECT_EQ(Ticks(*dialog), "0000000");
    EXPECT_EQ(dialog->todayAmount(), kRewards[0]);
}

// A day of 25 hours (the clocks go back) or of 23 hours is still one day of the series; a day
// missed around the change still breaks it.
TEST_F(DailySignTest, ADaylightSavingChangeDoesNotBreakTheSeries) {
    struct Case {
        std::int64_t signedAt, opened;
        bool continues;
    };
    // The first gap lasts 47.5 hours with the extra hour and the second 45.5 hours with one hour
    // less; both join neighbouring dates and continue. The third lasts just 25 hours and 2 minutes
    // but skips the 31st, so it breaks.
    for (const Case c : {Case{Local(2027, 10, 31, 0, 30), Local(2027, 11, 1, 23, 0), true},
                         Case{Local(2028, 3, 26, 0, 30), Local(2028, 3, 27, 23, 0), true},
                         Case{Local(2027, 10, 30, 23, 59), Local(2027, 11, 1, 0, 1), false}}) {
        foundation::EncryptedPrefs::SetLong("LastSignTime", c.signedAt);
        foundation::EncryptedPrefs::SetInt("SignDayNum", 3);
        SetNow(c.opened);
        DailySign* sign = MakeSeries();
        EXPECT_EQ(sign->Status(), c.continues ? DailyStatus::CanGet : DailyStatus::Break) << c.signedAt;
        DailySignDialog* dialog = Open();
        EXPECT_EQ(Ticks(*dialog), c.continues ? "1110000" : "0000000") << c.signedAt;
        // With three days signed, the fourth is next and pays 60; a broken series pays the 20 of
        // day one.
        EXPECT_EQ(dialog->todayAmount(), kRewards[c.continues ? 3 : 0]) << c.signedAt;
        Close();
        // The series is removed, and a frame stepped, so that the next case does not run beside
        // the one made for this case.
        engine::Destroy(sign->sceneObject());
        screens.test.StepFrames(1);
    }
}

TEST_F(DailySignTest, AClockSetBackBeforeTheLastSignInCountsTodayAsSigned) {
    SetNow(Local(2027, 5, 10, 12, 0));
    // The last sign-in lies four days ahead of the clock. Such a time counts as already signed and
    // not as a break, so turning the clock back earns no further reward and does not lose the two
    // days reached.
    foundation::EncryptedPrefs::SetLong("LastSignTime", Local(2027, 5, 14, 9, 0));
    foundation::EncryptedPrefs::SetInt("SignDayNum", 2);
    DailySign* sign = MakeSeries();
    // Longer than the second after which the dialog would have opened by itself.
    screens.test.StepSeconds(1.5);
    EXPECT_EQ(DailySignDialog::Ins(), nullptr);  // not opened by itself
    EXPECT_EQ(sign->Status(), DailyStatus::AlreadyGet);
    DailySignDialog* dialog = Open();
    EXPECT_FALSE(ButtonsShown(*dialog));
    dialog->SignClick(true);
    EXPECT_EQ(Utils::GetDiamonds(), 0);
    EXPECT_EQ(sign->DayNum(), 2);
}

TEST_F(DailySignTest, TheVideoDoublesTodayOnlyWhileTheDialogIsOpen) {
    SetNow(Local(2027, 6, 1, 10, 0));
    DailySign* sign = MakeSeries();
    DesktopHost::Instance().Script("showVideoAds", {.reply = R"({"Status":true})"});
    Open()->adBtn->Press();
    screens.StepUntil([&] { return sign->DayNum() == 1; });
    // The video pays 40 in place of 20, and it records its own event without the one for a normal
    // sign-in.
    EXPECT_EQ(Utils::GetDiamonds(), 2 * kRewards[0]);
    const auto events = client_test::HostAnalytics();
    EXPECT_EQ(std::count(events.begin(), events.end(), "签到界面|视频双倍=1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "签到界面|正常签到=1"), 0);
    Close();

    SetNow(Local(2027, 6, 2, 10, 0));
    DesktopHost::Instance().Script("showVideoAds", {.delaySeconds = 0.3f, .reply = R"({"Status":true})"});
    Open()->adBtn->Press();
    Close();  // before the video has ended
    // The condition is never true, so this steps frames for the full 800 ms. That is well past the
    // 0.3 seconds of the scripted delay, so the late answer has had its chance to do harm.
    screens.test.StepUntil([] { return false; }, std::chrono::milliseconds(800));
    EXPECT_EQ(sign->DayNum(), 1);
    EXPECT_EQ(Utils::GetDiamonds(), 2 * kRewards[0]);
}

TEST_F(DailySignTest, WithoutTheRewardAssetSignInsGiveNothingAndNothingBreaks) {
    testing_support::TempDir empty;
    const auto assets = engine::Resources::AssetsRoot();
    // The empty folder is in place only while the series is made, which is when "Config" is looked
    // for. The real root returns before the dialog opens, so that the missing text is the only
    // thing this test takes away.
    engine::Resources::SetAssetsRoot(empty.Path());
    testing_support::LogCapture log;
    DailySign* sign = MakeSeries();
    engine::Resources::SetAssetsRoot(assets);
    EXPECT_TRUE(log.Contains("the text asset \"Config\" is missing", engine::LogLevel::Error));
    DailySignDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->todayAmount(), 0);
    dialog->signBtn->Press();
    // The day still counts as signed; just its amount is 0.
    EXPECT_EQ(sign->DayNum(), 1);
    EXPECT_EQ(Utils::GetDiamonds(), 0);
}

TEST_F(DailySignTest, APlayerBeforeTheFirstPlayNeverSeesTheDialog) {
    // Cleared after the start but before the series is made, so neither the opening by itself nor
    // an explicit Show may bring up the dialog.
    screens.client->IAP->isPassFirstPlayer = false;
    MakeSeries();
    screens.test.StepSeconds(1.5);
    EXPECT_EQ(DailySignDialog::Ins(), nullptr);
    EXPECT_EQ(Open(), nullptr);
}

TEST_F(DailySignTest, ScreenshotAndClose) {
    SetNow(Local(2027, 7, 3, 10, 0));
    // Signed the day before with two days reached, so the picture shows a series under way, with
    // the third day open.
    foundation::EncryptedPrefs::SetLong("LastSignTime", Local(2027, 7, 2, 10, 0));
    foundation::EncryptedPrefs::SetInt("SignDayNum", 2);
    MakeSeries();
    ASSERT_NE(Open(), nullptr);
    screens.test.StepFrames(3);
    const auto shot = ui_test::Screenshot(*screens.render, "daily-sign.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 540);

    // Its close button is one back step, which hides the banner it showed.
    DesktopHost::Instance().StartRecordingCalls();
    engine::Transform* close = DailySignDialog::Ins()->transform()->Find("dialogBG/CloseBtn");
    ASSERT_NE(close, nullptr);
    screens.Click(close->sceneObject()->GetComponent<engine::Button>());
    EXPECT_EQ(DailySignDialog::Ins(), nullptr);
    const auto& calls = DesktopHost::Instance().calls();
    // Recording began after the dialog was open, so this call can only come from closing it.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "hideBannerAds"), calls.end());
}

}  // namespace
