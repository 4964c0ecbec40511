#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class WebSocketSession;
struct WebSocketHandlerGate;

enum class WebSocketState { Closed, Connecting, Open, Closing };

struct WebSocketCloseInfo {
    int code = 0;               // the close frame's code; 1006 when the connection ended without one
    std::string reason{};       // the close frame's reason text, when it had one
    std::size_t unsentFrames = 0;  // frames given to Send that never went out (also told by onError)
};

// The events of a connection. They run on the socket's own thread, never on the main thread:
// keep them short and hand work to the main thread (Engine::PostToMainThread). Per connection:
// onOpen once when the handshake is done; onMessage per text or binary frame, in arrival order;
// onError when the connection failed or broke or queued frames could not be sent; onClose last
// and exactly once, after any onError.
struct WebSocketHandlers {
    std::function<void()> onOpen{};
    std::function<void(const std::string& data, bool binary)> onMessage{};
    std::function<void(const WebSocketCloseInfo& info)> onClose{};
    std::function<void(const std::string& error)> onError{};
};

// Where a "ws://" or "wss://" address points.
struct WebSocketAddress {
    bool secure = false;
    std::string host{};
    std::string port{};
    std::string target = "/";  // path and query

    // None for anything but an absolute ws or wss address with a host (letter case of the scheme ignored).
    [[nodiscard]] static std::optional<WebSocketAddress> Parse(std::string_view url);
};

// A WebSocket client on Boost.Beast, over plain TCP or TLS (peer and host name verified against
// TrustStore), with a thread of its own per connection. The calls below belong to the owner's thread (as a rule the
// main thread) and never wait for the network; the events arrive on the socket thread.
class WebSocketClient {
public:
    explicit WebSocketClient(WebSocketHandlers handlers);
    // Shutdown, then waits until the socket thread has ended (at most about a second, for a
    // peer that does not answer the close frame), so nothing of it outlives the client.
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // Starts connecting. False (and an error in the log) for a bad address or while a
    // connection is still under way; a client may connect again after its last one closed.
    bool Connect(std::string_view url);
    // Queues a text frame; frames sent while connecting go out once the connection opens.
    // False when there is no connection to send on, or after Close or Shutdown.
    bool Send(std::string text);
    // Sends what is queued, then starts the closing handshake, all within five seconds (or
    // abandons a connection still being made); onClose follows, counting frames not sent.
    void Close(int code = 1000, std::string reason = {});
    // Ends the connection without raising any further event. Returns at once: the socket thread
    // says goodbye (a close frame, at most one second of waiting) and ends by itself. Waits only
    // for an event handler that is running at this moment.
    void Shutdown();

    [[nodiscard]] WebSocketState state() const;
    // Whether the last connection's socket thread is still running (it ends shortly after its
    // connection closed or after Shutdown).
    [[nodiscard]] bool socketThreadRunning() const;

private:
    void JoinSocketThread();

    WebSocketHandlers handlers_;
    std::shared_ptr<WebSocketHandlerGate> gate_;  // the current connection's events
    std::shared_ptr<WebSocketSession> session_;   // the current connection, shared with its thread
    std::thread socketThread_;                    // the current connection's thread
};

}  // namespace engine

// Usage:
//   engine::WebSocketClient socket({.onMessage = [](const std::string& text, bool /*binary*/) {
//       engine::Engine::Current().PostToMainThread([text] { Handle(text); });
//   }});
//   socket.Connect("wss://example.test/rpc");
//   socket.Send(R"({"T":"Ping","P":0})");
