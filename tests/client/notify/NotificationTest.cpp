/*
 * Checks how a reminder's time is worked out and when reminders are handed to the host. The time
 * tests pass in a fixed current time under a fixed time zone, so their results can be written down
 * exactly. The module test uses the real clock and follows one reminder from the client's list,
 * through pause, into the host's file, and out again on resume.
 */
#include "client/notify/NotificationModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

#include "client/Client.h"
#include "client/native/desktop/DesktopFiles.h"
#include "client/native/desktop/DesktopHost.h"
#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"
#include "tests/client/native/NativeFixture.h"

namespace {

// Runs a test in a fixed time zone (eight hours east of UTC, no daylight saving).
struct ZoneGuard {
    explicit ZoneGuard(const char* zone) {
        // Copied into a string at once, because the setenv below may overwrite the text getenv
        // points to.
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again, both here and after the old value is put back.
        tzset();
    }
    ~ZoneGuard() {
        if (saved.empty())
            unsetenv("TZ");
        else
            setenv("TZ", saved.c_str(), 1);
        tzset();
    }
    std::string saved;
};

// The division drops the milliseconds, and gmtime_r fills the caller's own struct, so the result
// does not depend on the zone set by the guard.
std::tm UtcOf(std::int64_t millis) {
    const std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return utc;
}

// 2026-12-30 05:30:00 UTC, 13:30 in the fixed zone.
const auto kNow = std::chrono::system_clock::from_time_t(1798608600);

}  // namespace

TEST(NotificationTimeTest, LocalWallTimesBecomeUtcMilliseconds) {
    ZoneGuard zone("Asia/Shanghai");
    NotificationTime evening;
    evening.Hour = 20;
    // ToTimeMillis writes the fields it fills in back to the object, so the checks on Minute and
    // Second must come after this call.
    const std::tm utc = UtcOf(evening.ToTimeMillis(kNow));
    EXPECT_EQ(utc.tm_hour, 12);  // 20:00 local is 12:00 UTC
    EXPECT_EQ(utc.tm_min, 0);
    EXPECT_EQ(utc.tm_mday, 30);
    EXPECT_EQ(evening.Minute, 0);  // the unset fields are filled in
    EXPECT_EQ(evening.Second, 0);

    NotificationTime morning;  // earlier today: stays today
    morning.Hour = 7;
    morning.Minute = 15;
    // Taking 13 h 30 min from now gives local midnight, and 7 h 15 min are added to that. The
    // result lies 6 h 15 min in the past and is not moved to tomorrow.
    EXPECT_EQ(morning.ToTimeMillis(kNow), (1798608600 - 13 * 3600 - 30 * 60 + 7 * 3600 + 15 * 60) * 1000LL);

    NotificationTime unset;  // the current hour
    EXPECT_EQ(UtcOf(unset.ToTimeMillis(kNow)).tm_hour, 5);
    EXPECT_EQ(unset.Hour, 13);

    NotificationTime later;
    // A delay counts from the given current time and overrides the clock fields.
    later.AddSecond = 3600;
    later.Hour = 3;  // ignored
    EXPECT_EQ(later.ToTimeMillis(kNow), (1798608600 + 3600) * 1000LL);
}

TEST(NotificationModuleTest, PauseHandsTheRemindersToTheHostAndResumeClearsThem) {
    NativeFixture fixture;
    fixture.StartClient();
    auto info = std::make_shared<NotificationInfo>();
    info->Title = "每日奖励";
    info->Message = "Your diamonds are waiting";
    info->Time.AddSecond = 60;
    fixture.client->Notification->AddRepeat(info);
    fixture.client->OnApplicationPause(true);  // before the start-up has finished: nothing
    // Counts one name instead of expecting an empty list, since the start-up calls the host
    // itself.
    EXPECT_EQ(std::count(DesktopHost::Instance().calls().begin(), DesktopHost::Instance().calls().end(),
                         "localNotification"),
              0);
    fixture.test.StepFrames(3);
    ASSERT_TRUE(Client::IsInited());
    const auto file = fixture.test.dataPath() / "host" / "notifications.json";

    // Emptied so that the next pause finds no reminders, whatever was listed before or during the
    // start-up.
    fixture.client->Notification->RepeatDayMessage.clear();
    DesktopHost::Instance().StartRecordingCalls();
    fixture.client->OnApplicationPause(true);  // nothing listed: nothing sent
    EXPECT_TRUE(DesktopHost::Instance().calls().empty());

    fixture.client->Notification->AddRepeat(info);
    fixture.client->Notification->AddRepeat(info);  // the same reminder once
    fixture.client->OnApplicationPause(true);
    const auto pending = (*desktop_files::ReadObject(file))["pending"]->OptArray();
    ASSERT_TRUE(pending);
    ASSERT_EQ(pending->Count(), 1);
    const auto entry = (*pending)[0];
    EXPECT_EQ(entry->OptMemberString("title", ""), "每日奖励");
    EXPECT_TRUE(entry->OptMemberBool("repeatDaily", false));
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The reminder's time was taken a little before this clock reading, so the two may differ by
    // up to five seconds around the expected minute.
    EXPECT_NEAR(static_cast<double>(entry->OptMemberLong("time", 0)), static_cast<double>(now + 60000), 5000.0);

    fixture.client->OnApplicationPause(false);
    // Resuming leaves the "pending" array in the file but takes its entries out.
    EXPECT_EQ((*desktop_files::ReadObject(file))["pending"]->OptArray()->Count(), 0);
    EXPECT_EQ(DesktopHost::Instance().calls().back(), "cleanNotification");
}
