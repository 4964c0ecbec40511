#include "framework/resources/WebRead.h"

#include "engine/net/HttpRequest.h"
#include "engine/resources/Resources.h"

namespace framework {

namespace {
constexpr std::string_view kFileScheme = "file://";
}

bool IsLocalAddress(const std::string& url) { return url.starts_with(kFileScheme); }

WebRead WebRead::ReadLocal(const std::string& url) {
    WebRead read{.url = url, .isDone = true, .error = {}, .text = {}};
    std::string path = url.substr(kFileScheme.size());
    // "file:///abs" and "file://abs" both name the absolute path.
    if (!path.starts_with('/')) path.insert(path.begin(), '/');
    while (path.starts_with("//")) path.erase(path.begin());
    if (auto contents = engine::ReadWholeFile(path))
        read.text = std::move(*contents);
    else
        read.error = "Cannot read file " + path;
    return read;
}

WebRead WebRead::FromHttp(const engine::HttpRequest& request) {
    WebRead read{.url = request.url(), .isDone = true, .error = request.error(), .text = request.text()};
    if (read.error.empty() && request.result() != engine::HttpResult::Succeeded)
        read.error = std::string(engine::ToString(request.result()));
    return read;
}

WebRead WebRead::Refused(const std::string& url, std::string why) {
    return {.url = url, .isDone = false, .error = std::move(why), .text = {}};
}

}  // namespace framework
