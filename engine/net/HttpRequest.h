#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class HttpClient;
class HttpRequest;
struct HttpTransfer;

// How a request ended. Pending until it does.
enum class HttpResult {
    Pending,
    Succeeded,    // a reply with a status below 400
    HttpError,    // a reply with a status of 400 or more; its body and headers are kept
    Failed,       // no reply: the transport failed (refused, unreachable, TLS, file write)
    TimedOut,     // the request's time-out passed first
    Cancelled,    // Cancel, or the client went away first
};

[[nodiscard]] std::string_view ToString(HttpResult result);

using HttpHeader = std::pair<std::string, std::string>;
using HttpFormField = std::pair<std::string, std::string>;
using HttpCallback = std::function<void(const HttpRequest&)>;

// What a request does besides its method, address and body; not kept after the request starts.
struct HttpRequestOptions {
    std::vector<HttpHeader> headers{};     // extra request headers, sent in this order
    float timeoutSeconds = 0;              // real (steady-clock) seconds; 0 or less: none
    float connectTimeoutSeconds = 0;       // to connect; 0 or less: the transport's own default
    float stallTimeoutSeconds = 0;         // ended when no byte moves for this long; 0 or less: never
    std::filesystem::path downloadPath{};  // empty: body kept in memory; else written to this file
    // A body kept in memory that grows past this many bytes fails the request (Failed, with an
    // error naming the limit). Bodies written to downloadPath have no limit.
    std::size_t maxBodyBytes = 32 * 1024 * 1024;
    HttpCallback onComplete{};             // once, on the main thread inside Poll; not after Cancel
    HttpCallback onProgress{};             // inside Poll, whenever a progress figure changed
};

// One HTTP request, started by HttpClient and advanced by its Poll. Callers hold it through a
// shared_ptr for as long as they want to read it; all calls belong to the main thread.
class HttpRequest {
public:
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    [[nodiscard]] const std::string& url() const { return url_; }
    [[nodiscard]] bool isDone() const { return result_ != HttpResult::Pending; }
    [[nodiscard]] HttpResult result() const { return result_; }
    // Empty on success; the transport's own text on failure; a status text for HttpError;
    // "TimeOut" or "Cancelled" for those ends.
    [[nodiscard]] const std::string& error() const { return error_; }

    // 0 until a reply's status line arrived; kept when the transfer then fails.
    [[nodiscard]] long statusCode() const { return statusCode_; }
    [[nodiscard]] const std::vector<HttpHeader>& responseHeaders() const { return responseHeaders_; }
    // The value of the first header of that name (case ignored), or none.
    [[nodiscard]] std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The body as received (empty when it went to the download file).
    [[nodiscard]] const std::string& text() const { return body_; }
    [[nodiscard]] std::vector<std::uint8_t> bytes() const { return {body_.begin(), body_.end()}; }

    // Fractions from 0 to 1; a size the server did not announce reads 0 until the end, then 1.
    [[nodiscard]] float downloadProgress() const;
    [[nodiscard]] float uploadProgress() const;
    [[nodiscard]] std::int64_t bytesDownloaded() const { return downloaded_; }
    [[nodiscard]] std::int64_t bytesUploaded() const { return uploaded_; }

    // Stops a pending request at once: it ends as Cancelled and its callbacks are not called
    // (safe from inside its own callbacks).
    void Cancel();

private:
    friend class HttpClient;
    friend struct HttpTransfer;
    HttpRequest(std::string url, HttpRequestOptions options);

    std::string url_;
    HttpRequestOptions options_;
    std::unique_ptr<HttpTransfer> transfer_;  // the curl side, while pending
    HttpClient* client_ = nullptr;            // the client advancing it, while pending
    HttpResult result_ = HttpResult::Pending;
    std::string error_;
    long statusCode_ = 0;
    std::vector<HttpHeader> responseHeaders_;
    std::string body_;
    std::int64_t downloaded_ = 0, downloadTotal_ = 0;
    std::int64_t uploaded_ = 0, uploadTotal_ = 0;
    bool progressChanged_ = false;
};

}  // namespace engine
