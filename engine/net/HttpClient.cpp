/*
 * Runs HTTP requests side by side on one libcurl multi handle, without blocking. Get, PostForm and
 * PostRaw all go through Start, which creates the request, adds it to pending_ and begins the
 * transfer. Poll has to be called repeatedly: it moves the transfers on, settles those that ended
 * or timed out through Finish, and then runs the callbacks on the calling thread. Errors during
 * start-up are stored in the transfer and surface in the next Poll too. Cancel ends a request at
 * once and drops its callbacks.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/net/HttpTransfer.h"

namespace engine {
namespace {

// Statuses from 400 up become HttpError; lower ones, a 302 for instance, count as success once the
// transfer itself went well.
constexpr long kFirstErrorStatus = 400;
constexpr const char* kTimeoutError = "TimeOut";
constexpr const char* kCancelledError = "Cancelled";

CURLM* Multi(void* handle) { return static_cast<CURLM*>(handle); }

void InitCurlOnce() {
    static std::once_flag once;
    // The libcurl set-up is global to the process, so it runs once however many clients are
    // created, even from several threads.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Debug::LogError("libcurl failed to initialise");
    });
}

std::string TransportError(const HttpTransfer& transfer) {
    // The buffer usually holds more detail than the general text for the code, but it can be
    // empty, hence the fallback.
    if (transfer.errorBuffer[0] != '\0') return transfer.errorBuffer;
    return curl_easy_strerror(transfer.doneCode);
}

}  // namespace

HttpClient::HttpClient() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) Debug::LogError("HTTP client has no transfer handle; every request will fail");
}

HttpClient::~HttpClient() {
    // Loops over a copy because Cancel erases from pending_. This must come before the cleanup
    // below, as Finish still detaches handles from multi_.
    for (const std::shared_ptr<HttpRequest>& request : std::vector(pending_)) Cancel(*request);
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

// Keeps the order of the fields and any repeated names. Names and values are escaped separately,
// so "a" = "x y" and "b" = "1&2" give "a=x%20y&b=1%262".
std::string HttpClient::EncodeForm(const std::vector<HttpFormField>& fields) {
    std::string encoded;
    for (const auto& [name, value] : fields) {
        char* escapedName = curl_easy_escape(nullptr, name.data(), static_cast<int>(name.size()));
        char* escapedValue = curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size()));
        if (!encoded.empty()) encoded += '&';
        // A failed escape returns null, which must not be appended to a std::string; it counts as
        // empty text instead.
        encoded += escapedName != nullptr ? escapedName : "";
        encoded += '=';
        encoded += escapedValue != nullptr ? escapedValue : "";
        curl_free(escapedName);
        curl_free(escapedValue);
    }
    return encoded;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, HttpRequestOptions options) {
    return Start(std::move(url), std::move(options), std::nullopt);
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string url, const std::vector<HttpFormField>& fields,
                                                  HttpRequestOptions options) {
    // Placed in front, so headers given by the caller come after it.
    options.headers.insert(options.headers.begin(), {"Content-Type", "application/x-www-form-urlencoded"});
    return Start(std::move(url), std::move(options), EncodeForm(fields));
}

// Sends the body as given and adds no content type; put one in options.headers if the server needs
// it.
std::shared_ptr<HttpRequest> HttpClient::PostRaw(std::string url, std::string body, HttpRequestOptions options) {
    return Start(std::move(url), std::move(options), std::move(body));
}

std::shared_ptr<HttpRequest> HttpClient::Start(std::string url, HttpRequestOptions options,
                                               const std::optional<std::string>& postBody) {
    std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url), std::move(options)));
    request->transfer_ = std::make_unique<HttpTransfer>(*request, HttpTransfer::Clock::now());
    request->client_ = this;
    // The shared pointer stored here keeps the request alive until it ends, even if the caller
    // drops the returned one.
    pending_.push_back(request);
    HttpTransfer& transfer = *request->transfer_;
    // A request that cannot start is reported as failed by the next Poll, like any other end.
    if (transfer.Prepare(postBody) && multi_ != nullptr) {
        if (curl_multi_add_handle(Multi(multi_), transfer.easy) != CURLM_OK) transfer.setupError = "cannot start the transfer";
        // Starts the transfer now; its end is still reported by Poll.
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
    } else if (transfer.setupError.empty()) {
        // Reached without a multi handle, or when Prepare failed without giving a reason. Some
        // text must be set, since Poll recognises a failed start by setupError not being empty.
        transfer.setupError = "no transfer handle";
    }
    return request;
}

// The caller must hold a shared_ptr to the request: Finish drops the one in pending_, and the
// options are still changed after that. Clearing both callbacks means onComplete never runs for a
// cancelled request.
void HttpClient::Cancel(HttpRequest& request) {
    Finish(request, HttpResult::Cancelled, kCancelledError);
    request.options_.onComplete = nullptr;
    request.options_.onProgress = nullptr;
}

void HttpClient::Finish(HttpRequest& request, HttpResult result, std::string error) {
    if (request.transfer_ != nullptr) {
        std::string downloadError;
        // Settles the download before the result is stored, because a file that could not be kept
        // turns even a success into Failed.
        const bool kept = request.transfer_->FinishDownload(result == HttpResult::Succeeded, downloadError);
        if (!kept) {
            result = HttpResult::Failed;
            error = downloadError;
        }
        // The easy handle has to leave the multi handle before the transfer that holds it is
        // destroyed.
        if (multi_ != nullptr && request.transfer_->easy != nullptr)
            curl_multi_remove_handle(Multi(multi_), request.transfer_->easy);
        request.transfer_.reset();
    }
    request.result_ = result;
    request.error_ = std::move(error);
    request.client_ = nullptr;
    // Comes last because it may release the final owner of the request. In Poll the snapshot still
    // holds one.
    std::erase_if(pending_, [&](const std::shared_ptr<HttpRequest>& r) { return r.get() == &request; });
}

void HttpClient::FinishTransfer(HttpRequest& request) {
    HttpTransfer& transfer = *request.transfer_;
    // Checked first: after a failed start there is no response to ask the handle about.
    if (!transfer.setupError.empty()) {
        Finish(request, HttpResult::Failed, transfer.setupError);
        return;
    }
    // The status stays known when the body then fails.
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    request.statusCode_ = status;
    // Tested before doneCode, so the size message wins when both report a problem.
    if (transfer.bodyTooLarge) {
        request.body_.clear();
        Finish(request, HttpResult::Failed,
               "response larger than " + std::to_string(request.options_.maxBodyBytes) + " bytes");
        return;
    }
    if (transfer.doneCode != CURLE_OK) {
        Finish(request, HttpResult::Failed, TransportError(transfer));
        return;
    }
    if (status >= kFirstErrorStatus)
        Finish(request, HttpResult::HttpError, "The requested URL returned error: " + std::to_string(status));
    else
        Finish(request, HttpResult::Succeeded, {});
}

void HttpClient::Poll() {
    if (multi_ != nullptr) {
        int running = 0;
        curl_multi_perform(Multi(multi_), &running);
        int queued = 0;
        // This loop only marks transfers as done. Finishing them here would remove handles from
        // the multi handle, and a message does not survive the removal of its handle.
        while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            HttpTransfer* transfer = nullptr;
            // Reads back the pointer stored with the easy handle, which leads from a libcurl
            // message to its transfer.
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            if (transfer == nullptr) continue;
            transfer->done = true;
            transfer->doneCode = message->data.result;
        }
    }

    // Ends are decided for every request first, then the callbacks run over that snapshot, so a
    // callback that starts or cancels requests does not disturb this pass.
    const HttpTransfer::Clock::time_point now = HttpTransfer::Clock::now();
    // Also keeps each request alive while Finish erases it from pending_.
    const std::vector<std::shared_ptr<HttpRequest>> snapshot = pending_;
    std::vector<bool> completed(snapshot.size(), false);
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        HttpRequest& request = *snapshot[i];
        HttpTransfer& transfer = *request.transfer_;
        // Tested before the timeout, so a transfer that ended by the time its limit passed still
        // reports its real result.
        if (transfer.done || !transfer.setupError.empty()) {
            FinishTransfer(request);
            completed[i] = true;
        } else if (transfer.TimedOut(now)) {
            Finish(request, HttpResult::TimedOut, kTimeoutError);
            completed[i] = true;
        }
    }
    for (std::size_t i = 0; i < snapshot.size(); ++i) {
        HttpRequest& request = *snapshot[i];
        // A callback run earlier in this loop may have cancelled this request.
        if (request.result_ == HttpResult::Cancelled) continue;
        if (request.progressChanged_) {
            // Cleared before the call. Several changes between two polls lead to a single call,
            // and the last progress arrives before onComplete.
            request.progressChanged_ = false;
            // Called from a local: a callback that cancels its request releases the stored one.
            HttpCallback onProgress = request.options_.onProgress;
            if (onProgress) onProgress(request);
            if (request.result_ == HttpResult::Cancelled) continue;
        }
        if (!completed[i]) continue;
        // The callbacks are released once the request has ended, so captures do not outlive it.
        HttpCallback onComplete = std::move(request.options_.onComplete);
        // Set to null outright, since a move alone need not leave the stored callback empty.
        request.options_.onComplete = nullptr;
        request.options_.onProgress = nullptr;
        if (onComplete) onComplete(request);
    }
}

}  // namespace engine
