#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/net/HttpClient.h"

namespace framework {

// Completion of a request: `error` is none on success, the request's error text on failure, or
// "TimeOut"; `www` is the request, whose response the callback reads.
using OnHttpResponse = std::function<void(const std::optional<std::string>& error, const engine::HttpRequest& www)>;
// The request's progress fraction, 0 to 1.
using OnProgress = std::function<void(float progress)>;

// One recorded request of the HTTP manager.
struct HttpRequest {
    std::shared_ptr<engine::HttpRequest> www;
    OnHttpResponse onDone;
    OnProgress onProgress;
    float AddTime = 0;  // real seconds since start when it was made
    float TimeOut = 0;  // seconds allowed; 0 or less: no time-out

    void CallOnProgress() const;
    void CallOnDone(const std::optional<std::string>& error) const;
};

// GET and form POST without blocking the game: each request starts at once and is recorded, and
// the component's per-frame poll reports completion, time-out and progress, on real time (a time
// scale of 0 does not stop it). A request that times out is aborted. Requests without a time-out
// still end, as a transport failure, when they cannot connect or when no byte moves for a while.
//
//   framework::HttpManager::SimplePost(url, {{"user", name}}, [](auto& error, auto& www) {
//       if (!error) Use(www.text());
//   });
class HttpManager final : public engine::Behaviour {
public:
    static constexpr const char* TIMEOUT_ERROR = "TimeOut";
    static constexpr float DEFAUT_TIMEOUT = 20.0f;

    HttpManager() = default;
    HttpManager(const HttpManager&) = delete;  // owns its transfers; never copied

    // The instance; created on first use on the kept scene object "HttpManager(Auto)".
    [[nodiscard]] static HttpManager* ins();

    static void Get(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress, float TimeOut);
    static void Post(const std::string& url, const std::vector<engine::HttpFormField>& form,
                     OnHttpResponse onResponse, OnProgress onProgress, float timeOut);
    // GET whose body is written to `file` (put in place only when the transfer succeeded), with
    // no size limit; the response's text is then empty.
    static void GetFile(const std::string& url, const std::filesystem::path& file, OnHttpResponse onResponse,
                        OnProgress onProgress, float timeOut);
    // The same with the 20-second time-out.
    static void SimpleGet(const std::string& url, OnHttpResponse onResponse, OnProgress onProgress = nullptr);
    static void SimplePost(const std::string& url, const std::vector<engine::HttpFormField>& form,
                           OnHttpResponse onResponse, OnProgress onProgress = nullptr);

    // Limits of every request, time-out or not; a test may shorten them.
    float connectTimeoutSeconds = 15;
    float stallTimeoutSeconds = 30;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    [[nodiscard]] std::size_t pendingCount() const { return _reqests.size(); }

private:
    void Record(std::shared_ptr<engine::HttpRequest> www, OnHttpResponse onDone, OnProgress onProgress,
                float timeOut);
    [[nodiscard]] engine::HttpRequestOptions TransportOptions() const;

    engine::HttpClient client_;
    std::vector<HttpRequest> _reqests;  // pending, in the order they were made
};

}  // namespace framework
