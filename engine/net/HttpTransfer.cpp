/*
 * Carries one request through libcurl: Prepare configures the easy handle, then curl's callbacks
 * write body, headers and progress figures straight into the HttpRequest. Each callback gets the
 * transfer's own address as its user pointer, so the object must stay in place while the handle is
 * in use. A download goes to a partial file beside its target, and FinishDownload renames or
 * removes it. If FinishDownload was never reached, the destructor removes the partial file.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/TrustStore.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// Without a positive time-out the deadline stays at the clock's maximum, so TimedOut needs no
// separate case for "none". The clock starts at startedAt, not at the first byte.
HttpTransfer::HttpTransfer(HttpRequest& owner, Clock::time_point startedAt) : request(owner), easy(curl_easy_init()) {
    const float timeout = owner.options_.timeoutSeconds;
    if (timeout > 0)
        deadline = startedAt + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(timeout));
}

// The handle goes before the header list, because curl keeps a pointer to the list instead of
// copying it. A file still open here belongs to a transfer that never reached FinishDownload, such
// as a cancelled one, so its partial data is deleted.
HttpTransfer::~HttpTransfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
    if (downloadFile.is_open()) {
        downloadFile.close();
        std::error_code ignored;
        std::filesystem::remove(partialPath, ignored);
    }
}

bool HttpTransfer::Prepare(const std::optional<std::string>& postBody) {
    if (easy == nullptr) {
        setupError = "cannot create a transfer";
        return false;
    }
    const HttpRequestOptions& options = request.options_;
    if (!options.downloadPath.empty()) {
        // The partial file sits in the target's directory, so the later rename stays on one file
        // system: "a.bin" is written as "a.bin.download". Opening with trunc discards a leftover
        // from an earlier run.
        partialPath = options.downloadPath;
        partialPath += ".download";
        downloadFile.open(partialPath, std::ios::binary | std::ios::trunc);
        if (!downloadFile) {
            setupError = "cannot create the download file " + partialPath.string();
            return false;
        }
    }

    curl_easy_setopt(easy, CURLOPT_URL, request.url_.c_str());
    // Lets code that holds only the easy handle, as in a multi-interface completion message, find
    // its transfer again.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list for the first address: a caller may open a file address, but a server
    // cannot redirect a request to one.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Peers are verified against the shared trust store, not against files curl would read
    // again for every connection.
    curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &HttpTransfer::OnTlsContext);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    // curl leaves progress reporting off by default; without this line OnProgress would not be
    // called.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Both end the transfer as a transport failure with the transport's own error text.
    if (options.connectTimeoutSeconds > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutSeconds * 1000));
    if (options.stallTimeoutSeconds > 0) {
        // Slower than 1 byte per second counts as stalled. The time is in whole seconds and 0
        // turns the check off, so it is rounded up: 0.2 becomes 1 and 2.5 becomes 3.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::ceil(options.stallTimeoutSeconds)));
    }

    if (postBody) {
        // CURLOPT_POSTFIELDS stores only the pointer, so the text is copied into the member first
        // and must not change until the transfer ends.
        body = *postBody;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
        // A known length: the body goes out whole with Content-Length, never chunked.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // No "Expect: 100-continue" round trip before larger bodies.
        headerList = curl_slist_append(headerList, "Expect:");
    }
    for (const auto& [name, value] : options.headers)
        headerList = curl_slist_append(headerList, (name + ": " + value).c_str());
    // Set after all appends, so that curl gets the head of the complete list.
    if (headerList != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    return true;
}

// Closing comes first because it flushes buffered data, and a full disk may show only then. A
// request that had already failed returns true with error untouched, so its own reason is kept;
// false means that a successful transfer lost its file.
bool HttpTransfer::FinishDownload(bool succeeded, std::string& error) {
    if (!downloadFile.is_open()) return true;
    downloadFile.close();
    const bool written = !downloadFile.fail();
    std::error_code ignored;
    if (succeeded && written) {
        std::error_code renameError;
        std::filesystem::rename(partialPath, request.options_.downloadPath, renameError);
        if (!renameError) return true;
        error = "cannot put the download in place: " + renameError.message();
    } else if (succeeded) {
        error = "cannot write the download file " + partialPath.string();
    }
    // Reached on every path except a completed rename, so no partial file is meant to remain. A
    // failed removal is ignored, as the result is already decided.
    std::filesystem::remove(partialPath, ignored);
    return !succeeded;
}

// curl calls this for a new TLS context before the handshake, which is when the shared store has
// to be in place.
CURLcode HttpTransfer::OnTlsContext(CURL*, void* context, void*) {
    TrustStore::Use(static_cast<SSL_CTX*>(context));
    return CURLE_OK;
}

bool HttpTransfer::TimedOut(Clock::time_point now) const { return now >= deadline; }

size_t HttpTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const size_t length = size * count;
    if (transfer.downloadFile.is_open()) {
        transfer.downloadFile.write(data, static_cast<std::streamsize>(length));
        // Returning less than given makes curl fail the transfer with its write error.
        return transfer.downloadFile ? length : 0;
    }
    std::string& body = transfer.request.body_;
    // Compares with the room left instead of adding sizes, which could overflow; the min stops the
    // subtraction from wrapping below 0. With a limit of 100 and 90 bytes held, 10 more fit and 11
    // are refused. The flag tells this stop apart from other write errors.
    if (length > transfer.request.options_.maxBodyBytes - std::min(body.size(), transfer.request.options_.maxBodyBytes)) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    body.append(data, length);
    return length;
}

// Called once per header line; data is not null-terminated, hence the view with a length. The
// blank line that closes a block has no colon and is skipped.
size_t HttpTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto& request = static_cast<HttpTransfer*>(self)->request;
    const size_t length = size * count;
    const std::string_view line(data, length);
    // A status line starts a new header block (after a redirect, only the last block counts).
    if (line.starts_with("HTTP/")) {
        request.responseHeaders_.clear();
        return length;
    }
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos)
        request.responseHeaders_.emplace_back(Trimmed(line.substr(0, colon)), Trimmed(line.substr(colon + 1)));
    return length;
}

// curl calls this often, even when nothing moved, so the flag is raised only on a real change.
// User callbacks are not run from here.
int HttpTransfer::OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                             curl_off_t uploaded) {
    auto& request = static_cast<HttpTransfer*>(self)->request;
    if (downloadTotal != request.downloadTotal_ || downloaded != request.downloaded_ ||
        uploadTotal != request.uploadTotal_ || uploaded != request.uploaded_) {
        request.downloadTotal_ = downloadTotal;
        request.downloaded_ = downloaded;
        request.uploadTotal_ = uploadTotal;
        request.uploaded_ = uploaded;
        request.progressChanged_ = true;
    }
    // Any other value but curl's own continue code would abort the transfer.
    return 0;
}

}  // namespace engine
