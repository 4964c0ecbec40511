/*
 * Runs a WsClient against a loopback WebSocket peer and compares the exact frames on the wire,
 * their order, and what reaches the callbacks. The server works on its own thread while client
 * callbacks come from stepped frames on the main thread. So each test waits for the server's side
 * with its Wait functions, steps frames for the client's side, and only then asserts.
 */
#include <gtest/gtest.h>

#include "foundation/security/AESUtil.h"
#include "tests/framework/rpc/RpcTestFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using foundation::json::JToken;
using framework::rpc::RPCReqPtr;
using framework::rpc::RPCResp;
using rpc_test::Json;
using rpc_test::RpcTest;
using rpc_test::WsClient;
using testing_support::LogCapture;
using namespace std::chrono_literals;

using WsClientExchangeTest = RpcTest;

TEST_F(WsClientExchangeTest, RequestsGoOutOneAtATimeWithThePushesQueuedBeforeThem) {
    WsClient* client = Connected(server.Url());
    std::vector<std::string> replies;
    auto record = [&](const RPCResp& resp) {
        EXPECT_TRUE(OnMainThread());
        // The reply is added before the check below, so the first callback expects 2 frames sent
        // (push 1, request 2) and the second expects 4.
        replies.push_back(resp.Req->Action + ":" + resp.Ret->ToString());
        // The next request is sent only after this callback.
        EXPECT_EQ(server.ReceivedFrames().size(), replies.size() == 1 ? 2u : 4u);
    };
    // Pushes and requests share one ID counter and one queue, so these four calls become IDs 1 to
    // 4. The second push waits behind the first request although it needs no reply itself.
    client->Push("Chat.Say", Json(R"({"text":"hi"})"));
    client->Req("Shop.Buy", Json(R"({"item":7})"), record);
    client->Push("Chat.Say", Json(R"({"text":"after"})"));
    client->Req("Shop.Sell", nullptr, record);

    ASSERT_TRUE(server.WaitForFrames(2, 5s));
    // Ten further frames give anything sent too early time to show up before the comparison.
    test.StepFrames(10);
    EXPECT_EQ(server.ReceivedFrames(), (std::vector<std::string>{R"({"T":"Push","ID":1,"A":"Chat.Say","P":{"text":"hi"}})",
                                                                  R"({"T":"Req","ID":2,"A":"Shop.Buy","P":{"item":7}})"}));
    // Only the reply to ID 2 releases the next push and request.
    server.SendToAll(R"({"T":"Resp","ID":2,"P":{"gold":5}})");
    ASSERT_TRUE(StepUntil([&] { return server.ReceivedFrames().size() == 4; }));
    EXPECT_EQ(server.ReceivedFrames()[2], R"({"T":"Push","ID":3,"A":"Chat.Say","P":{"text":"after"}})");
    // A null parameter leaves the "P" member out of the frame altogether.
    EXPECT_EQ(server.ReceivedFrames()[3], R"({"T":"Req","ID":4,"A":"Shop.Sell"})");
    server.SendToAll(R"({"T":"Resp","ID":4,"E":"sold out","EX":{"retry":3}})");
    ASSERT_TRUE(StepUntil([&] { return replies.size() == 2; }));
    // An error reply without a result still calls back, with a result that prints as "null".
    EXPECT_EQ(replies, (std::vector<std::string>{R"(Shop.Buy:{"gold":5})", "Shop.Sell:null"}));
}

TEST_F(WsClientExchangeTest, ARepliesErrorExtraAndResultReachTheCallback) {
    WsClient* client = Connected(server.Url());
    server.SetResponder(rpc_test::AnsweringPeer(R"("E":"no","P":[1],"EX":{"why":"x"})"));
    std::optional<RPCResp> reply;
    client->ReqNow("Bank.Pay", Json("{}"), [&](const RPCResp& resp) { reply = resp; });
    ASSERT_TRUE(StepUntil([&] { return reply.has_value(); }));
    // A reply that carries an error is a failure even though it also has a result, and the result
    // stays readable.
    EXPECT_FALSE(reply->Success());
    EXPECT_EQ(reply->Error, "no");
    EXPECT_EQ(reply->Ret->ToString(), "[1]");
    ASSERT_NE(reply->Extra, nullptr);
    EXPECT_EQ(reply->Extra->ToString(), R"({"why":"x"})");
    // The peer itself sent this error, so it is not marked as a network error; compare the offline
    // case in the Kill test.
    EXPECT_FALSE(reply->IsNetErr);
}

