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
    std::vector<HttpTestRequest> matching;
    for (auto& request : server.Requests())
        if (request.path == path) matching.push_back(std::move(request));
    return matching;
}

}  // namespace testing_support
