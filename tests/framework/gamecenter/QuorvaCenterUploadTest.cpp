/*
 * Follows event entries from their files to the service and checks what remains on disk after each
 * kind of answer. A start records an open entry, stepping the engine sends it, and the answer
 * decides whether the entries are removed, kept for another try or dropped. The same answer brings
 * the heartbeat interval and the configuration. The peers answer over real sockets while the
 * client runs on the stepped clock, so the tests wait for conditions before they check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/net/TrustStore.h"
#include "foundation/json/JObject.h"
#include "tests/framework/gamecenter/GameCenterFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TlsTestPeer.h"

namespace gamecenter_test {
namespace {

using foundation::json::JObject;
using VyPlugin::QuorvaCenter;

class QuorvaCenterUploadTest : public GameCenterTest {
protected:
    // "time" of every accepted upload.
    [[nodiscard]] std::vector<std::int64_t> UploadTimes() const {
        std::vector<std::int64_t> times;
        for (const std::string& text : peer.Uploads()) times.push_back((*JObject::OptParse(text))["time"]->OptLong(0));
        return times;
    }
    // Steps until the upload in flight has been answered.
    void StepUntilUploads(std::size_t count) {
        // The peer can count an upload before the client has handled the answer. Waiting for the
        // sending flag as well makes sure the files are up to date when a test reads them.
        StepUntil([&] { return peer.Uploads().size() >= count && !QuorvaCenter::IsSendingLog(); });
    }
};

TEST_F(QuorvaCenterUploadTest, FilesGoOldestFirstInBatchesOf50AtLeastFiveSecondsApart) {
    // 120 entries go out as 50, 50 and 20: the last batch of a file is not filled up from the next
    // one.
    WriteEventFile(Now() - 100, 120);
    WriteEventFile(Now() - 50, 3, "close");
    QuorvaCenter::Init(config);  // the open entry joins the newest file

    // The fourth upload is counted before its file is removed, so both are waited for.
    StepUntil([&] { return peer.Uploads().size() >= 4 && EventFiles().empty(); });
    const auto uploads = UploadedTypes();
    ASSERT_EQ(uploads.size(), 4u);
    EXPECT_EQ(uploads[0].size(), 50u);
    EXPECT_EQ(uploads[1].size(), 50u);
    EXPECT_EQ(uploads[2].size(), 20u);
    EXPECT_EQ(uploads[3], (std::vector<std::string>{"close", "close", "close", "open"}));
    const auto times = UploadTimes();
    for (std::size_t i = 1; i < times.size(); ++i) {
        // Times are whole seconds. The gap must be greater than the interval, and the upper bound
        // of two more seconds shows that the next batch is not held back.
        EXPECT_GT(times[i] - times[i - 1], QuorvaCenter::LOG_SEND_INTERVAL) << i;
        EXPECT_LE(times[i] - times[i - 1], QuorvaCenter::LOG_SEND_INTERVAL + 2) << i;
    }
}

TEST_F(QuorvaCenterUploadTest, AnOpenBatchCarriesTheApplicationAndAMissingAppIdBlocksIt) {
    config->appId = "";
    QuorvaCenter::Init(config);
    test.StepSeconds(2);
    EXPECT_TRUE(peer.Uploads().empty());
    EXPECT_TRUE(log.Contains("[QuorvaCenter] Report failed: AppID is null", engine::LogLevel::Error));

    // The client holds the same shared object and asks it again on a later try, so filling in the
    // id is enough and no second Init is needed.
    config->appId = "app-1";
    StepUntilUploads(1);
    const auto body = JObject::OptParse(peer.Uploads().at(0));
    EXPECT_EQ((*body)["appId"]->OptString(""), "app-1");
    EXPECT_EQ((*body)["pkgType"]->OptString(""), "desktop");
    EXPECT_EQ((*body)["pkgVersion"]->OptString(""), "110.-1");
    EXPECT_EQ((*body)["udid"]->OptString(""), "device-1");
    EXPECT_EQ((*body)["info"]->ToString(), R"({"os":"linux"})");
}

TEST_F(QuorvaCenterUploadTest, EntriesRecordedDuringAnUploadWaitInThePendingFile) {
    QuorvaCenter::Init(config);
    test.StepFrames(1);  // the first frame starts the upload of the open entry
    // The upload is still unanswered, so the login goes to a file of its own and the batch being
    // sent stays as it was.
    QuorvaCenter::SetAccount("u", "n");
    const auto pending = ReadArray(File("quorva/event/pending"));
    ASSERT_EQ(pending->Count(), 1);
    EXPECT_EQ((*(*pending)[0])["type"]->OptString(""), "login");

    StepUntilUploads(1);
    EXPECT_FALSE(std::filesystem::exists(File("quorva/event/pending")));
    // After the answer the pending login has become an event file. It can still be seen here
    // because the next upload has to wait for the send interval.
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"login"}));
    StepUntilUploads(2);
    EXPECT_EQ(UploadedTypes(), (std::vector<std::vector<std::string>>{{"open"}, {"login"}}));
}

TEST_F(QuorvaCenterUploadTest, TheServerSetsTheHeartbeatAndItsConfigurationIsPublished) {
    peer.SetHeartbeat(2);
    peer.SetConfig(R"({"InterAD":{"Over":1}})");
    std::vector<std::string> published;
    // The listener list is static and the callback refers to a local, so the listener has to be
    // removed before the test ends.
    const int listener = QuorvaCenter::OnConfigInited.Add(
        [&](const foundation::json::JObjectPtr& received) { published.push_back(received->ToString()); });
    QuorvaCenter::Init(config);
    StepUntilUploads(1);
    // Init publishes an empty object as nothing is cached yet, and the first answer then publishes
    // the received configuration.
    EXPECT_EQ(published, (std::vector<std::string>{"{}", R"({"InterAD":{"Over":1}})"}));
    EXPECT_EQ((*ReadObject("quorva/param"))["hbInterval"]->OptInt(0), 2);
    EXPECT_EQ(ReadObject("quorva/config")->ToString(), R"({"InterAD":{"Over":1}})");

    const int before = peer.AliveCount();
    // At an interval of 2 the beats fall at about 2, 4 and 6 seconds, and the extra tenth keeps
    // the third one inside.
    test.StepSeconds(6.1);
    StepUntil([&] { return peer.AliveCount() >= before + 3; });
    EXPECT_EQ(peer.AliveCount(), before + 3);
    const auto alive = peer.server().Requests().back();
    EXPECT_EQ(alive.path, "/api/report/alive");
    EXPECT_EQ(alive.inflatedBody.value_or(""), R"({"P":{"sessionId":")" + QuorvaCenter::SessionID() + R"("}})");

    peer.SetHeartbeat(0);  // a reply without an interval stops the heartbeat
    // The new interval comes with the answer to an upload, so an entry is recorded to cause one.
    QuorvaCenter::SetAccount("u", "n");
    StepUntilUploads(2);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // a heartbeat already on its way lands
    const int stopped = peer.AliveCount();
    // Long enough for three beats at the old interval.
    test.StepSeconds(6);
    EXPECT_EQ(peer.AliveCount(), stopped);
    EXPECT_EQ(QuorvaCenter::HeartbeatInterval(), 0);

    // The next process publishes the cached configuration at its start.
    published.clear();
    // Drops what is in memory but not the files, which is how a new process finds things. The
    // listener stays registered.
    QuorvaCenter::ResetProcessState();
    QuorvaCenter::Init(config);
    EXPECT_EQ(published, (std::vector<std::string>{R"({"InterAD":{"Over":1}})"}));
    QuorvaCenter::OnConfigInited.Remove(listener);
}

TEST_F(QuorvaCenterUploadTest, AServiceErrorKeepsTheBatchForALaterUpload) {
    peer.FailUploads(1, "Server busy");
    QuorvaCenter::Init(config);
    StepUntil([&] { return log.Contains("[QuorvaCenter] Report error: Server busy", engine::LogLevel::Error); });
    // The failed upload leaves the entry in its file.
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"open"}));
    // The peer lists accepted uploads only, so the first one it shows is the repeat.
    StepUntilUploads(1);
    EXPECT_EQ(UploadedTypes(), (std::vector<std::vector<std::string>>{{"open"}}));
    EXPECT_TRUE(EventFiles().empty());
}

TEST_F(QuorvaCenterUploadTest, ABatchTheServiceRejectsIsDroppedWithItsCountLogged) {
    std::filesystem::create_directories(File("quorva/event"));
    // Two of the entries are not objects, which makes the service reject the batch as a whole. The
    // valid login and the open added by Init go with them, so 4 entries are dropped.
    std::ofstream(File("quorva/event") / std::to_string(Now() - 100)) << R"([1,2,{"type":"login"}])";
    QuorvaCenter::Init(config);  // its open entry joins that file
    StepUntil([&] { return EventFiles().empty(); });
    EXPECT_TRUE(log.Contains("[QuorvaCenter] Report error: Report rejected; 4 entries dropped", engine::LogLevel::Error));

    QuorvaCenter::SetAccount("u", "n");  // later batches go on
    StepUntilUploads(1);
    EXPECT_EQ(UploadedTypes(), (std::vector<std::vector<std::string>>{{"login"}}));
}

TEST_F(QuorvaCenterUploadTest, ASilentServiceTimesOutAfter20SecondsAndUploadsGoOn) {
    testing_support::HttpTestServer silent;
    // The request is taken in but not answered.
    silent.SetReply("/api/report/upload", {.hold = true});
    QuorvaCenter::SetBaseURL(silent.Url(""));
    QuorvaCenter::Init(config);
    StepUntil([&] { return !silent.Requests().empty(); });
    ASSERT_EQ(silent.Requests().size(), 1u);

    // The limit runs on the stepped clock: nothing is logged at 19 seconds, and one more brings
    // the timeout.
    test.StepSeconds(19);
    EXPECT_FALSE(log.Contains("TimeOut"));
    test.StepSeconds(1);
    EXPECT_TRUE(log.Contains("[QuorvaCenter] Report failed: TimeOut", engine::LogLevel::Error));
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"open"}));
    // The entry was kept, so the same batch is sent again; a timeout does not block the uploads
    // that follow.
    StepUntil([&] { return silent.Requests().size() >= 2; });
    EXPECT_EQ(silent.Requests().size(), 2u);
}

TEST_F(QuorvaCenterUploadTest, TheServiceIsReachedOverHttpsWithVerification) {
    // Passes the traffic on to the plain peer's port, so the uploads can still be read from
    // `peer`.
    testing_support::TlsTestPeer tls(peer.port());
    // The authority has to be trusted before the first connection, or verification would refuse
    // the certificate.
    ASSERT_TRUE(engine::TrustStore::AddAuthority(tls.certificates().authorityPem));
    QuorvaCenter::SetBaseURL(tls.Url("https", ""));
    QuorvaCenter::Init(config);
    StepUntilUploads(1);
    EXPECT_EQ(UploadedTypes(), (std::vector<std::vector<std::string>>{{"open"}}));
    // Shows that the upload went through the TLS side and not straight to the peer.
    EXPECT_GE(tls.acceptedConnections(), 1);
}

TEST_F(QuorvaCenterUploadTest, WithoutAServiceAddressNothingIsSent) {
    QuorvaCenter::SetBaseURL("");
    QuorvaCenter::Init(config);
    // Longer than the send interval, so an upload would have been due.
    test.StepSeconds(7);
    EXPECT_TRUE(peer.server().Requests().empty());
    EXPECT_EQ(EntryTypes(), (std::vector<std::string>{"open"}));
    // A missing address just keeps the entries and logs no error, unlike a missing application id.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace gamecenter_test
