/*
 * Follows a session through start, pause, resume, account change and quit, and checks the files it
 * leaves under "quorva". The tests first clear the service address, because an upload would remove
 * the event entries they want to read. State that must exist before a start, such as older
 * preferences or a leftover file, is written before Init is called. Time moves by stepping or
 * advancing the test clock, so entry times can be compared exactly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Objects.h"
#include "engine/prefs/Prefs.h"
#include "tests/framework/gamecenter/GameCenterFixture.h"

namespace gamecenter_test {
namespace {

using VyPlugin::QuorvaCenter;

class QuorvaCenterSessionTest : public GameCenterTest {
protected:
    // Away for `seconds` between a pause and a resume of the application.
    void AwayFor(double seconds) {
        // No frame is stepped between the two calls, so the resume is the first to notice the time
        // that has passed.
        test.engine().SetApplicationPaused(true);
        test.clock().Advance(seconds);
        test.engine().SetApplicationPaused(false);
    }
    // Uploads stay off, so the event files hold every entry.
    void KeepEntries() { QuorvaCenter::SetBaseURL(""); }
};

TEST_F(QuorvaCenterSessionTest, FirstRunOpensASessionInAnEventFileNamedByTheSecond) {
    KeepEntries();
    QuorvaCenter::Init(config);

    const auto session = ReadObject("quorva/session");
    EXPECT_EQ((*session)["se"]->OptString(""), QuorvaCenter::SessionID());
    EXPECT_EQ(QuorvaCenter::SessionID().size(), 32u);
    // 32 lower-case hex digits, without dashes.
    EXPECT_EQ(QuorvaCenter::SessionID().find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ((*session)["start"]->OptLong(0), Now());
    EXPECT_EQ((*session)["last"]->OptLong(0), Now());

    const auto files = EventFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename().string(), std::to_string(Now()));
    const auto entries = ReadArray(files[0]);
    ASSERT_EQ(entries->Count(), 1);
    // Comparing the whole text also fixes the order of the fields. No "uid" appears, as no account
    // has been set yet.
    EXPECT_EQ((*entries)[0]->ToString(),
              R"({"type":"open","sid":")" + QuorvaCenter::SessionID() + R"(","time":)" + std::to_string(Now()) + "}");
    // Init also creates an engine object of this type.
    EXPECT_NE(engine::FindObjectOfType<QuorvaCenter>(), nullptr);
}

TEST_F(QuorvaCenterSessionTest, ResumeKeepsTheSessionUpTo30SecondsAwayAndRenewsItAfter) {
    KeepEntries();
    QuorvaCenter::Init(config);
    const std::string first = QuorvaCenter::SessionID();
    test.StepSeconds(6);  // the session file is written every 5 s
    const std::int64_t lastAlive = (*ReadObject("quorva/session"))["last"]->OptLong(0);

    AwayFor(20);
    EXPECT_EQ(QuorvaCenter::SessionID(), first);
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"open"}));

    test.StepSeconds(6);
    const std::int64_t secondLast = (*ReadObject("quorva/session"))["last"]->OptLong(0);
    // The session that was kept goes on being written after the resume.
    EXPECT_GT(secondLast, lastAlive);
    AwayFor(31);
    EXPECT_NE(QuorvaCenter::SessionID(), first);
    // The renewal adds to the file that is already there: open, then close and open.
    const auto entries = ReadArray(EventFiles().back());
    ASSERT_EQ(entries->Count(), 3);
    EXPECT_EQ((*(*entries)[1])["type"]->OptString(""), "close");
    EXPECT_EQ((*(*entries)[1])["sid"]->OptString(""), first);
    // The close bears the last alive time stored for the old session, not the time of the resume,
    // so the 31 seconds away do not lengthen it.
    EXPECT_EQ((*(*entries)[1])["time"]->OptLong(0), secondLast);
    EXPECT_EQ((*(*entries)[2])["type"]->OptString(""), "open");
    EXPECT_EQ((*(*entries)[2])["time"]->OptLong(0), Now());
}

TEST_F(QuorvaCenterSessionTest, AClockSetBackStartsANewSessionWithoutAClose) {
    KeepEntries();
    std::filesystem::create_directories(File("quorva"));
    // A last alive time 100 seconds ahead of the clock looks as if the clock had been set back
    // since. The + binds tighter than <<, so the sum is written.
    std::ofstream(File("quorva/session")) << R"({"se":"old","start":)" << Now() << R"(,"last":)" << Now() + 100 << "}";
    QuorvaCenter::Init(config);
    EXPECT_NE(QuorvaCenter::SessionID(), "old");
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"open"}));
}

TEST_F(QuorvaCenterSessionTest, AccountChangesRecordLoginAndRenewTheSession) {
    KeepEntries();
    QuorvaCenter::Init(config);
    QuorvaCenter::SetAccount("device-1", "none");
    // Setting the same account again records nothing, hence the single login below. The first
    // account also leaves the session as it is.
    QuorvaCenter::SetAccount("device-1", "none");
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"open", "login"}));

    const std::string first = QuorvaCenter::SessionID();
    QuorvaCenter::SetAccount("player-7", "Ann");
    // A change from one account to another ends the session, opens a new one and logs in within
    // it, in this order.
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"open", "login", "close", "open", "login"}));
    const auto entries = ReadArray(EventFiles().back());
    EXPECT_EQ((*(*entries)[2])["sid"]->OptString(""), first);
    EXPECT_EQ((*(*entries)[3])["uid"]->OptString(""), "device-1");  // the open still names the old account
    // The login already carries the new session's id and the new account.
    EXPECT_EQ((*entries)[4]->ToString(), R"({"type":"login","time":)" + std::to_string(Now()) + R"(,"sid":")" +
                                             QuorvaCenter::SessionID() + R"(","uid":"player-7","name":"Ann"})");
}

TEST_F(QuorvaCenterSessionTest, AFullFileRollsOverAndPurgesFilesOfTwoWeeksAgo) {
    KeepEntries();
    const std::int64_t twoWeeks = QuorvaCenter::LOG_KEEP_SECONDS;
    // One second past the keeping time, so this file has to go, while the next one has a minute
    // left and stays.
    WriteEventFile(Now() - twoWeeks - 1, 3);
    WriteEventFile(Now() - twoWeeks + 60, 3);
    WriteEventFile(Now() - 10, QuorvaCenter::LOG_BATCH_LIMIT - 1);
    QuorvaCenter::Init(config);  // the open entry fills the newest file to 50

    // The newest file is full, so this login starts a file named by the current second, and the
    // roll-over is also when old files are purged.
    QuorvaCenter::SetAccount("u", "n");
    const auto files = EventFiles();
    // Three files were written and one was added; the oldest is gone.
    ASSERT_EQ(files.size(), 3u);
    EXPECT_EQ(files[0].filename().string(), std::to_string(Now() - twoWeeks + 60));
    EXPECT_EQ(ReadArray(files[1])->Count(), QuorvaCenter::LOG_BATCH_LIMIT);
    EXPECT_EQ(files[2].filename().string(), std::to_string(Now()));
    EXPECT_EQ(ReadArray(files[2])->Count(), 1);
}

TEST_F(QuorvaCenterSessionTest, OlderPreferencesMoveIntoTheFiles) {
    KeepEntries();
    const std::int64_t start = Now() - 100;
    engine::Prefs::SetInt(QuorvaCenter::PREF_HB_INTERVAL, 7);
    engine::Prefs::SetString(QuorvaCenter::PREF_CONFIG, R"({"InterAD":{"Over":1}})");
    engine::Prefs::SetString(QuorvaCenter::PREF_SE_ALIVE, std::to_string(Now() - 10));
    // The value holds the session id and its start second, joined by a comma.
    engine::Prefs::SetString(QuorvaCenter::PREF_SE_NOW, "abc," + std::to_string(start));
    engine::Prefs::SetString(QuorvaCenter::PREF_SE_LOG, R"([{"type":"login"}])");

    QuorvaCenter::Init(config);
    EXPECT_EQ(QuorvaCenter::HeartbeatInterval(), 7);
    EXPECT_EQ(QuorvaCenter::Config()->ToString(), R"({"InterAD":{"Over":1}})");
    EXPECT_EQ(QuorvaCenter::SessionID(), "abc");  // 10 s away: the migrated session goes on
    // A session that goes on adds no open, so the migrated login stands alone.
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"login"}));
    // The old keys are removed once moved, so a later start does not take them over again.
    for (auto key : {QuorvaCenter::PREF_HB_INTERVAL, QuorvaCenter::PREF_CONFIG, QuorvaCenter::PREF_SE_ALIVE,
                     QuorvaCenter::PREF_SE_NOW, QuorvaCenter::PREF_SE_LOG})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(QuorvaCenterSessionTest, APendingFileLeftByAKilledProcessIsMergedAtTheNextStart) {
    KeepEntries();
    WriteEventFile(Now() - 5, 2, "open");
    // The name is not a number, so EventFiles passes this file over, and its login shows up in
    // EntryTypes only after the merge.
    std::ofstream(File("quorva/event/pending")) << R"([{"type":"login"}])";
    QuorvaCenter::Init(config);
    EXPECT_FALSE(std::filesystem::exists(File("quorva/event/pending")));
    // Two from the event file, then the pending login, then the open of this start: the merge
    // comes before anything new is recorded.
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"open", "open", "login", "open"}));
}

TEST_F(QuorvaCenterSessionTest, AWriteThatCannotFinishLeavesTheOldFile) {
    KeepEntries();
    QuorvaCenter::Init(config);
    const std::string before = ReadObject("quorva/session")->ToString();
    // A folder that holds the temporary's name makes opening it for writing fail. The session file
    // is replaced from a finished temporary, so it keeps its old content.
    std::filesystem::create_directories(File("quorva/session.tmp"));  // the temporary cannot be made
    test.StepSeconds(6);
    // Six seconds are enough for one periodic write, which would have changed "last".
    EXPECT_EQ(ReadObject("quorva/session")->ToString(), before);
    EXPECT_TRUE(log.Contains("[QuorvaCenter] cannot write", engine::LogLevel::Error));
}

TEST_F(QuorvaCenterSessionTest, PauseAndQuitStoreTheAliveTime) {
    KeepEntries();
    QuorvaCenter::Init(config);
    test.engine().SetApplicationPaused(true);
    EXPECT_EQ(engine::Prefs::GetString(QuorvaCenter::PREF_SE_ALIVE), std::to_string(Now()));
    test.engine().SetApplicationPaused(false);
    // Three seconds make the time stored at quit differ from the one stored at the pause.
    test.clock().Advance(3);
    test.engine().Shutdown();
    EXPECT_EQ(engine::Prefs::GetString(QuorvaCenter::PREF_SE_ALIVE), std::to_string(Now()));
}

TEST_F(QuorvaCenterSessionTest, TheFeedbackAddressPercentEncodesItsValues) {
    KeepEntries();
    QuorvaCenter::SetBaseURL("https://center.test");
    // Before Init there is no configuration to take values from, so just an empty uid is appended.
    EXPECT_EQ(QuorvaCenter::FeedBackURL(), "https://center.test/feedback?uid=");
    config->appId = "a&b";
    config->udid = "x y=1";
    QuorvaCenter::Init(config);
    QuorvaCenter::SetAccount("中", "n");
    // A space becomes %20 rather than +, and a character outside ASCII is encoded byte by byte
    // from its UTF-8 form.
    EXPECT_EQ(QuorvaCenter::FeedBackURL(), "https://center.test/feedback?appId=a%26b&udid=x%20y%3D1&uid=%E4%B8%AD");
    EXPECT_EQ(QuorvaCenter::CheckUpdateURL(), "https://center.test/api/update/check");
}

}  // namespace
}  // namespace gamecenter_test
