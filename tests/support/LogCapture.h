#pragma once

#include <string>
#include <vector>

#include "engine/core/Debug.h"

namespace testing_support {

// Records every log line written while it lives; tests assert on the messages.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<Line> Lines() const;
    // Whether any line of at least this level contains the text.
    [[nodiscard]] bool Contains(const std::string& text, engine::LogLevel atLeast = engine::LogLevel::Info) const;
    [[nodiscard]] int Count(engine::LogLevel level) const;
    void Clear();

private:
    struct Shared;
    Shared* shared_;
    int sinkId_;
};

}  // namespace testing_support
