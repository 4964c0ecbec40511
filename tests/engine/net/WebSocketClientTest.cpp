/*
 * Tests the WebSocket client against a local server: address parsing, frames in both directions,
 * and the different ways a connection can end. Events arrive on the client's socket thread, so a
 * test usually passes in the handlers of an EventLog, waits for a named event and then compares
 * the whole recorded sequence, which also exposes events that should not have come. An orderly
 * close is recorded with its code and no error, while a failure is recorded as an error followed
 * by a close with code 1006. Where a log is used it is declared before the client, so that it
 * outlives the thread writing to it.
 */
#include "engine/net/WebSocketClient.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/engine/net/NetTestHelpers.h"
#include "tests/engine/net/WebSocketEventLog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WebSocketTestServer.h"

namespace {

using engine::WebSocketAddress;
using engine::WebSocketClient;
using engine::WebSocketState;
using net_test::EventLog;
using testing_support::WebSocketTestServer;
using namespace std::chrono_literals;

// The socket thread ends by itself, so there is nothing to drive between checks and the second
// function is empty. The result is false if the thread is still running when RunUntil gives up.
bool WaitForThreadEnd(const WebSocketClient& client) {
    return net_test::RunUntil([&] { return !client.socketThreadRunning(); }, [] {});
}

TEST(WebSocketAddressTest, ParsesWsAndWssAddressesAndRejectsTheRest) {
    struct Case {
        std::string url;
        bool valid;
        bool secure;
        std::string host, port, target;
    };
    // The valid rows show the normalising: the scheme may be in capitals, a missing port becomes
    // 80 or 443, a fragment is dropped, the brackets of an IPv6 host are removed, and "?q" without
    // a path becomes "/?q". The invalid rows include ports outside 1 to 65535, a port with
    // trailing letters, user information and a space in the target.
    const std::vector<Case> cases = {
        {"ws://127.0.0.1:9000/rpc?x=1", true, false, "127.0.0.1", "9000", "/rpc?x=1"},
        {"WS://example.test", true, false, "example.test", "80", "/"},
        {"wss://example.test/a#frag", true, true, "example.test", "443", "/a"},
        {"ws://[::1]:8080/", true, false, "::1", "8080", "/"},
        {"ws://host?q", true, false, "host", "80", "/?q"},
        {"http://example.test/", false, false, "", "", ""},
        {"ws://", false, false, "", "", ""},
        {"ws://:80/", false, false, "", "", ""},
        {"ws://host:0/", false, false, "", "", ""},
        {"ws://host:70000/", false, false, "", "", ""},
        {"ws://host:8x/", false, false, "", "", ""},
        {"ws://user@host/", false, false, "", "", ""},
        {"ws://host/a b", false, false, "", "", ""},
        {"", false, false, "", "", ""},
    };
    for (const Case& c : cases) {
        const auto address = WebSocketAddress::Parse(c.url);
        ASSERT_EQ(address.has_value(), c.valid) << c.url;
        // A refused address has no parts to compare, and reading them from an empty optional would
        // be undefined.
        if (!address) continue;
        EXPECT_EQ(address->secure, c.secure) << c.url;
        EXPECT_EQ(address->host, c.host) << c.url;
        EXPECT_EQ(address->port, c.port) << c.url;
        EXPECT_EQ(address->target, c.target) << c.url;
    }
}

TEST(WebSocketClientTest, ExchangesFramesBothWaysAndClosesCleanly) {
    WebSocketTestServer server;
    server.SetGreeting({"hello"});
    server.SetResponder([](const std::string& text) { return std::vector<std::string>{"echo:" + text}; });
    EventLog log;
    WebSocketClient client(log.Handlers());

    ASSERT_TRUE(client.Connect(server.Url("/rpc")));
    // Sent while connecting: goes out once the connection is open.
    EXPECT_TRUE(client.Send(R"({"T":"Ping","P":1})"));
    ASSERT_TRUE(log.WaitFor("message:echo:{\"T\":\"Ping\",\"P\":1}"));
    EXPECT_EQ(client.state(), WebSocketState::Open);
    EXPECT_TRUE(client.Send("second"));
    ASSERT_TRUE(log.WaitFor("message:echo:second"));
    server.SendToAll("pushed");
    ASSERT_TRUE(log.WaitFor("message:pushed"));

    client.Close(1000, "bye");
    // WaitFor compares whole strings, so this also demands an empty reason: the "bye" passed to
    // Close() is not what the client's own close event reports.
    ASSERT_TRUE(log.WaitFor("close:1000:"));
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"open", "message:hello", "message:echo:{\"T\":\"Ping\",\"P\":1}",
                                                       "message:echo:second", "message:pushed", "close:1000:"}));
    // Holds what the client sent and nothing else; the greeting and the pushed frame went the
    // other way.
    EXPECT_EQ(server.ReceivedFrames(), (std::vector<std::string>{R"({"T":"Ping","P":1})", "second"}));
    ASSERT_TRUE(server.WaitForNoOpenConnections(5s));
    EXPECT_EQ(server.ClientCloseCodes(), std::vector<int>{1000});
    // The close event is raised on the socket thread, so the thread can still be running for a
    // moment after the test has seen the event.
    EXPECT_TRUE(WaitForThreadEnd(client));
    EXPECT_EQ(client.state(), WebSocketState::Closed);
    EXPECT_FALSE(client.Send("after close"));
}

