/*
 * Checks an address and hands it to a separate opener process without waiting for it. OpenUrl goes
 * through OpenUrlWith, which spawns nothing until IsOpenableUrl accepts the address. A true result
 * means that the process started, not that a page was shown.
 */
#include "engine/device/SystemBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/AsciiCase.h"
#include "engine/core/Debug.h"

extern char** environ;

namespace engine {

bool SystemBrowser::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithIgnoringCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and count as a control
        // character.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    const std::size_t hostEnd = rest.find_first_of("/?#");
    return clean && hostEnd != 0 && !rest.empty();
}

bool SystemBrowser::OpenUrl(std::string_view url) { return OpenUrlWith("xdg-open", url); }

bool SystemBrowser::OpenUrlWith(const std::string& opener, std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Debug::LogError("Not opening the address (only http and https addresses): " + std::string(url));
        return false;
    }
    std::string program = opener;
    // The view need not end in a null, which argv strings must.
    std::string address(url);
    std::vector<char*> arguments = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        Debug::LogError("Cannot start " + opener + ": " + std::strerror(error));
        return false;
    }
    // The opener may run as long as the browser does; a thread of its own collects it.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
