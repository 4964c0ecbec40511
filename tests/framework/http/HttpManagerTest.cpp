/*
 * Sends requests through HttpManager to a loopback server while a test engine is stepped by hand,
 * and checks what the callbacks report. A typical test sets a canned reply, starts a request with
 * the callbacks of a Report, steps frames until a completion has been counted, then compares the
 * recorded error, body and order of events. The manager is one shared instance behind static
 * calls, so a setting changed through ins() applies to the requests that follow. Callbacks write
 * into the Report of the test, which therefore has to outlive its request.
 */
#include "framework/http/HttpManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/TrustStore.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TlsTestPeer.h"

namespace {

using framework::HttpManager;
using testing_support::HttpTestReply;

// What one request reported, in order: "done:<error or none>" and "progress:<fraction>".
struct Report {
    // Both callbacks append to this one list, so the order between completion and progress can be
    // checked, which separate counters could not show.
    std::vector<std::string> events;
    std::optional<std::string> error;
    std::string body;
    engine::HttpResult result = engine::HttpResult::Pending;
    int doneCount = 0;

    // The callback captures this, so the Report must neither move nor die before the request has
    // reported. A second completion would overwrite error and body but still show up as doneCount
    // 2.
    framework::OnHttpResponse Done() {
        return [this](const std::optional<std::string>& e, const engine::HttpRequest& www) {
            ++doneCount;
            error = e;
            body = www.text();
            result = www.result();
            events.push_back("done:" + e.value_or("none"));
        };
    }
    // std::to_string writes six decimals, so 1.0f is recorded as "progress:1.000000"; expected
    // texts are built with the same call to match.
    framework::OnProgress Progress() {
        return [this](float p) { events.push_back("progress:" + std::to_string(p)); };
    }
};

class HttpManagerTest : public ::testing::Test {
protected:
    // Steps frames (with short real pauses for the loopback peer) until done or 5 s have passed.
    void StepUntil(const std::function<bool()>& done) {
        // The limit is real time, so a request that never ends cannot hang the run. Reaching it is
        // not reported here: callers assert their condition again afterwards.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            test.StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Declared before the engine and so destroyed after it: the engine shuts down while the server
    // still exists.
    testing_support::HttpTestServer server;
    testing_support::TestEngine test;
};

TEST_F(HttpManagerTest, SuccessReportsNoErrorThenTheFinalProgressOnce) {
    server.SetReply("/a", {.body = "hello"});
    Report report;
    HttpManager::SimpleGet(server.Url("/a"), report.Done(), report.Progress());
    StepUntil([&] { return report.doneCount > 0; });

    ASSERT_EQ(report.doneCount, 1);
    EXPECT_EQ(report.error, std::nullopt);
    EXPECT_EQ(report.body, "hello");
    // The completion comes first, then the progress of the finished request, once.
    ASSERT_GE(report.events.size(), 2u);
    // Any number of progress events may come earlier, so only the last two entries are compared.
    // The size check above keeps the unsigned size() - 2 from wrapping.
    EXPECT_EQ(report.events[report.events.size() - 2], "done:none");
    EXPECT_EQ(report.events.back(), "progress:" + std::to_string(1.0f));
    test.StepFrames(3);
    EXPECT_EQ(report.events.back(), "progress:" + std::to_string(1.0f));
    EXPECT_EQ(HttpManager::ins()->pendingCount(), 0u);
}

TEST_F(HttpManagerTest, FormPostArrivesAndAnErrorStatusGivesItsText) {
    server.SetReply("/form", {.status = 403, .body = "no"});
    Report report;
    // The space and the "&" would damage a form sent without escaping: a raw "pass=x&y" reads as
    // pass "x" plus a second field "y".
    HttpManager::SimplePost(server.Url("/form"), {{"user", "a b"}, {"pass", "x&y"}}, report.Done());
    StepUntil([&] { return report.doneCount > 0; });

    ASSERT_EQ(report.doneCount, 1);
    ASSERT_TRUE(report.error.has_value());
    EXPECT_FALSE(report.error->empty());
    // An HTTP error status must stay distinguishable from a time-out by its text.
    EXPECT_NE(*report.error, HttpManager::TIMEOUT_ERROR);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].FormValue("user"), "a b");
    EXPECT_EQ(requests[0].FormValue("pass"), "x&y");
}

TEST_F(HttpManagerTest, ADeadPeerGivesTheTransportsErrorText) {
    std::string deadUrl;
    {
        // This server lives only to give out a URL; it is destroyed at the end of the block, so
        // the request below finds nobody at that port.
        testing_support::HttpTestServer gone;
        deadUrl = gone.Url("/x");
    }
    Report report;
    // A time-out of 0 switches off the manager's own limit, so the error has to come from the
    // transport.
    HttpManager::Get(deadUrl, report.Done(), nullptr, 0);
    StepUntil([&] { return report.doneCount > 0; });
    ASSERT_EQ(report.doneCount, 1);
    ASSERT_TRUE(report.error.has_value());
    EXPECT_FALSE(report.error->empty());
    EXPECT_NE(*report.error, HttpManager::TIMEOUT_ERROR);
}

