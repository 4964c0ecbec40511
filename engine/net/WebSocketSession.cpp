#include "engine/net/WebSocketSession.h"

#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>

#include "engine/net/TrustStore.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// Limit for connecting and both handshakes.
constexpr auto kConnectTimeout = std::chrono::seconds(30);
// How long closing may take, from sending what was queued to the server's answer to the close
// frame, before the socket is dropped.
constexpr auto kCloseTimeout = std::chrono::seconds(5);
constexpr auto kShutdownTimeout = std::chrono::seconds(1);
constexpr int kClosedWithoutFrame = 1006;

// All members but the atomics, the post lock and the gate belong to the socket thread.
template <bool Secure>
class Session final : public WebSocketSession, public std::enable_shared_from_this<Session<Secure>> {
    using Stream = std::conditional_t<Secure, websocket::stream<beast::ssl_stream<beast::tcp_stream>>,
                                      websocket::stream<beast::tcp_stream>>;

public:
    Session(WebSocketAddress address, std::shared_ptr<WebSocketHandlerGate> gate)
        : address_(std::move(address)), gate_(std::move(gate)), tls_(asio::ssl::context::tls_client),
          resolver_(io_), goodbyeTimer_(io_) {
        if constexpr (Secure) {
            TrustStore::Use(tls_.native_handle());
            tls_.set_verify_mode(asio::ssl::verify_peer);
            SSL_CTX_set_min_proto_version(tls_.native_handle(), TLS1_2_VERSION);
            stream_.emplace(io_, tls_);
        } else {
            stream_.emplace(io_);
        }
        stream_->text(true);
    }

    void Begin() {
        asio::post(io_, [this] { Resolve(); });
    }

    bool Send(std::string text) override {
        const WebSocketState now = state_;
        if (sendingEnded_ || (now != WebSocketState::Connecting && now != WebSocketState::Open)) return false;
        return Post([this, text = std::move(text)]() mutable {
            outbox_.push_back(std::move(text));
            WriteNext();
        });
    }

    // What was queued before goes out first; the close frame follows once the queue is empty.
    void Close(int code, std::string reason) override {
        sendingEnded_ = true;
        Post([this, code, reason = std::move(reason)] {
            closeRequested_ = true;
            if (state_ == WebSocketState::Open) {
                state_ = WebSocketState::Closing;
                closeReason_ = websocket::close_reason(static_cast<websocket::close_code>(code), reason);
                LimitClosing(kCloseTimeout);
                WriteNext();
            } else if (state_ == WebSocketState::Connecting) {
                Abandon();
            }
        });
    }

    void Shutdown() override {
        sendingEnded_ = true;
        Post([this] {
            stopping_ = true;
            if (state_ == WebSocketState::Closed) return;
            if (state_ == WebSocketState::Connecting) {
                Abandon();
                return;
            }
            if (!goodbyeSent_)
                SayGoodbye(websocket::close_code::going_away, kShutdownTimeout);
            else
                LimitClosing(kShutdownTimeout);
        });
    }

    void Run() override {
        io_.run();
        {
            std::lock_guard lock(postMutex_);
            finished_ = true;
        }
        // Work posted while run() was returning still runs; none can be posted from now on.
        io_.restart();
        io_.poll();
        state_ = WebSocketState::Closed;
        threadRunning_ = false;
    }

    [[nodiscard]] WebSocketState state() const override { return state_; }
    [[nodiscard]] bool threadRunning() const override { return threadRunning_; }

private:
    // Runs work on the socket thread, unless that thread has already finished.
    template <class Work>
    bool Post(Work&& work) {
        std::lock_guard lock(postMutex_);
        if (finished_) return false;
        asio::post(io_, std::forward<Work>(work));
        return true;
    }

    auto& Tcp() { return beast::get_lowest_layer(*stream_); }

    // Each step of connecting first checks whether the owner gave up meanwhile: a step whose
    // result was already on its way when the socket was dropped would otherwise carry on.
    bool GivenUp() {
        if (!stopping_ && !closeRequested_) return false;
        End({kClosedWithoutFrame, {}}, {});
        return true;
    }

    void Resolve() {
        if (GivenUp()) return;
        resolver_.async_resolve(address_.host, address_.port,
                                [this](beast::error_code error, asio::ip::tcp::resolver::results_type results) {
                                    if (GivenUp()) return;
                                    if (error) return Fail(error);
                                    Connect(results);
                                });
    }

    void Connect(const asio::ip::tcp::resolver::results_type& results) {
        Tcp().expires_after(kConnectTimeout);
        Tcp().async_connect(results, [this](beast::error_code error, const asio::ip::tcp::endpoint&) {
            if (GivenUp()) return;
            if (error) return Fail(error);
            if constexpr (Secure)
                ShakeHandsTls();
            else
                ShakeHandsWebSocket();
        });
    }

    void ShakeHandsTls() {
        auto& tls = stream_->next_layer();
        // The server name lets the server pick its certificate; the check ties that certificate to the host.
        SSL_set_tlsext_host_name(tls.native_handle(), address_.host.c_str());
        tls.set_verify_callback(asio::ssl::host_name_verification(address_.host));
        tls.async_handshake(asio::ssl::stream_base::client, [this](beast::error_code error) {
            if (GivenUp()) return;
            if (error) return Fail(error);
            ShakeHandsWebSocket();
        });
    }

