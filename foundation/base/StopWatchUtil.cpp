#include "foundation/base/StopWatchUtil.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/Debug.h"

namespace foundation {

void StopWatchUtil::Start(const std::string& name) {
    if (!watchs.emplace(name, std::chrono::steady_clock::now()).second)
        throw std::invalid_argument("a stopwatch named \"" + name + "\" is already running");
}

void StopWatchUtil::Stop(const std::string& name) {
    const auto started = watchs.at(name);
    const long long elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
            .count();
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, elapsed);
    (void)error;
    engine::Debug::Log(name + " : " + std::string(buffer, end));
    watchs.erase(name);
}

}  // namespace foundation