TEST(WebSocketClientTest, SeesTheServersCloseWithItsCodeAndReason) {
    WebSocketTestServer server;
    EventLog log;
    WebSocketClient client(log.Handlers());
    ASSERT_TRUE(client.Connect(server.Url()));
    // CloseAll() needs a connection to act on, and Connect() returns before the server has
    // accepted one.
    ASSERT_TRUE(server.WaitForAccepted(1, 5s));
    server.CloseAll(4001, "kicked");
    ASSERT_TRUE(log.WaitFor("close:4001:kicked"));
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"open", "close:4001:kicked"}));
    EXPECT_TRUE(WaitForThreadEnd(client));
}

// Both kinds of failure must look alike to the handlers: no open event, one error with a text,
// then a close with code 1006 and no reason. Connect() itself still returns true, because the
// address is valid and the failure is only found later.
TEST(WebSocketClientTest, RefusedConnectionsReportAnErrorThenTheClose) {
    WebSocketTestServer refusing;
    refusing.SetRefuseHandshake(true);
    const std::vector<std::string> urls = {
        "ws://127.0.0.1:" + std::to_string(net_test::UnusedLoopbackPort()) + "/",  // nothing listening
        refusing.Url(),                                                             // handshake answered 403
    };
    for (const std::string& url : urls) {
        EventLog log;
        WebSocketClient client(log.Handlers());
        ASSERT_TRUE(client.Connect(url));
        ASSERT_TRUE(log.WaitFor("close:1006:")) << url;
        EXPECT_EQ(log.Events(), (std::vector<std::string>{"error", "close:1006:"})) << url;
        EXPECT_FALSE(log.LastError().empty()) << url;
        EXPECT_TRUE(WaitForThreadEnd(client)) << url;
    }
    // A handshake that was answered with a refusal does not count as an accepted connection.
    EXPECT_EQ(refusing.acceptedConnections(), 0);
}

TEST(WebSocketClientTest, TheServerDroppingTheConnectionIsAnError) {
    auto server = std::make_unique<WebSocketTestServer>();
    EventLog log;
    WebSocketClient client(log.Handlers());
    ASSERT_TRUE(client.Connect(server->Url()));
    // Waiting for the open event makes sure that an established connection is lost, not one that
    // is still being set up.
    ASSERT_TRUE(log.WaitFor("open"));
    // The server goes away without a closing handshake, so the client has no close code from it
    // and reports 1006 after the error.
    server.reset();
    ASSERT_TRUE(log.WaitFor("close:1006:"));
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"open", "error", "close:1006:"}));
}

