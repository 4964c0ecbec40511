#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

// A program run beside a test (no shell), such as an outside server to test against. Ended
// when this goes away: asked to stop, then killed if it has not stopped within two seconds.
class BackgroundProcess {
public:
    BackgroundProcess(std::string program, std::vector<std::string> arguments);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    [[nodiscard]] bool started() const { return pid_ > 0; }
    // Waits until something accepts connections on 127.0.0.1:port; false when the time-out
    // passes first or the program has ended.
    bool WaitForPort(int port, std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
};

}  // namespace testing_support
