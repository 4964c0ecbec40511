/*
 * Stands in for the account service: replies are stored by path in a plain HTTP server, while
 * clients connect through the TLS peer's address. Trust is settled at construction, and tests then
 * set replies and read back the recorded requests.
 */
#include "tests/support/AccountServicePeer.h"

#include "engine/net/TrustStore.h"

namespace testing_support {

AccountServicePeer::AccountServicePeer(bool trusted) {
    if (trusted) engine::TrustStore::AddAuthority(tls.certificates().authorityPem);
}

std::string AccountServicePeer::BaseUrl() const {
    std::string url = tls.Url("https", "/");
    url.pop_back();  // no trailing slash: paths are appended
    return url;
}

std::string AccountServicePeer::LoginData(const std::string& username, const std::string& password,
                                          const std::string& openId, const std::string& token, bool idCard) {
    // The texts are pasted in unescaped, so they must hold no quotes or backslashes; idCard
    // becomes a bare JSON boolean.
    return R"({"code":0,"msg":"","data":{"username":")" + username + R"(","password":")" + password +
           R"(","open_id":")" + openId + R"(","token":")" + token + R"(","id_card":)" + (idCard ? "true" : "false") +
           "}}";
}

void AccountServicePeer::Answer(const std::string& path, std::string body, int status) {
    server.SetReply(path, {.status = status, .body = std::move(body), .contentType = "application/json"});
}

void AccountServicePeer::ServeFile(const std::string& path, std::string bytes) {
    server.SetReply(path, {.body = std::move(bytes), .contentType = "image/png"});
}

std::vector<HttpTestRequest> AccountServicePeer::RequestsTo(const std::string& path) const {
    std::vector<HttpTestRequest> all = server.Requests();
    std::vector<HttpTestRequest> matching;
    // Skips what was recorded before the last ForgetRequests. The list is a local copy, so moving
    // entries out leaves the server's record whole.
    for (std::size_t i = forgotten_; i < all.size(); ++i)
        if (all[i].path == path) matching.push_back(std::move(all[i]));
    return matching;
}

}  // namespace testing_support