TEST_F(WsClientExchangeTest, ServerRequestsAndPushesReachTheirHandlersAndAreAnswered) {
    WsClient* client = Connected(server.Url());
    std::vector<std::string> handled;
    client->Router.Register("Mail.Read", [&](const RPCReqPtr& req) {
        EXPECT_TRUE(OnMainThread());
        handled.push_back("read " + req->Param->ToString());
        req->RetSuccess(Json(R"({"ok":true})"));
    });
    client->Router.Register("Mail", "Notify", [&](const RPCReqPtr& req) {
        EXPECT_TRUE(OnMainThread());
        handled.push_back("notify " + req->Param->ToString());
        // A push gets no reply, so this result must be dropped. The count of exactly three frames
        // below proves it.
        req->RetSuccess(JToken::Create("ignored for a push"));
    });
    // The client has to catch this, log it and answer with an error; the exception must not leave
    // the frame step.
    client->Router.Register("Mail.Break", [&](const RPCReqPtr&) { throw std::runtime_error("handler bug"); });

    LogCapture log;
    server.SendToAll(R"({"T":"Req","ID":7,"A":"Mail.Read","P":{"id":3}})");
    server.SendToAll(R"({"T":"Push","ID":8,"A":"Mail.Notify"})");
    server.SendToAll(R"({"T":"Req","ID":9,"A":"Bank.Rob"})");
    // An unknown action is answered for a request (ID 9) but passed over without a reply for a
    // push (ID 10).
    server.SendToAll(R"({"T":"Push","ID":10,"A":"Bank.Rob"})");
    server.SendToAll(R"({"T":"Req","ID":11,"A":"Mail.Break"})");
    // The replies expected are for IDs 7, 9 and 11. The five extra frames that follow would bring
    // out an unwanted fourth.
    ASSERT_TRUE(StepUntil([&] { return server.ReceivedFrames().size() >= 3; }));
    test.StepFrames(5);
    // The push came without parameters, and its handler saw an empty object instead of null.
    EXPECT_EQ(handled, (std::vector<std::string>{R"(read {"id":3})", "notify {}"}));
    const std::vector<std::string> frames = server.ReceivedFrames();
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], R"({"T":"Resp","ID":7,"P":{"ok":true}})");
    // Both sides are parsed and printed again, so the check does not depend on how the Chinese
    // text is escaped on the wire.
    EXPECT_EQ(Json(frames[1])->ToString(), Json(R"({"T":"Resp","ID":9,"E":"RPC请求不支持"})")->ToString());
    EXPECT_EQ(Json(frames[2])->ToString(), Json(R"({"T":"Resp","ID":11,"E":"RPC处理发生异常"})")->ToString());
    EXPECT_TRUE(log.Contains("RPC处理发生异常handler bug", engine::LogLevel::Error));
}

TEST_F(WsClientExchangeTest, PingsAreAnsweredAndTheRoundTripIsMeasured) {
    server.SetResponder(rpc_test::PongingPeer());
    WsClient* client = Connected(server.Url());
    client->AutoPing = true;
    ASSERT_TRUE(StepUntil([&] { return client->Ping > 0; }));
    const auto firstPing = Json(server.ReceivedFrames().front());
    EXPECT_EQ(firstPing->OptMemberString("T", ""), "Ping");
    EXPECT_LT(client->Ping, 2000);  // fixed frames of 1/60 s while the loopback answers

    server.SendToAll(R"({"T":"Ping","P":12345})");
    // The client's own pings mix with its answer, so the Pong is searched for among all frames
    // instead of expected at a fixed position.
    ASSERT_TRUE(StepUntil([&] {
        const auto frames = server.ReceivedFrames();
        return std::find(frames.begin(), frames.end(), R"({"T":"Pong","P":12345})") != frames.end();
    }));
    // One ping a second of clock time.
    const std::size_t before = server.ReceivedFrames().size();
    // At one ping a second, 3.5 seconds hold three or four pings, depending on when the last one
    // went out. Hence the lower bound of 3 and the upper bound of 4.
    test.StepSeconds(3.5);
    ASSERT_TRUE(server.WaitForFrames(before + 3, 5s));
    test.StepFrames(1);
    EXPECT_LE(server.ReceivedFrames().size(), before + 4);
}

TEST_F(WsClientExchangeTest, KillReportsTheReasonClosesAndFailsWhatAwaitsAReply) {
    WsClient* client = Connected(server.Url());
    std::vector<std::string> events;
    client->OnServerKill.Add([&](const std::string& reason) {
        EXPECT_TRUE(OnMainThread());
        events.push_back("kill:" + reason);
    });
    client->OnClosed.Add([&] {
        EXPECT_TRUE(OnMainThread());
        events.push_back("closed");
    });
    std::optional<RPCResp> reply;
    client->Req("Shop.Buy", nullptr, [&](const RPCResp& resp) { reply = resp; });
    // The request must have left before the Kill is sent, so that it is truly waiting for a reply.
    ASSERT_TRUE(server.WaitForFrames(1, 5s));
    server.SendToAll(R"({"T":"Kill","R":"maintenance"})");
    ASSERT_TRUE(StepUntil([&] { return reply.has_value(); }));
    // The reason is reported before the closing, so a listener can already know why when OnClosed
    // comes.
    EXPECT_EQ(events, (std::vector<std::string>{"kill:maintenance", "closed"}));
    EXPECT_EQ(reply->Error, WsClient::ERR_OFFLINE);
    EXPECT_TRUE(reply->IsNetErr);
    EXPECT_FALSE(client->IsConnected());
    // The peer sees the close on its own thread, so its close codes are read only after this wait.
    // 1000 is the WebSocket code for a normal closure.
    ASSERT_TRUE(server.WaitForNoOpenConnections(5s));
    EXPECT_EQ(server.ClientCloseCodes(), std::vector<int>{1000});
}

