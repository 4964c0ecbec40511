#pragma once

#include <chrono>
#include <functional>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

// What the server answers on one path.
struct HttpTestReply {
    int status = 200;
    std::string body{};
    std::string contentType = "text/plain";
    std::vector<std::pair<std::string, std::string>> headers{};
    std::filesystem::path file{};  // when set, the body is this file's content at reply time
    bool hold = false;           // the reply waits until ReleaseHeld or the server stops
    std::string raw{};           // when set, these bytes go out instead of a response, then the connection closes
};

// One request as the server received it.
struct HttpTestRequest {
    std::string method;
    std::string target;  // path and query as sent
    std::string path;    // without the query
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;                         // as it arrived
    std::optional<std::string> inflatedBody;  // a "Content-Encoding: deflate" body inflated as raw deflate
    std::vector<std::pair<std::string, std::string>> form;  // decoded fields of a form-encoded body

    [[nodiscard]] std::string Header(std::string_view name) const;  // empty when absent; case ignored
    [[nodiscard]] std::optional<std::string> FormValue(std::string_view name) const;
};

// Builds the reply to a request; called on the server's thread.
using HttpTestHandler = std::function<HttpTestReply(const HttpTestRequest&)>;

// An HTTP/1.1 server on 127.0.0.1 (a free port unless one is given) with a thread of its own, for testing HTTP
// clients: replies are scripted or built by a handler per path (unknown paths get 404), every
// request is recorded.
class HttpTestServer {
public:
    explicit HttpTestServer(int port = 0);
    ~HttpTestServer();  // drops held replies and open connections
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string Url(std::string_view path) const;  // "http://127.0.0.1:<port>" + path

    void SetReply(const std::string& path, HttpTestReply reply);
    // A handler wins over a scripted reply of the same path.
    void SetHandler(const std::string& path, HttpTestHandler handler);
    // Sends every reply held so far.
    void ReleaseHeld();

    [[nodiscard]] std::vector<HttpTestRequest> Requests() const;
    // Waits (up to the time-out) until this many requests have arrived in all.
    bool WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;

private:
    friend class HttpTestConnection;
    struct State;
    std::shared_ptr<State> state_;
    int port_ = 0;
};

}  // namespace testing_support
