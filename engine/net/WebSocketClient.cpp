/*
 * Turns a ws or wss URL into connection parts and runs the owner's side of one connection at a
 * time. Connect parses the address, retires the previous connection, then builds a fresh gate,
 * session and thread; Send, Close and Shutdown forward to the session. Events come back on the
 * socket thread through the gate, whose lock is where the two threads meet.
 */
#include "engine/net/WebSocketClient.h"

#include <algorithm>
#include <charconv>

#include "engine/core/AsciiCase.h"
#include "engine/core/Debug.h"
#include "engine/net/WebSocketSession.h"

namespace engine {
namespace {

bool IsValidPort(std::string_view port) {
    int value = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole text must be a number in range: "80a" stops at the a, "65536" is too large, and a
    // value that overflows int sets error.
    return error == std::errc() && end == port.data() + port.size() && value > 0 && value <= 65535;
}

}  // namespace

std::optional<WebSocketAddress> WebSocketAddress::Parse(std::string_view url) {
    WebSocketAddress address;
    if (StartsWithIgnoringCase(url, "wss://")) {
        address.secure = true;
        url.remove_prefix(6);
    } else if (StartsWithIgnoringCase(url, "ws://")) {
        url.remove_prefix(5);
    } else {
        return std::nullopt;
    }
    // Spaces and control characters are refused, as the target ends up in the handshake request.
    // Without the cast, bytes above 0x7F would be negative where char is signed and be refused
    // too.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
        return std::nullopt;
    url = url.substr(0, url.find('#'));
    // npos is the largest value, so min gives whichever mark comes first: in "host?x=/a" the '?'
    // at 4 wins and the target becomes "/?x=/a".
    const std::size_t authorityEnd = std::min(url.find('/'), url.find('?'));
    std::string_view authority = url.substr(0, authorityEnd);
    if (authorityEnd != std::string_view::npos) {
        address.target = std::string(url.substr(authorityEnd));
        if (address.target.front() == '?') address.target.insert(0, "/");
    }
    if (authority.find('@') != std::string_view::npos) return std::nullopt;

    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        // The brackets are dropped: "[::1]:9000" gives host "::1" and port "9000".
        address.host = std::string(authority.substr(1, close - 1));
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (!rest.starts_with(':')) return std::nullopt;
            port = rest.substr(1);
        }
    } else {
        const std::size_t colon = authority.find(':');
        address.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) port = authority.substr(colon + 1);
    }
    if (address.host.empty()) return std::nullopt;
    if (port.empty()) {
        address.port = address.secure ? "443" : "80";
    } else {
        if (!IsValidPort(port)) return std::nullopt;
        address.port = std::string(port);
    }
    return address;
}

void WebSocketHandlerGate::Open() {
    std::lock_guard lock(mutex_);
    // An unset handler is skipped, since calling an empty std::function throws.
    if (on_ && handlers.onOpen) handlers.onOpen();
}

void WebSocketHandlerGate::Message(const std::string& data, bool binary) {
    std::lock_guard lock(mutex_);
    if (on_ && handlers.onMessage) handlers.onMessage(data, binary);
}

void WebSocketHandlerGate::Error(const std::string& error) {
    std::lock_guard lock(mutex_);
    if (on_ && handlers.onError) handlers.onError(error);
}

void WebSocketHandlerGate::Close(const WebSocketCloseInfo& info) {
    std::lock_guard lock(mutex_);
    if (on_ && handlers.onClose) handlers.onClose(info);
}

void WebSocketHandlerGate::TurnOff() {
    std::lock_guard lock(mutex_);
    on_ = false;
}

WebSocketClient::WebSocketClient(WebSocketHandlers handlers) : handlers_(std::move(handlers)) {}

WebSocketClient::~WebSocketClient() {
    Shutdown();
    JoinSocketThread();
}

void WebSocketClient::JoinSocketThread() {
    // Assigning to or destroying a std::thread that is still joinable terminates the process, so
    // Connect and the destructor both come through here first.
    if (!socketThread_.joinable()) return;
    // From one of its own handlers the thread cannot be waited for; it ends by itself.
    if (socketThread_.get_id() == std::this_thread::get_id())
        socketThread_.detach();
    else
        socketThread_.join();
}

bool WebSocketClient::Connect(std::string_view url) {
    if (session_ != nullptr && session_->state() != WebSocketState::Closed) {
        Debug::LogError("WebSocket is still connected; close it before connecting again");
        return false;
    }
    // Parsed before the old connection is touched, so a bad address leaves its gate, session and
    // thread in place.
    std::optional<WebSocketAddress> address = WebSocketAddress::Parse(url);
    if (!address) {
        Debug::LogError("Not a WebSocket address: " + std::string(url));
        return false;
    }
    if (gate_ != nullptr) gate_->TurnOff();
    // The last connection has closed: its thread is at its very end.
    JoinSocketThread();
    gate_ = std::make_shared<WebSocketHandlerGate>(handlers_);
    session_ = WebSocketSession::Start(std::move(*address), gate_);
    // The lambda's own reference keeps the session alive even after a detach, when session_ may
    // already point to the next one.
    socketThread_ = std::thread([session = session_] { session->Run(); });
    return true;
}

bool WebSocketClient::Send(std::string text) { return session_ != nullptr && session_->Send(std::move(text)); }

void WebSocketClient::Close(int code, std::string reason) {
    if (session_ != nullptr) session_->Close(code, std::move(reason));
}

void WebSocketClient::Shutdown() {
    // The gate goes first, so that events raised by the session's shutdown find it off.
    if (gate_ != nullptr) gate_->TurnOff();
    if (session_ != nullptr) session_->Shutdown();
}

WebSocketState WebSocketClient::state() const {
    return session_ != nullptr ? session_->state() : WebSocketState::Closed;
}

bool WebSocketClient::socketThreadRunning() const { return session_ != nullptr && session_->threadRunning(); }

}  // namespace engine