TEST(WebSocketClientTest, ShutdownWithAFrameInFlightRaisesNothingMoreAndEndsTheThread) {
    WebSocketTestServer server;
    server.SetResponder([](const std::string&) { return std::vector<std::string>{"reply"}; });
    EventLog log;
    WebSocketClient client(log.Handlers());
    ASSERT_TRUE(client.Connect(server.Url()));
    ASSERT_TRUE(log.WaitFor("open"));

    // At 8 MiB the frame is unlikely to be written completely before Shutdown() is called on the
    // next line.
    client.Send(std::string(8 * 1024 * 1024, 'x'));
    client.Shutdown();
    // Counted after Shutdown() has returned and again once the thread has ended, so an event
    // raised in between would show. Only the number is compared, which leaves open what arrived
    // before the shutdown.
    const std::size_t eventsAtShutdown = log.Events().size();
    EXPECT_TRUE(WaitForThreadEnd(client));
    EXPECT_TRUE(server.WaitForNoOpenConnections(5s));
    EXPECT_EQ(log.Events().size(), eventsAtShutdown);
    EXPECT_EQ(client.state(), WebSocketState::Closed);
}

TEST(WebSocketClientTest, ShutdownWhileConnectingAndReconnectAfterClose) {
    WebSocketTestServer server;
    EventLog log;
    WebSocketClient client(log.Handlers());
    ASSERT_TRUE(client.Connect(server.Url()));
    client.Shutdown();
    EXPECT_TRUE(WaitForThreadEnd(client));
    // Shutdown() is silent, so a connection stopped while connecting leaves neither an open nor a
    // close event.
    EXPECT_TRUE(log.Events().empty());

    // The same client object can connect again once its earlier connection has been shut down.
    ASSERT_TRUE(client.Connect(server.Url()));
    ASSERT_TRUE(log.WaitFor("open"));
    {
        testing_support::LogCapture capture;
        // A second Connect() on an open connection is refused and leaves that connection alone, as
        // the orderly close with code 1000 further down shows.
        EXPECT_FALSE(client.Connect(server.Url()));
        EXPECT_TRUE(capture.Contains("still connected", engine::LogLevel::Error));
    }
    client.Close();
    ASSERT_TRUE(log.WaitFor("close:1000:"));
}

TEST(WebSocketClientTest, FramesQueuedBeforeCloseGoOutBeforeTheCloseFrame) {
    WebSocketTestServer server;
    EventLog log;
    WebSocketClient client(log.Handlers());
    ASSERT_TRUE(client.Connect(server.Url()));
    ASSERT_TRUE(log.WaitFor("open"));
    // Every frame begins with its index, so a lost or swapped frame shows in the comparison.
    // Frames 0, 4, 8, 12 and 16 carry 256 KiB of dots, the others only 10.
    std::vector<std::string> sent;
    for (int i = 0; i < 20; ++i) {
        // Big frames keep writes in flight while Close is asked for.
        sent.push_back(std::to_string(i) + std::string(i % 4 == 0 ? 256 * 1024 : 10, '.'));
        ASSERT_TRUE(client.Send(sent.back()));
    }
    client.Close(1000, "done");
    // Nothing new is accepted once Close() has been called, even while earlier frames are still on
    // their way out.
    EXPECT_FALSE(client.Send("after close"));
    ASSERT_TRUE(log.WaitFor("close:1000:"));
    ASSERT_TRUE(server.WaitForNoOpenConnections(5s));
    EXPECT_EQ(server.ReceivedFrames(), sent);
    EXPECT_EQ(server.ClientCloseCodes(), std::vector<int>{1000});
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"open", "close:1000:"}));
}