TEST_F(WsClientExchangeTest, WithAKeyEveryFrameIsEncipheredBothWays) {
    // Sixteen characters each: the key size of AES-128 and the AES block size for the IV.
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    server.SetResponder([&](const std::string& wire) {
        const auto frame = Json(foundation::AESUtil::Decrypt(wire, key, iv));
        const std::string reply = R"({"T":"Resp","ID":)" + std::to_string(frame->OptMemberInt("ID", 0)) + R"(,"P":"done"})";
        return std::vector<std::string>{foundation::AESUtil::Encrypt(reply, key, iv)};
    });
    // Created without connecting, so that key and IV are set before the first frame. Connect is
    // not called at all: the request opens the connection itself.
    WsClient* client = MakeClient(server.Url());
    client->EncryptKey = key;
    client->EncryptIV = iv;
    std::string result;
    client->Req("Shop.Buy", Json(R"({"item":1})"), [&](const RPCResp& resp) { result = resp.Ret->ToString(); });
    ASSERT_TRUE(StepUntil([&] { return !result.empty(); }));
    EXPECT_EQ(result, "done");
    const std::string wire = server.ReceivedFrames().at(0);
    // Base64 text has no brace, so finding one would mean that JSON went out unenciphered.
    EXPECT_EQ(wire.find('{'), std::string::npos);
    EXPECT_EQ(foundation::AESUtil::Decrypt(wire, key, iv), R"({"T":"Req","ID":1,"A":"Shop.Buy","P":{"item":1}})");
}

TEST_F(WsClientExchangeTest, FramesThatCannotBeReadAreLoggedAndTheRestOfTheFrameGoesOn) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    WsClient* client = Connected(server.Url());
    // The key is set after connecting and applies to the frames that arrive from here on.
    client->EncryptKey = key;
    client->EncryptIV = iv;
    int pushes = 0;
    client->Router.Register("Game.Tick", [&](const RPCReqPtr&) { ++pushes; });
    LogCapture log;
    // Each entry fails at a later stage than being plain noise: deciphering, parsing, the object
    // check, the kind, then the required ID.
    const std::vector<std::string> unreadable = {
        "!!! not base64 !!!",                                           // not a cipher text
        foundation::AESUtil::Encrypt("{not json", key, iv),            // deciphers to bad JSON
        foundation::AESUtil::Encrypt("[1,2]", key, iv),                // not an object
        foundation::AESUtil::Encrypt(R"({"T":5})", key, iv),           // kind is not text
        foundation::AESUtil::Encrypt(R"({"T":"Push","A":"Game.Tick"})", key, iv),  // no ID
        foundation::AESUtil::Encrypt(R"({"T":"Resp"})", key, iv),                  // no ID
    };
    for (const std::string& frame : unreadable) server.SendToAll(frame);
    // This frame is well formed but answers no known request. It gets its own log message and does
    // not count as malformed.
    server.SendToAll(foundation::AESUtil::Encrypt(R"({"T":"Resp","ID":99})", key, iv));
    server.SendToAll(foundation::AESUtil::Encrypt(R"({"T":"Push","ID":1,"A":"Game.Tick"})", key, iv));
    // Everything has arrived before one frame drains it all, the good push last.
    std::this_thread::sleep_for(300ms);
    test.StepFrames(1);
    // The good push came last, so a count of 1 shows that the bad frames before it neither ended
    // the frame's work nor reached the handler, not even the push without an ID.
    EXPECT_EQ(pushes, 1);
    int malformed = 0;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error && line.message.starts_with("[WS] 收到数据格式异常：")) ++malformed;
    // One error line for each of the six unreadable frames, so none is dropped silently or
    // reported twice.
    EXPECT_EQ(malformed, static_cast<int>(unreadable.size()));
    EXPECT_TRUE(log.Contains("收到未知请求ID 99 的回复", engine::LogLevel::Error));
    // Bad input does not close the connection.
    EXPECT_TRUE(client->IsConnected());
}

}  // namespace
