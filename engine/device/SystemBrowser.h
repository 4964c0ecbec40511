#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens addresses in the desktop's browser through "xdg-open", started directly with the address
// as its one argument (no shell ever reads it). Only http and https addresses are opened.
class SystemBrowser {
public:
    // False (and an error in the log) for any other address or when the opener cannot start.
    static bool OpenUrl(std::string_view url);
    // The same with another opener program (looked up on PATH like "xdg-open").
    static bool OpenUrlWith(const std::string& opener, std::string_view url);

    // An http or https address with a host and no control characters.
    [[nodiscard]] static bool IsOpenableUrl(std::string_view url);
};

}  // namespace engine
