#pragma once

#include <chrono>
#include <map>
#include <string>

namespace foundation {

// Named stopwatches for ad-hoc timing in the log. Main thread only.
struct StopWatchUtil {
    // Starts a stopwatch under the name; std::invalid_argument when one is already running.
    static void Start(const std::string& name);
    // Logs "<name> : <elapsed whole milliseconds>" and removes the stopwatch;
    // std::out_of_range when none runs under the name.
    static void Stop(const std::string& name);

    StopWatchUtil() = delete;

private:
    static inline std::map<std::string, std::chrono::steady_clock::time_point> watchs;
};

}  // namespace foundation
