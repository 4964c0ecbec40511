/*
 * Steps a WebSocket RPC client through opening, silence, loss, reconnecting, TLS and disabling,
 * against a loopback server. Each test makes its client with MakeClient or Connected, hangs
 * callbacks on it that write to local variables, and steps the engine until those variables
 * change. Two clocks are in play: intervals are measured with Now(), while the limits given to
 * StepUntil are counted apart from it, which is how a wait of 30 seconds is expected to end within
 * a limit of 20s.
 */
#include <gtest/gtest.h>

#include "engine/net/TrustStore.h"
#include "tests/framework/rpc/RpcTestFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TlsTestPeer.h"

namespace {

using framework::rpc::RPCResp;
using rpc_test::RpcTest;
using rpc_test::WsClient;
using testing_support::LogCapture;
using namespace std::chrono_literals;

using WsClientLinkTest = RpcTest;

// An address where no peer is expected to listen, so that connecting fails.
std::string UnusedAddress() { return "ws://127.0.0.1:" + std::to_string(net_test::UnusedLoopbackPort()) + "/"; }

TEST_F(WsClientLinkTest, ARequestWithoutAReplyTimesOutAfterThirtySeconds) {
    // Pongs keep the link alive; requests are never answered.
    server.SetResponder(rpc_test::PongingPeer());
    WsClient* client = Connected(server.Url());
    // The pings draw the pongs. Without them the link itself would count as silent and drop after
    // 30 seconds, as in the next test, and hide the request's own time-out.
    client->AutoPing = true;
    std::optional<RPCResp> reply;
    double failedAt = 0;
    client->Req("Shop.Buy", nullptr, [&](const RPCResp& resp) {
        reply = resp;
        failedAt = Now();
    });
    const double sentAt = Now();
    ASSERT_TRUE(StepUntil([&] { return reply.has_value(); }, 20s));
    EXPECT_EQ(reply->Error, WsClient::ERR_TIMEOUT);
    EXPECT_TRUE(reply->IsNetErr);
    EXPECT_NEAR(failedAt - sentAt, 30.0, 0.1);
    // The time-out fails the request but leaves the link open.
    EXPECT_TRUE(client->IsConnected());
}

TEST_F(WsClientLinkTest, ALinkThatStaysSilentIsDroppedAfterThirtySeconds) {
    LogCapture log;
    WsClient* client = Connected(server.Url());
    const double openedAt = Now();
    // Zero means not closed yet; the wait below ends on the first other value.
    double closedAt = 0;
    client->OnClosed.Add([&] { closedAt = Now(); });
    ASSERT_TRUE(StepUntil([&] { return closedAt > 0; }, 20s));
    EXPECT_NEAR(closedAt - openedAt, 30.0, 0.1);
    EXPECT_TRUE(log.Contains("[WS] 心跳超时，连接断开", engine::LogLevel::Error));
    EXPECT_TRUE(server.WaitForNoOpenConnections(5s));
}

TEST_F(WsClientLinkTest, RequestsMadeWhileTheLinkIsNotOpenWaitForIt) {
    server.SetResponder(rpc_test::AnsweringPeer(R"("P":1)"));
    WsClient* client = MakeClient(server.Url());
    // Both callbacks write to one list, so it shows the order of the replies as well as their
    // results.
    std::vector<std::string> replies;
    // The first request starts the connection; both wait for it to open.
    client->Req("Shop.Buy", nullptr, [&](const RPCResp& resp) { replies.push_back("buy " + resp.Error.value_or("ok")); });
    client->ReqNow("Shop.Look", nullptr, [&](const RPCResp& resp) { replies.push_back("look " + resp.Error.value_or("ok")); });
    EXPECT_FALSE(client->IsConnected());
    ASSERT_TRUE(StepUntil([&] { return replies.size() == 2; }));
    // ReqNow goes ahead of the Req that was made before it, so "look" is answered first.
    EXPECT_EQ(replies, (std::vector<std::string>{"look ok", "buy ok"}));
}

TEST_F(WsClientLinkTest, ARequestForAPeerThatIsDownFailsOnlyAtItsTimeOut) {
    WsClient* client = MakeClient(UnusedAddress());
    std::optional<RPCResp> reply;
    double failedAt = 0;
    const double madeAt = Now();
    client->Req("Shop.Buy", nullptr, [&](const RPCResp& resp) {
        reply = resp;
        failedAt = Now();
    });
    // One second short of the time-out: by now connecting has had ample time to fail, yet the
    // request must still be waiting.
    test.StepSeconds(29);
    EXPECT_FALSE(reply.has_value());
    ASSERT_TRUE(StepUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->Error, WsClient::ERR_TIMEOUT);
    EXPECT_TRUE(reply->IsNetErr);
    // The 30 seconds count from the moment the request was made, although it could not be sent.
    EXPECT_NEAR(failedAt - madeAt, 30.0, 0.1);
}

TEST_F(WsClientLinkTest, ReconnectsEverySecondThirtyTimesThenEveryThirtySeconds) {
    server.SetRefuseHandshake(true);
    WsClient* client = MakeClient(server.Url());
    client->AutoReconnect = true;
    std::vector<double> closes;
    int opens = 0;
    client->OnClosed.Add([&] { closes.push_back(Now()); });
    client->OnConnected.Add([&] { ++opens; });
    client->Connect();
    // 31 closes give the 30 intervals checked below.
    ASSERT_TRUE(StepUntil([&] { return closes.size() == 31; }, 60s));
    // Each attempt starts its wait after the last close; a close then takes the loopback's time
    // (frames go on meanwhile), so an interval is the wait plus a little.
    auto expectWait = [](double interval, double wait, std::size_t attempt) {
        // For a wait of 1 second this accepts 0.98 up to just under 2.0, and for 30 seconds 29.98
        // up to just under 31.0.
        EXPECT_GE(interval, wait - 0.02) << "after attempt " << attempt;
        EXPECT_LT(interval, wait + 1.0) << "after attempt " << attempt;
    };
    // Interval i runs from close i - 1 to close i. Intervals 1 to 29 are expected to last about 1
    // second and interval 30 about 30 seconds.
    for (std::size_t i = 1; i < closes.size(); ++i) expectWait(closes[i] - closes[i - 1], i < 30 ? 1.0 : 30.0, i);

    // An open resets the count: after the next loss the wait is one second again.
    server.SetRefuseHandshake(false);
    // The attempt now pending still has the long wait before it, hence the larger limit.
    ASSERT_TRUE(StepUntil([&] { return opens == 1; }, 60s));
    // The client may see the open before the server has counted it; CloseAll needs the connection
    // to be there.
    ASSERT_TRUE(server.WaitForAccepted(1, 5s));
    server.CloseAll(1001, "restart");
    ASSERT_TRUE(StepUntil([&] { return closes.size() == 32; }));
    ASSERT_TRUE(StepUntil([&] { return opens == 2; }));
    expectWait(Now() - closes.back(), 1.0, 32);
}

TEST_F(WsClientLinkTest, ABadAddressDisablesTheClientAndFailsItsRequests) {
    // In turn: no address, a scheme other than WebSocket's, no host, and a port above 65535.
    for (const std::string url : {"", "http://127.0.0.1/", "ws://", "ws://host:99999/"}) {
        // A new capture for each address, so a line logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        WsClient* client = MakeClient(url);
        std::optional<RPCResp> reply;
        client->Req("Shop.Buy", nullptr, [&](const RPCResp& resp) { reply = resp; });
        EXPECT_TRUE(log.Contains("[WS] URL错误:" + url, engine::LogLevel::Error)) << url;
        EXPECT_FALSE(client->enabled()) << url;
        // No frame was stepped since Req, so the failure has to arrive from within that call.
        ASSERT_TRUE(reply.has_value()) << url;
        EXPECT_EQ(reply->Error, WsClient::ERR_OFFLINE) << url;
    }
}

TEST_F(WsClientLinkTest, WssIsVerifiedAgainstTheTrustedAuthorities) {
    server.SetResponder(rpc_test::AnsweringPeer(R"("P":"secure")"));
    // The TLS peer stands in front of the plain server, whose responder gives the answer "secure".
    testing_support::TlsTestPeer trusted(server.port());
    ASSERT_TRUE(engine::TrustStore::AddAuthority(trusted.certificates().authorityPem));
    WsClient* client = MakeClient(trusted.Url("wss", "/rpc"));
    std::string result;
    client->Req("Shop.Buy", nullptr, [&](const RPCResp& resp) { result = resp.Ret->ToString(); });
    ASSERT_TRUE(StepUntil([&] { return !result.empty(); }));
    EXPECT_EQ(result, "secure");

    testing_support::TlsTestPeer otherName(server.port(), {"other.test"});
    // This authority is trusted too, which leaves the certificate's name, other.test, as the
    // reason for the refusal.
    ASSERT_TRUE(engine::TrustStore::AddAuthority(otherName.certificates().authorityPem));
    WsClient* refused = MakeClient(otherName.Url("wss", "/rpc"));
    bool connected = false, closed = false;
    refused->OnConnected.Add([&] { connected = true; });
    refused->OnClosed.Add([&] { closed = true; });
    refused->Connect();
    ASSERT_TRUE(StepUntil([&] { return closed; }));
    EXPECT_FALSE(connected);
    EXPECT_EQ(otherName.acceptedConnections(), 0);
}

TEST_F(WsClientLinkTest, DisablingClosesTheLinkWithoutReconnecting) {
    WsClient* client = Connected(server.Url());
    // Switched on so that staying closed can be put down to the disabling.
    client->AutoReconnect = true;
    client->SetEnabled(false);
    EXPECT_FALSE(client->IsConnected());
    ASSERT_TRUE(server.WaitForNoOpenConnections(5s));
    // Three times the first reconnect wait of one second; a new attempt would raise the count of
    // accepted connections above 1.
    test.StepSeconds(3);
    EXPECT_EQ(server.acceptedConnections(), 1);
    // 1000 is WebSocket's normal closure: the client says goodbye instead of just dropping the
    // socket.
    EXPECT_EQ(server.ClientCloseCodes(), std::vector<int>{1000});
}

}  // namespace
