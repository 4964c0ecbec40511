#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "foundation/json/JObject.h"
#include "framework/rpc/WsClient.h"
#include "tests/engine/net/NetTestHelpers.h"
#include "tests/support/TestEngine.h"
#include "tests/support/WebSocketTestServer.h"

namespace rpc_test {

using foundation::json::JObject;
using foundation::json::JObjectPtr;
using framework::rpc::WsClient;
using namespace std::chrono_literals;

inline JObjectPtr Json(const std::string& text) { return JObject::Parse(text); }

// A peer that answers every "Ping" with its "Pong" and nothing else.
inline testing_support::WebSocketTestServer::Responder PongingPeer() {
    return [](const std::string& frame) {
        const auto ping = Json(frame);
        if (ping->OptMemberString("T", "") != "Ping") return std::vector<std::string>{};
        return std::vector<std::string>{R"({"T":"Pong","P":)" + ping->OptMemberString("P", "") + "}"};
    };
}

// A peer that answers every frame with a "Resp" to its "ID" carrying these members.
inline testing_support::WebSocketTestServer::Responder AnsweringPeer(const std::string& members) {
    return [members](const std::string& frame) {
        return std::vector<std::string>{R"({"T":"Resp","ID":)" + std::to_string(Json(frame)->OptMemberInt("ID", 0)) + "," +
                                        members + "}"};
    };
}

// A loopback WebSocket peer and an engine on a fixed clock whose frames the tests step.
class RpcTest : public ::testing::Test {
protected:
    // Steps frames until done holds (false after the real-time limit).
    bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
        return net_test::RunUntil(done, [&] { test.StepFrames(1); }, limit);
    }
    // Clock seconds now (the client's real time in tests).
    [[nodiscard]] double Now() const { return engine::Time::realtimeSinceStartup(); }

    WsClient* MakeClient(const std::string& url) {
        WsClient* client = WsClient::Create();
        client->URL = url;
        return client;
    }
    // A client connected to the loopback peer, once the peer also has the connection open.
    WsClient* Connected(const std::string& url) {
        const int accepted = server.acceptedConnections();
        WsClient* client = MakeClient(url);
        client->Connect();
        EXPECT_TRUE(StepUntil([&] { return client->IsConnected(); })) << url;
        EXPECT_TRUE(server.WaitForAccepted(accepted + 1, 5s)) << url;
        return client;
    }
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }

    testing_support::WebSocketTestServer server;  // outlives the engine, which closes the clients
    testing_support::TestEngine test;

private:
    std::thread::id mainThread_ = std::this_thread::get_id();
};

}  // namespace rpc_test
