#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/net/WebSocketClient.h"

namespace engine {

// Hands a connection's events to the owner's handlers until the owner turns it off. Events run
// under the lock, so turning off waits for a running handler and no handler starts afterwards.
// The lock is recursive: a handler may call Close or Shutdown on its own client.
struct WebSocketHandlerGate {
    explicit WebSocketHandlerGate(WebSocketHandlers h) : handlers(std::move(h)) {}

    void Open();
    void Message(const std::string& data, bool binary);
    void Error(const std::string& error);
    void Close(const WebSocketCloseInfo& info);
    void TurnOff();

private:
    std::recursive_mutex mutex_;
    bool on_ = true;
    WebSocketHandlers handlers;
};

// One connection and the io context of its thread (internal to engine/net). The client runs Run
// on a thread of its own; that thread holds a reference until it ends.
class WebSocketSession {
public:
    virtual ~WebSocketSession() = default;

    // A session whose first step is connecting, taken once Run starts.
    [[nodiscard]] static std::shared_ptr<WebSocketSession> Start(WebSocketAddress address,
                                                                 std::shared_ptr<WebSocketHandlerGate> gate);

    // The socket thread's work: returns once the connection has closed.
    virtual void Run() = 0;

    virtual bool Send(std::string text) = 0;
    virtual void Close(int code, std::string reason) = 0;
    virtual void Shutdown() = 0;
    [[nodiscard]] virtual WebSocketState state() const = 0;
    [[nodiscard]] virtual bool threadRunning() const = 0;
};

}  // namespace engine