TEST_F(HttpManagerTest, TimeOutRunsOnRealTimeIsReportedOnceAndAbortsTheRequest) {
    // A held reply is kept back until ReleaseHeld, so both requests stay open while the clock is
    // moved.
    server.SetReply("/slow", {.body = "late", .hold = true});
    engine::Time::SetTimeScale(0);  // a pause dialog does not stop the time-out
    Report post;
    Report forever;
    // Read before the requests are made, so the 20 s window below is measured from their start and
    // not from the end of the wait.
    const double madeAt = test.clock().Now();
    HttpManager::SimplePost(server.Url("/slow"), {{"k", "v"}}, post.Done());
    HttpManager::Get(server.Url("/slow"), forever.Done(), nullptr, 0);
    // Both requests must have reached the server before the clock jumps, so that the time-out hits
    // one that is really under way.
    StepUntil([&] { return server.Requests().size() == 2; });
    ASSERT_EQ(server.Requests().size(), 2u);

    // Steps only what is left: if the wait above used 0.3 s, 19.6 s are stepped. The post must be
    // open at 19.9 s and ended at 20.1 s.
    test.StepSeconds(madeAt + 19.9 - test.clock().Now());
    EXPECT_EQ(post.doneCount, 0);
    test.StepSeconds(0.2);
    EXPECT_EQ(post.doneCount, 1);
    EXPECT_EQ(post.error, std::string("TimeOut"));
    EXPECT_EQ(post.result, engine::HttpResult::Cancelled);  // aborted, not left running

    // The aborted request reports nothing more when its reply comes; the one without a time-out
    // is still waiting and then gets its reply.
    server.ReleaseHeld();
    StepUntil([&] { return forever.doneCount > 0; });
    test.StepFrames(10);
    EXPECT_EQ(post.doneCount, 1);
    EXPECT_EQ(forever.doneCount, 1);
    EXPECT_EQ(forever.error, std::nullopt);
    EXPECT_EQ(forever.body, "late");
    engine::Time::SetTimeScale(1);
}

TEST_F(HttpManagerTest, ARequestWithoutTimeOutStillEndsWhenNothingMoves) {
    server.SetReply("/stalled", {.hold = true});
    // Lowered to 1 s so that a stalled request ends well inside the 5 s of StepUntil.
    HttpManager::ins()->stallTimeoutSeconds = 1;
    // Zero and a negative value both mean no time-out.
    for (float timeOut : {0.0f, -1.0f}) {
        Report report;
        HttpManager::Get(server.Url("/stalled"), report.Done(), nullptr, timeOut);
        StepUntil([&] { return report.doneCount > 0; });
        ASSERT_EQ(report.doneCount, 1) << timeOut;
        ASSERT_TRUE(report.error.has_value());
        EXPECT_FALSE(report.error->empty());
        EXPECT_NE(*report.error, HttpManager::TIMEOUT_ERROR);  // the transport's own error text
    }
}

TEST_F(HttpManagerTest, HttpsVerifiesThePeerAndRefusesAWrongName) {
    server.SetReply("/secure", {.body = "sealed"});
    testing_support::TlsTestPeer peer(server.port());
    testing_support::TlsTestPeer wrongName(server.port(), {"other.test"});
    // Both authorities are accepted, so an unknown issuer cannot be why the second request fails;
    // what is left is the name mismatch.
    ASSERT_TRUE(engine::TrustStore::AddAuthority(peer.certificates().authorityPem));
    ASSERT_TRUE(engine::TrustStore::AddAuthority(wrongName.certificates().authorityPem));

    Report good;
    Report bad;
    HttpManager::SimplePost(peer.Url("https", "/secure"), {{"a", "1"}}, good.Done());
    HttpManager::SimpleGet(wrongName.Url("https", "/secure"), bad.Done());
    StepUntil([&] { return good.doneCount > 0 && bad.doneCount > 0; });

    ASSERT_EQ(good.doneCount, 1);
    EXPECT_EQ(good.error, std::nullopt);
    EXPECT_EQ(good.body, "sealed");
    ASSERT_EQ(bad.doneCount, 1);
    ASSERT_TRUE(bad.error.has_value());
    EXPECT_NE(*bad.error, HttpManager::TIMEOUT_ERROR);
}

TEST_F(HttpManagerTest, RequestsWithoutCallbacksAreAllowedAndTheManagerIsKept) {
    server.SetReply("/a", {.body = "x"});
    HttpManager* manager = HttpManager::ins();
    EXPECT_EQ(manager->sceneObject()->name(), "HttpManager(Auto)");
    HttpManager::SimpleGet(server.Url("/a"), nullptr);
    // With no callback to count, an empty pending list is the sign that the request has ended.
    StepUntil([&] { return manager->pendingCount() == 0; });
    EXPECT_EQ(manager->pendingCount(), 0u);
    EXPECT_EQ(HttpManager::ins(), manager);
}

}  // namespace
