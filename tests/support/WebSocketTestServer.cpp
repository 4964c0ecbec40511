/*
 * Runs a scriptable WebSocket server on a socket thread, while the test thread sets it up and
 * reads its records. Each accepted socket becomes a session that reads the HTTP request, refuses
 * or upgrades it, sends the greeting and then loops over incoming messages. Settings, records and
 * counters in State are shared under its mutex, and waiting tests are woken through its condition
 * variable. The session lists belong to the socket thread, so sending and closing are posted
 * there.
 */
#include "tests/support/WebSocketTestServer.h"

#include "tests/support/LoopbackListener.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace testing_support {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

}  // namespace

class WebSocketTestSession;

struct WebSocketTestServer::State {
    LoopbackListener listener;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<std::string> greeting;
    Responder responder;
    bool refuse = false;
    bool notReading = false;
    std::vector<std::string> frames;
    std::vector<int> closeCodes;
    int open = 0;
    int accepted = 0;

    // Socket thread only.
    std::vector<std::weak_ptr<WebSocketTestSession>> sessions;
    std::vector<std::shared_ptr<WebSocketTestSession>> idle;  // not reading: kept alive here

    // For changes that a Wait method may be waiting for. The lock is released before the
    // notification so that a woken thread can take it at once.
    template <class Change>
    void Update(Change change) {
        {
            std::lock_guard lock(mutex);
            change();
        }
        changed.notify_all();
    }
};

class WebSocketTestSession : public std::enable_shared_from_this<WebSocketTestSession> {
public:
    WebSocketTestSession(tcp::socket socket, WebSocketTestServer::State& server)
        : ws_(std::move(socket)), server_(server) {}

    // Reads the HTTP request here instead of leaving it to the WebSocket accept, so that Upgrade
    // can answer it with a 403.
    void Start() {
        http::async_read(ws_.next_layer(), buffer_, request_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Drop();
            self->Upgrade();
        });
    }

    // Socket thread only, as it touches the outbox without a lock. Data for a connection that is
    // not open is discarded silently.
    void Send(const std::string& data, bool binary = false) {
        if (!open_) return;
        outbox_.push_back({data, binary});
        WriteNext();
    }

    void Close(int code, const std::string& reason) {
        if (!open_) return;
        // Set before the close frame goes out, so that Ended does not record the client's answer
        // to it: after CloseAll(4000, ...) an echoed 4000 is not listed as a client close code.
        closing_ = true;
        ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(code), reason),
                        [self = shared_from_this()](beast::error_code) {});
    }

    // Leaves the counters alone: a pending read fails once the socket is closed, and its handler
    // calls Ended, which lowers open.
    void Drop() {
        beast::error_code ignored;
        ws_.next_layer().socket().shutdown(tcp::socket::shutdown_both, ignored);
        ws_.next_layer().socket().close(ignored);
    }

private:
    void Upgrade() {
        bool refuse = false;
        {
            std::lock_guard lock(server_.mutex);
            refuse = server_.refuse;
        }
        if (refuse || !websocket::is_upgrade(request_)) {
            auto response = std::make_shared<http::response<http::string_body>>(http::status::forbidden, request_.version());
            response->body() = "refused";
            response->keep_alive(false);
            response->prepare_payload();
            http::async_write(ws_.next_layer(), *response, [self = shared_from_this(), response](beast::error_code, std::size_t) {
                self->Drop();
            });
            return;
        }
        ws_.async_accept(request_, [self = shared_from_this()](beast::error_code error) {
            if (error) return self->Drop();
            self->Opened();
        });
    }

    void Opened() {
        open_ = true;
        std::vector<std::string> greeting;
        bool notReading = false;
        // One lock covers counting and copying, so a setting changed after WaitForAccepted returns
        // cannot affect this connection's greeting or reading.
        server_.Update([&] {
            ++server_.open;
            ++server_.accepted;
            greeting = server_.greeting;
            notReading = server_.notReading;
        });
        for (const std::string& frame : greeting) Send(frame);
        // Without a pending read nothing else holds the session once its writes end, so idle does.
        // Such a session never reaches Ended and stays counted in open.
        if (notReading)
            server_.idle.push_back(shared_from_this());
        else
            Read();
    }

    void Read() {
        ws_.async_read(inbox_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Ended(error);
            const std::string text = beast::buffers_to_string(self->inbox_.data());
            self->inbox_.consume(self->inbox_.size());
            WebSocketTestServer::Responder responder;
            // Text and binary messages are both recorded. The responder is copied here and called
            // after the lock is released, so it may itself use the server's methods; WaitForFrames
            // can return before the replies are sent.
            self->server_.Update([&] {
                self->server_.frames.push_back(text);
                responder = self->server_.responder;
            });
            if (responder)
                for (const std::string& reply : responder(text)) self->Send(reply);
            self->Read();
        });
    }

    // Beast allows one write at a time on a stream, so writing_ holds back the rest: three quick
    // Sends start one write, whose handler starts the next. The frame being written stays in the
    // deque, where push_back does not move it.
    void WriteNext() {
        if (writing_ || outbox_.empty() || !open_) return;
        writing_ = true;
        ws_.binary(outbox_.front().binary);
        ws_.async_write(asio::buffer(outbox_.front().data), [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->writing_ = false;
            if (error) return;
            self->outbox_.pop_front();
            self->WriteNext();
        });
    }

    // The read loop's only exit, so open falls once for each reading session. A close code is
    // recorded only when the client's close frame came first, not when the connection just broke.
    void Ended(beast::error_code error) {
        const bool closedByClient = error == websocket::error::closed;
        open_ = false;
        server_.Update([&] {
            --server_.open;
            if (closedByClient && !closing_) server_.closeCodes.push_back(static_cast<int>(ws_.reason().code));
        });
        Drop();
    }

    websocket::stream<beast::tcp_stream> ws_;
    WebSocketTestServer::State& server_;
    beast::flat_buffer buffer_;
    http::request<http::string_body> request_;
    beast::flat_buffer inbox_;
    struct Frame {
        std::string data;
        bool binary;
    };
    std::deque<Frame> outbox_;
    bool writing_ = false;
    bool open_ = false;
    bool closing_ = false;  // the server sent its close frame first
};

