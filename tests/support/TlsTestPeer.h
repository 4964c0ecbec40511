#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/TestCertificates.h"

namespace testing_support {

// A TLS server on 127.0.0.1 (a free port) with a thread of its own that passes every
// connection's plain bytes on to a loopback server (HttpTestServer, WebSocketTestServer), so
// HTTPS and wss clients are tested against the same scripted servers. Its certificate comes
// from an authority made for this peer alone: clients trust it only once told to.
class TlsTestPeer {
public:
    // serverNames: the names the certificate is good for.
    explicit TlsTestPeer(int backendPort, const std::vector<std::string>& serverNames = {"127.0.0.1", "localhost"});
    ~TlsTestPeer();  // drops every connection
    TlsTestPeer(const TlsTestPeer&) = delete;
    TlsTestPeer& operator=(const TlsTestPeer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    // scheme + "://127.0.0.1:<port>" + path, e.g. Url("https", "/hello"), Url("wss", "/rpc").
    [[nodiscard]] std::string Url(std::string_view scheme, std::string_view path = "/") const;
    [[nodiscard]] const TestCertificates& certificates() const { return certificates_; }
    [[nodiscard]] int acceptedConnections() const;  // TLS handshakes completed

private:
    struct State;
    TestCertificates certificates_;
    std::shared_ptr<State> state_;
    int port_ = 0;
};

}  // namespace testing_support
