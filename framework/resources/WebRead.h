#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpRequest;
}

namespace framework {

// The finished read of a streaming asset or of an address: the error text (empty on success) and
// the body. `isDone` is false only for a read that was refused before it started.
struct WebRead {
    std::string url;
    bool isDone = false;
    std::string error;
    std::string text;

    [[nodiscard]] bool ok() const { return isDone && error.empty(); }
    [[nodiscard]] std::vector<std::uint8_t> bytes() const { return {text.begin(), text.end()}; }

    // A "file://" address read from the local disk; an unreadable file gives its error text.
    [[nodiscard]] static WebRead ReadLocal(const std::string& url);
    // What an HTTP request ended with; a status of 400 or more is an error.
    [[nodiscard]] static WebRead FromHttp(const engine::HttpRequest& request);
    // A read refused before it started.
    [[nodiscard]] static WebRead Refused(const std::string& url, std::string why);
};

// True for a "file://" address.
[[nodiscard]] bool IsLocalAddress(const std::string& url);

}  // namespace framework