WebSocketTestServer::WebSocketTestServer() : state_(std::make_shared<State>()) {
    port_ = state_->listener.port();
    state_->listener.Start([state = state_.get()](tcp::socket socket) {
        auto session = std::make_shared<WebSocketTestSession>(std::move(socket), *state);
        std::erase_if(state->sessions, [](const auto& weak) { return weak.expired(); });
        state->sessions.push_back(session);
        session->Start();
    });
}

// Dropping ends the reads that keep sessions alive; idle ones have no read, so their owning list
// is cleared as well.
WebSocketTestServer::~WebSocketTestServer() {
    state_->listener.Stop([state = state_.get()] {
        for (const auto& weak : state->sessions)
            if (auto session = weak.lock()) session->Drop();
        state->idle.clear();
    });
}

std::string WebSocketTestServer::Url(const std::string& path) const {
    return "ws://127.0.0.1:" + std::to_string(port_) + path;
}

void WebSocketTestServer::SetGreeting(std::vector<std::string> frames) {
    std::lock_guard lock(state_->mutex);
    state_->greeting = std::move(frames);
}

void WebSocketTestServer::SetResponder(Responder responder) {
    std::lock_guard lock(state_->mutex);
    state_->responder = std::move(responder);
}

void WebSocketTestServer::SetRefuseHandshake(bool refuse) {
    std::lock_guard lock(state_->mutex);
    state_->refuse = refuse;
}

void WebSocketTestServer::SetNotReading(bool notReading) {
    std::lock_guard lock(state_->mutex);
    state_->notReading = notReading;
}

// Returns before anything is sent; the text is copied into the posted task. Posting also places it
// behind the greeting of a session that WaitForAccepted has already reported.
void WebSocketTestServer::SendToAll(const std::string& text) {
    asio::post(state_->listener.io(), [state = state_.get(), text] {
        for (const auto& weak : state->sessions)
            if (auto session = weak.lock()) session->Send(text);
    });
}

void WebSocketTestServer::SendBinaryToAll(const std::string& bytes) {
    asio::post(state_->listener.io(), [state = state_.get(), bytes] {
        for (const auto& weak : state->sessions)
            if (auto session = weak.lock()) session->Send(bytes, true);
    });
}

void WebSocketTestServer::CloseAll(int code, const std::string& reason) {
    asio::post(state_->listener.io(), [state = state_.get(), code, reason] {
        for (const auto& weak : state->sessions)
            if (auto session = weak.lock()) session->Close(code, reason);
    });
}

std::vector<std::string> WebSocketTestServer::ReceivedFrames() const {
    std::lock_guard lock(state_->mutex);
    return state_->frames;
}

std::vector<int> WebSocketTestServer::ClientCloseCodes() const {
    std::lock_guard lock(state_->mutex);
    return state_->closeCodes;
}

int WebSocketTestServer::openConnections() const {
    std::lock_guard lock(state_->mutex);
    return state_->open;
}

int WebSocketTestServer::acceptedConnections() const {
    std::lock_guard lock(state_->mutex);
    return state_->accepted;
}

// Counts all frames since the server was made: after two, waiting for one more means a count of 3.
// If enough have come, it returns at once.
bool WebSocketTestServer::WaitForFrames(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [&] { return state_->frames.size() >= count; });
}

bool WebSocketTestServer::WaitForAccepted(int count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [&] { return state_->accepted >= count; });
}

// Also true before the first client has connected, so wait for the connection first with
// WaitForAccepted.
bool WebSocketTestServer::WaitForNoOpenConnections(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [&] { return state_->open == 0; });
}

}  // namespace testing_support
