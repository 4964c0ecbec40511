#include "tests/support/LogCapture.h"

#include <mutex>

namespace testing_support {

struct LogCapture::Shared {
    mutable std::mutex mutex;
    std::vector<Line> lines;
};

LogCapture::LogCapture() : shared_(new Shared) {
    sinkId_ = engine::Debug::AddSink([shared = shared_](engine::LogLevel level, std::string_view message) {
        std::lock_guard lock(shared->mutex);
        shared->lines.push_back({level, std::string(message)});
    });
}

LogCapture::~LogCapture() {
    engine::Debug::RemoveSink(sinkId_);
    delete shared_;
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->lines;
}

bool LogCapture::Contains(const std::string& text, engine::LogLevel atLeast) const {
    std::lock_guard lock(shared_->mutex);
    for (const Line& line : shared_->lines)
        if (line.level >= atLeast && line.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(engine::LogLevel level) const {
    std::lock_guard lock(shared_->mutex);
    int n = 0;
    for (const Line& line : shared_->lines) n += line.level == level ? 1 : 0;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(shared_->mutex);
    shared_->lines.clear();
}

}  // namespace testing_support
