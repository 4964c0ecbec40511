#pragma once

#include <curl/curl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/net/HttpRequest.h"

namespace engine {

// The curl side of one pending HttpRequest: the easy handle, its header list, the request body
// and the download file. Internal to engine/net; everything runs on the main thread inside
// HttpClient::Poll (curl calls these callbacks from curl_multi_perform).
struct HttpTransfer {
    using Clock = std::chrono::steady_clock;

    HttpTransfer(HttpRequest& request, Clock::time_point startedAt);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Sets the handle up for a GET, or a POST when postBody is given. False (and setupError set)
    // when the transfer cannot even start, e.g. the download file cannot be created.
    bool Prepare(const std::optional<std::string>& postBody);
    // Ends the download file: kept under its final name only when the request succeeded.
    // False (and the reason in error) when the finished file cannot be put in place.
    bool FinishDownload(bool succeeded, std::string& error);
    [[nodiscard]] bool TimedOut(Clock::time_point now) const;

    HttpRequest& request;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    std::string body;                             // the POST body; curl reads it in place
    std::filesystem::path partialPath;            // where a download goes until it is complete
    std::ofstream downloadFile;
    Clock::time_point deadline = Clock::time_point::max();
    bool done = false;                            // curl reported the transfer finished
    CURLcode doneCode = CURLE_OK;
    bool bodyTooLarge = false;                    // the body passed options.maxBodyBytes
    std::string setupError;
    char errorBuffer[CURL_ERROR_SIZE] = {};

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeader(char* data, size_t size, size_t count, void* self);
    static CURLcode OnTlsContext(CURL* easy, void* context, void* unused);
    static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);
};

}  // namespace engine
