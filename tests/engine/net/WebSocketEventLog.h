/*
 * Turns the callbacks of a WebSocket client into a list of short strings that a test can wait for
 * and compare. The handlers append on the client's socket thread while the test thread waits or
 * reads, so one mutex guards both the list and the last error text, and each append wakes the
 * waiters. The handlers keep a pointer to the log, which must therefore outlive every client that
 * uses them.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/WebSocketClient.h"

namespace net_test {

// Records the events of one client as they arrive on its socket thread.
class EventLog {
public:
    engine::WebSocketHandlers Handlers() {
        return {.onOpen = [this] { Add("open"); },
                .onMessage = [this](const std::string& data, bool binary) { Add((binary ? "binary:" : "message:") + data); },
                .onClose = [this](const engine::WebSocketCloseInfo& info) {
                    // An empty reason leaves the second colon at the end, as in "close:1006:".
                    Add("close:" + std::to_string(info.code) + ":" + info.reason);
                },
                .onError = [this](const std::string& error) {
                    // The event is added before its text is stored, so a test should wait for the
                    // close that follows before it reads LastError(). Add() locks the same mutex,
                    // which is not recursive, so it has to return before the lock below is taken.
                    Add("error");
                    std::lock_guard lock(mutex_);
                    lastError_ = error;
                }};
    }

    bool WaitFor(const std::string& event, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        // Searches the whole list, so an event that came before the call counts at once, and a
        // repeated event is matched by its first occurrence.
        return changed_.wait_for(lock, timeout, [&] { return std::find(events_.begin(), events_.end(), event) != events_.end(); });
    }
    bool WaitForCount(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return events_.size() >= count; });
    }
    std::vector<std::string> Events() {
        std::lock_guard lock(mutex_);
        return events_;
    }
    std::string LastError() {
        std::lock_guard lock(mutex_);
        return lastError_;
    }

private:
    void Add(std::string event) {
        {
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(event));
        }
        // Notifies after the lock is released, so that a woken waiter can take the mutex straight
        // away.
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> events_;
    std::string lastError_;
};

}  // namespace net_test
