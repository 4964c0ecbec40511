#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// HTTP and HTTPS requests on libcurl's multi interface, advanced without blocking by Poll, which
// the frame loop calls once per frame (OnNetworkPoll); Poll may also be driven directly.
// Main thread only: requests start, progress and complete there, and every callback runs inside
// Poll. A callback may start or cancel requests; new ones are first advanced by the next Poll.
// TLS peers are verified. Time-outs run on a steady clock, so a time scale of 0 does not stop them.
class HttpClient final : public EngineSystem {
public:
    HttpClient();
    ~HttpClient() override;  // cancels what is still pending (no callbacks)
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(std::string url, HttpRequestOptions options = {});
    // Named text fields sent form-encoded ("application/x-www-form-urlencoded"), in order.
    std::shared_ptr<HttpRequest> PostForm(std::string url, const std::vector<HttpFormField>& fields,
                                          HttpRequestOptions options = {});
    // The body sent as it is, with its length; content type and encoding come from options.headers.
    std::shared_ptr<HttpRequest> PostRaw(std::string url, std::string body, HttpRequestOptions options = {});

    void Poll();
    void OnNetworkPoll() override { Poll(); }

    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }
    // The form encoding of the fields: names and values percent-encoded, joined by "=" and "&".
    [[nodiscard]] static std::string EncodeForm(const std::vector<HttpFormField>& fields);

private:
    friend class HttpRequest;
    std::shared_ptr<HttpRequest> Start(std::string url, HttpRequestOptions options,
                                       const std::optional<std::string>& postBody);
    void Cancel(HttpRequest& request);
    // Ends a pending request: the curl side is released and the result recorded.
    void Finish(HttpRequest& request, HttpResult result, std::string error);
    void FinishTransfer(HttpRequest& request);

    void* multi_;                                        // the CURLM handle
    std::vector<std::shared_ptr<HttpRequest>> pending_;  // in the order they were made
};

}  // namespace engine

// Usage (in a behaviour; the client is registered with Engine::AddSystem):
//   client.PostForm(url, {{"user", name}}, {.timeoutSeconds = 20, .onComplete = [](const engine::HttpRequest& r) {
//       if (r.result() == engine::HttpResult::Succeeded) Use(r.text()); else engine::Debug::LogWarning(r.error());
//   }});
