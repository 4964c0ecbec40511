#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// A WebSocket server on ws://127.0.0.1 (a free port) with a thread of its own, for testing
// WebSocket clients: records every text frame received, sends scripted frames, closes
// connections or refuses their handshake.
class WebSocketTestServer {
public:
    // Frames to send back for one received frame.
    using Responder = std::function<std::vector<std::string>(const std::string& received)>;

    WebSocketTestServer();
    ~WebSocketTestServer();  // drops every connection without a close frame
    WebSocketTestServer(const WebSocketTestServer&) = delete;
    WebSocketTestServer& operator=(const WebSocketTestServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string Url(const std::string& path = "/") const;  // "ws://127.0.0.1:<port>" + path

    // Set before clients connect.
    void SetGreeting(std::vector<std::string> frames);  // sent to each connection once it is open
    void SetResponder(Responder responder);
    void SetRefuseHandshake(bool refuse);               // upgrades answered with 403 Forbidden
    // Connections opened from now on read nothing (a peer that stops reading fills the
    // sender's buffers).
    void SetNotReading(bool notReading);

    // To every connection whose handshake the server has completed (see WaitForAccepted).
    void SendToAll(const std::string& text);
    void SendBinaryToAll(const std::string& bytes);
    void CloseAll(int code, const std::string& reason);

    [[nodiscard]] std::vector<std::string> ReceivedFrames() const;
    [[nodiscard]] std::vector<int> ClientCloseCodes() const;  // codes of the close frames clients sent
    [[nodiscard]] int openConnections() const;
    [[nodiscard]] int acceptedConnections() const;             // handshakes completed in all

    // Each waits up to the time-out; true when the condition was met.
    bool WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;
    bool WaitForAccepted(int count, std::chrono::milliseconds timeout) const;
    bool WaitForNoOpenConnections(std::chrono::milliseconds timeout) const;

private:
    friend class WebSocketTestSession;
    struct State;
    std::shared_ptr<State> state_;
    int port_ = 0;
};

}  // namespace testing_support
