/*
 * Checks that HTTPS requests and wss connections succeed only when the server's certificate comes
 * from an authority in the trust store and names the host that was addressed. Both connection
 * tests walk one table of cases; for each case a TLS peer is put in front of a plain backend
 * server, and its authority is added to the trust store unless the case leaves it out. The backend
 * stays the same through all cases of a test, so the certificate alone decides between success and
 * failure.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "engine/net/HttpClient.h"
#include "engine/net/TrustStore.h"
#include "engine/net/WebSocketClient.h"
#include "tests/engine/net/NetTestHelpers.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TlsTestPeer.h"
#include "tests/support/WebSocketTestServer.h"

namespace {

using engine::HttpClient;
using engine::HttpResult;
using testing_support::TlsTestPeer;
using namespace std::chrono_literals;

enum class Peer { Trusted, WrongName, Untrusted };

struct Case {
    Peer peer;
    bool succeeds;
    const char* name;
};

const Case kCases[] = {
    {Peer::Trusted, true, "trusted authority, certificate for 127.0.0.1"},
    {Peer::WrongName, false, "trusted authority, certificate for another host"},
    {Peer::Untrusted, false, "authority nobody trusts"},
};

// A TLS peer in front of the backend; its authority is trusted unless the case says otherwise.
std::unique_ptr<TlsTestPeer> MakePeer(Peer peer, int backendPort) {
    auto made = peer == Peer::WrongName ? std::make_unique<TlsTestPeer>(backendPort, std::vector<std::string>{"other.test"})
                                        : std::make_unique<TlsTestPeer>(backendPort);
    // Nothing here takes an added authority out again, so the untrusted case needs a peer whose
    // authority differs from those added by the cases before it.
    if (peer != Peer::Untrusted) {
        EXPECT_TRUE(engine::TrustStore::AddAuthority(made->certificates().authorityPem));
    }
    return made;
}

TEST(SecureConnectionTest, HttpsVerifiesTheAuthorityAndTheHostName) {
    testing_support::HttpTestServer server;
    server.SetReply("/hello", {.body = "over tls"});
    for (const Case& c : kCases) {
        auto peer = MakePeer(c.peer, server.port());
        HttpClient client;
        auto request = client.Get(peer->Url("https", "/hello"), {.timeoutSeconds = 10});
        // The request makes progress through client.Poll(), which RunUntil calls while it waits.
        ASSERT_TRUE(net_test::RunUntil([&] { return request->isDone(); }, [&] { client.Poll(); })) << c.name;
        if (c.succeeds) {
            EXPECT_EQ(request->result(), HttpResult::Succeeded) << c.name << ": " << request->error();
            EXPECT_EQ(request->text(), "over tls") << c.name;
        } else {
            EXPECT_EQ(request->result(), HttpResult::Failed) << c.name;
            // Verification fails before any HTTP response is read, so there is no status code to
            // report.
            EXPECT_EQ(request->statusCode(), 0) << c.name;
        }
    }
}

TEST(SecureConnectionTest, WssVerifiesTheAuthorityAndTheHostName) {
    testing_support::WebSocketTestServer server;
    server.SetResponder([](const std::string& text) { return std::vector<std::string>{"echo:" + text}; });
    for (const Case& c : kCases) {
        auto peer = MakePeer(c.peer, server.port());
        // Declared before the client, so they are destroyed after it and the handlers can refer to
        // them for as long as the client exists.
        std::mutex mutex;
        std::condition_variable changed;
        std::vector<std::string> events;
        auto add = [&](std::string event) {
            std::lock_guard lock(mutex);
            events.push_back(std::move(event));
            changed.notify_all();
        };
        engine::WebSocketClient client({.onOpen = [&] { add("open"); },
                                        .onMessage = [&](const std::string& data, bool) { add(data); },
                                        .onClose = [&](const engine::WebSocketCloseInfo&) { add("close"); },
                                        .onError = [&](const std::string&) { add("error"); }});
        ASSERT_TRUE(client.Connect(peer->Url("wss", "/rpc")));
        if (c.succeeds) client.Send("hi");
        std::unique_lock lock(mutex);
        // A failed connection raises "error" and then "close", so waiting for the close means that
        // both are in the list when it is compared.
        const std::string last = c.succeeds ? "echo:hi" : "close";
        ASSERT_TRUE(changed.wait_for(lock, 10s, [&] { return !events.empty() && events.back() == last; })) << c.name;
        const std::vector<std::string> expected =
            c.succeeds ? std::vector<std::string>{"open", "echo:hi"} : std::vector<std::string>{"error", "close"};
        EXPECT_EQ(events, expected) << c.name;
        // Frees the mutex before the client is destroyed, because a handler that still runs at
        // that point has to take it in add().
        lock.unlock();
    }
}

TEST(SecureConnectionTest, AnAuthorityMustBeACertificate) {
    testing_support::LogCapture log;
    EXPECT_FALSE(engine::TrustStore::AddAuthority("not a certificate"));
    EXPECT_TRUE(log.Contains("PEM certificate expected", engine::LogLevel::Error));
}

}  // namespace
