#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

// The engine's log: standard error, the log file of the data folder once one is set, and any
// capture a test installs. Safe to call from any thread. Messages are shown escaped where they
// hold a control byte, a malformed UTF-8 byte (\xNN) or a byte-order mark (\uFEFF).
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Appends every line to this file as well (empty path: no file).
    static void SetLogFile(const std::string& path);
    // Whether lines also go to standard error (on by default).
    static void SetEcho(bool echo);

    using Sink = std::function<void(LogLevel, std::string_view)>;
    // Installs an extra receiver of every line; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

[[nodiscard]] std::string_view ToString(LogLevel level);

}  // namespace engine