    // The stream's own time limit (set before connecting) covers the handshakes; the open
    // connection has none, and closing is limited by goodbyeTimer_.
    void ShakeHandsWebSocket() {
        stream_->async_handshake(HostHeader(), address_.target, [this](beast::error_code error) {
            if (GivenUp()) return;
            if (error) return Fail(error);
            Tcp().expires_never();
            state_ = WebSocketState::Open;
            gate_->Open();
            Read();
            WriteNext();
        });
    }

    [[nodiscard]] std::string HostHeader() const {
        const bool ipv6 = address_.host.find(':') != std::string::npos;
        std::string host = ipv6 ? "[" + address_.host + "]" : address_.host;
        const bool defaultPort = address_.port == (Secure ? "443" : "80");
        return defaultPort ? host : host + ":" + address_.port;
    }

    void Read() {
        stream_->async_read(inbox_, [this](beast::error_code error, std::size_t) {
            if (error == websocket::error::closed) {
                const websocket::close_reason& reason = stream_->reason();
                return End({static_cast<int>(reason.code), std::string(reason.reason.c_str())}, {});
            }
            // Once the close frame is out, the close handshake's own completion reports the end.
            if (error && goodbyeSent_) return;
            if (error) return Fail(error);
            const std::string data = beast::buffers_to_string(inbox_.data());
            inbox_.consume(inbox_.size());
            gate_->Message(data, stream_->got_binary());
            Read();
        });
    }

    void WriteNext() {
        if (writing_ || stopping_ || goodbyeSent_) return;
        if (state_ != WebSocketState::Open && state_ != WebSocketState::Closing) return;
        if (outbox_.empty()) {
            if (closeReason_) SayGoodbye(*closeReason_, std::nullopt);
            return;
        }
        writing_ = true;
        stream_->async_write(asio::buffer(outbox_.front()), [this](beast::error_code error, std::size_t) {
            writing_ = false;
            if (error) return;  // the read side reports the broken connection
            outbox_.pop_front();
            WriteNext();
        });
    }

    // Sends the close frame; a limit replaces the one closing already has.
    void SayGoodbye(const websocket::close_reason& reason, std::optional<std::chrono::seconds> limit) {
        state_ = WebSocketState::Closing;
        goodbyeSent_ = true;
        if (limit) LimitClosing(*limit);
        stream_->async_close(reason, [this](beast::error_code error) {
            if (error) return Fail(error);
            const websocket::close_reason& answer = stream_->reason();
            End({static_cast<int>(answer.code), std::string(answer.reason.c_str())}, {});
        });
    }

    // Drops the connection when the closing handshake has not ended within the limit.
    void LimitClosing(std::chrono::seconds limit) {
        goodbyeTimer_.expires_after(limit);
        goodbyeTimer_.async_wait([this](beast::error_code error) {
            if (!error) Abandon();
        });
    }

    // Drops the connection at once; the operations under way end with errors.
    void Abandon() {
        beast::error_code ignored;
        resolver_.cancel();
        Tcp().socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        Tcp().close();
    }

    void Fail(beast::error_code error) {
        const bool asked = stopping_ || closeRequested_;
        End({kClosedWithoutFrame, {}}, asked ? std::string() : error.message());
    }

    // Frames still queued (the one being written included) are reported as not sent.
    void End(WebSocketCloseInfo info, std::string error) {
        if (state_ == WebSocketState::Closed) return;
        state_ = WebSocketState::Closed;
        goodbyeTimer_.cancel();
        Abandon();
        info.unsentFrames = outbox_.size();
        if (error.empty() && info.unsentFrames > 0)
            error = std::to_string(info.unsentFrames) + " queued frame(s) not sent before the connection closed";
        outbox_.clear();
        if (!error.empty()) gate_->Error(error);
        gate_->Close(info);
    }

    asio::io_context io_;  // first member: destroyed last, after everything that uses it
    const WebSocketAddress address_;
    const std::shared_ptr<WebSocketHandlerGate> gate_;
    asio::ssl::context tls_;
    asio::ip::tcp::resolver resolver_;
    asio::steady_timer goodbyeTimer_;
    std::optional<Stream> stream_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    std::optional<websocket::close_reason> closeReason_;  // Close was asked: sent once outbox_ is empty
    bool writing_ = false;
    bool goodbyeSent_ = false;
    bool closeRequested_ = false;
    bool stopping_ = false;

    std::atomic<WebSocketState> state_{WebSocketState::Connecting};
    std::atomic<bool> sendingEnded_{false};  // Close or Shutdown was called: Send refuses
    std::atomic<bool> threadRunning_{true};
    std::mutex postMutex_;
    bool finished_ = false;  // guarded by postMutex_
};

}  // namespace

std::shared_ptr<WebSocketSession> WebSocketSession::Start(WebSocketAddress address,
                                                          std::shared_ptr<WebSocketHandlerGate> gate) {
    if (address.secure) {
        auto session = std::make_shared<Session<true>>(std::move(address), std::move(gate));
        session->Begin();
        return session;
    }
    auto session = std::make_shared<Session<false>>(std::move(address), std::move(gate));
    session->Begin();
    return session;
}

}  // namespace engine
