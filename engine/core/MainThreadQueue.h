#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Closures posted from any thread, run on the main thread once a frame. A closure posted while
// the queue runs waits for the next frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> action);
    // Runs what was posted before the call; exceptions are logged.
    void Drain();
    [[nodiscard]] size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
