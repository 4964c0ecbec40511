#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebSocketClient.h"
#include "tests/engine/net/NetTestHelpers.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TestEngine.h"
#include "tests/support/WebSocketTestServer.h"

namespace {

using engine::HttpRequest;
using engine::HttpResult;

TEST(HttpClientFrameLoopTest, FramesGoOnWhileTheServerNeverAnswers) {
    testing_support::HttpTestServer server;
    server.SetReply("/never", {.hold = true});
    engine::HttpClient client;  // outlives the engine it is registered with
    testing_support::TestEngine test;
    test.engine().AddSystem(client);

    int completedInFrame = -1;
    auto request = client.Get(server.Url("/never"), {.timeoutSeconds = 60, .onComplete = [&](const HttpRequest&) {
                                                         completedInFrame = engine::Time::frameCount();
                                                     }});
    ASSERT_TRUE(net_test::RunUntil([&] { return !server.Requests().empty(); }, [&] { test.StepFrames(1); }));
    // Two minutes of game time pass in far less real time: the real-time limit is not reached.
    test.StepSeconds(120);
    EXPECT_GE(engine::Time::frameCount(), 7200);
    EXPECT_FALSE(request->isDone());

    server.ReleaseHeld();
    const int releasedAt = engine::Time::frameCount();
    ASSERT_TRUE(net_test::RunUntil([&] { return request->isDone(); }, [&] { test.StepFrames(1); }));
    EXPECT_EQ(request->result(), HttpResult::Succeeded);
    EXPECT_GT(completedInFrame, releasedAt);
}

TEST(HttpClientFrameLoopTest, WebSocketEventsReachTheMainThreadThroughItsQueue) {
    testing_support::WebSocketTestServer server;
    server.SetGreeting({"welcome"});
    testing_support::TestEngine test;
    engine::Engine& engine = test.engine();
    std::vector<std::string> handled;  // main thread only

    engine::WebSocketClient socket({.onMessage = [&engine, &handled](const std::string& text, bool) {
        engine.PostToMainThread([&handled, text] { handled.push_back(text); });
    }});
    ASSERT_TRUE(socket.Connect(server.Url()));
    ASSERT_TRUE(net_test::RunUntil([&] { return !handled.empty(); }, [&] { test.StepFrames(1); }));
    EXPECT_EQ(handled, std::vector<std::string>{"welcome"});
    socket.Shutdown();
}

}  // namespace
