/*
 * Answers callers' questions about a request from the counters, headers and result stored in it,
 * and passes cancellation to its client. Both progress figures go through one helper and differ
 * only in which results count as finished.
 */
#include "engine/net/HttpRequest.h"

#include <algorithm>

#include "engine/core/AsciiCase.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"

namespace engine {
namespace {

// A known total gives a clamped ratio: 50 of 200 reads 0.25. With a total of 0 there is nothing to
// divide by, so only the finished flag decides between 0 and 1.
float Fraction(std::int64_t done, std::int64_t total, bool finished) {
    if (total > 0) return std::clamp(static_cast<float>(done) / static_cast<float>(total), 0.0f, 1.0f);
    return finished ? 1.0f : 0.0f;
}

}  // namespace

std::string_view ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Pending: return "Pending";
        case HttpResult::Succeeded: return "Succeeded";
        case HttpResult::HttpError: return "HttpError";
        case HttpResult::Failed: return "Failed";
        case HttpResult::TimedOut: return "TimedOut";
        case HttpResult::Cancelled: return "Cancelled";
    }
    return "Unknown";
}

HttpRequest::HttpRequest(std::string url, HttpRequestOptions options)
    : url_(std::move(url)), options_(std::move(options)) {}

// Defined here because destroying transfer_ needs the complete HttpTransfer type, which the header
// only declares.
HttpRequest::~HttpRequest() = default;

std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [headerName, value] : responseHeaders_)
        if (EqualsIgnoringCase(headerName, name)) return value;
    return std::nullopt;
}

float HttpRequest::downloadProgress() const {
    return Fraction(downloaded_, downloadTotal_, result_ == HttpResult::Succeeded);
}

// An HttpError counts as finished here but not for the download: a GET answered with 404 and no
// announced size reads 1 for upload and 0 for download.
float HttpRequest::uploadProgress() const {
    return Fraction(uploaded_, uploadTotal_, result_ == HttpResult::Succeeded || result_ == HttpResult::HttpError);
}

void HttpRequest::Cancel() {
    if (client_ != nullptr) client_->Cancel(*this);
}

}  // namespace engine