TEST(WebSocketClientTest, FramesThatCannotGoOutWithinTheCloseTimeOutAreReported) {
    WebSocketTestServer server;
    server.SetNotReading(true);
    std::size_t unsent = 0;
    EventLog log;
    engine::WebSocketHandlers handlers = log.Handlers();
    // The log does not record the number of unsent frames, so its close handler is wrapped. The
    // capture copies the original handler before the assignment replaces it; calling
    // handlers.onClose from inside by reference would make the wrapper call itself.
    handlers.onClose = [&, recordClose = handlers.onClose](const engine::WebSocketCloseInfo& info) {
        // Must be written before recordClose(): that call locks the log's mutex, and WaitFor()
        // takes the same mutex on the test thread, which makes the value visible there.
        unsent = info.unsentFrames;
        recordClose(info);
    };
    WebSocketClient client(handlers);
    ASSERT_TRUE(client.Connect(server.Url()));
    ASSERT_TRUE(log.WaitFor("open"));
    // Far more than the socket buffers hold: the peer reads nothing.
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(client.Send(std::string(4 * 1024 * 1024, 'x')));
    client.Close();
    // Waits longer than the log's default of 10 seconds, as the client first lets its close
    // time-out pass.
    ASSERT_TRUE(log.WaitFor("close:1006:", 15s));
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"open", "error", "close:1006:"}));
    EXPECT_GT(unsent, 0u);
    EXPECT_NE(log.LastError().find("not sent"), std::string::npos) << log.LastError();
}

TEST(WebSocketClientTest, BinaryFramesArriveAsBytesFlaggedBinary) {
    WebSocketTestServer server;
    EventLog log;
    WebSocketClient client(log.Handlers());
    ASSERT_TRUE(client.Connect(server.Url()));
    ASSERT_TRUE(server.WaitForAccepted(1, 5s));
    // The length is given because the bytes begin with a zero, where a string built from the
    // literal alone would end.
    const std::string bytes("\x00\xff\x80z", 4);
    server.SendBinaryToAll(bytes);
    server.SendToAll("text");
    // The text frame was sent last, so once it has arrived the binary frame before it must be in
    // the log too.
    ASSERT_TRUE(log.WaitFor("message:text"));
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"open", "binary:" + bytes, "message:text"}));
}

TEST(WebSocketClientTest, DestroyingTheClientWaitsForItsSocketThread) {
    WebSocketTestServer server;
    server.SetNotReading(true);  // the close frame is never answered
    // Serves as a counter of handler copies: the lambda below captures the pointer, so each living
    // copy of the handlers raises use_count() by one.
    auto handlersAlive = std::make_shared<int>(0);
    {
        WebSocketClient client({.onOpen = [handlersAlive] {}});
        ASSERT_TRUE(client.Connect(server.Url()));
        // This client has no event log, so the state is polled instead of waiting for an open
        // event.
        ASSERT_TRUE(net_test::RunUntil([&] { return client.state() == WebSocketState::Open; }, [] {}));
    }
    // The socket thread held the last other copy of the handlers until it ended.
    EXPECT_EQ(handlersAlive.use_count(), 1);
}

TEST(WebSocketClientTest, BadAddressIsRefusedAtOnce) {
    testing_support::LogCapture capture;
    EventLog log;
    WebSocketClient client(log.Handlers());
    // An address that cannot be parsed fails in the call itself: the result is false, the state
    // stays Closed, and a later Send() is refused as well.
    EXPECT_FALSE(client.Connect("http://127.0.0.1/"));
    EXPECT_TRUE(capture.Contains("Not a WebSocket address", engine::LogLevel::Error));
    EXPECT_FALSE(client.Send("x"));
    EXPECT_EQ(client.state(), WebSocketState::Closed);
}

TEST(WebSocketClientTest, SecureConnectionToAPlainServerFailsTheTlsHandshake) {
    WebSocketTestServer server;
    EventLog log;
    WebSocketClient client(log.Handlers());
    // The server speaks plain WebSocket, so the TLS handshake cannot complete. The client must
    // report this like any other failed connection, and the server never gets as far as accepting
    // one.
    ASSERT_TRUE(client.Connect("wss://127.0.0.1:" + std::to_string(server.port()) + "/"));
    ASSERT_TRUE(log.WaitFor("close:1006:"));
    EXPECT_EQ(log.Events(), (std::vector<std::string>{"error", "close:1006:"}));
    EXPECT_EQ(server.acceptedConnections(), 0);
}

}  // namespace
