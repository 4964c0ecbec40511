#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/HttpTestServer.h"
#include "tests/support/TlsTestPeer.h"

namespace testing_support {

// The account service and the own advert service on loopback, reached over HTTPS through a TLS
// peer whose authority the test trusts (or not). Replies are set per operation; every request
// is recorded by the plain server behind the TLS peer.
class AccountServicePeer {
public:
    // trusted: the TLS peer's authority is added to the trust store.
    explicit AccountServicePeer(bool trusted = true);

    // "https://127.0.0.1:<port>", the base address of both services.
    [[nodiscard]] std::string BaseUrl() const;

    // A log-in reply {"code": 0, "data": {...}} with these account fields.
    static std::string LoginData(const std::string& username, const std::string& password, const std::string& openId,
                                 const std::string& token, bool idCard);
    // Sets the reply of a service path ("/ucenter/user/login_with_username", "/api/Adv/get_adv").
    void Answer(const std::string& path, std::string body, int status = 200);
    // Serves a file's bytes at a path, counted as requests.
    void ServeFile(const std::string& path, std::string bytes);

    // The requests to one path, in order, since the last ForgetRequests.
    [[nodiscard]] std::vector<HttpTestRequest> RequestsTo(const std::string& path) const;
    // From now on RequestsTo counts only later requests.
    void ForgetRequests() { forgotten_ = server.Requests().size(); }

    HttpTestServer server;
    TlsTestPeer tls{server.port()};

private:
    std::size_t forgotten_ = 0;
};

}  // namespace testing_support
