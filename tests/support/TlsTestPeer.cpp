/*
 * Accepts TLS connections on a loopback listener and relays their decrypted bytes to a plain
 * backend on the same machine. Each accepted socket gets a TlsRelay, which finishes the handshake,
 * connects to the backend and then copies in both directions. The handlers in flight own the
 * relay, so it goes away once both directions have ended; State keeps only weak references, to
 * drop what is left at destruction.
 */
#include "tests/support/TlsTestPeer.h"

#include "tests/support/LoopbackListener.h"

#include <boost/asio/ssl.hpp>

#include <array>
#include <atomic>

namespace testing_support {
namespace {

namespace asio = boost::asio;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// One client connection: the TLS side and the plain connection to the backend, with a pump
// each way. Either side ending ends both.
class TlsRelay : public std::enable_shared_from_this<TlsRelay> {
public:
    TlsRelay(tcp::socket socket, ssl::context& context, int backendPort, std::atomic<int>& accepted)
        : tls_(std::move(socket), context), backend_(tls_.get_executor()), backendPort_(backendPort),
          accepted_(accepted) {}

    void Start() {
        tls_.async_handshake(ssl::stream_base::server, [self = shared_from_this()](error_code error) {
            if (error) return self->Drop();
            // Counted before the backend is reached, so a connection counts even if the backend is
            // down, while a client that rejects the certificate does not.
            ++self->accepted_;
            const tcp::endpoint backend(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(self->backendPort_));
            self->backend_.async_connect(backend, [self](error_code connectError) {
                if (connectError) return self->Drop();
                self->Pump(self->tls_, self->backend_, self->fromClient_);
                self->Pump(self->backend_, self->tls_, self->fromBackend_);
            });
        });
    }

    // Closing both sockets cancels the other direction's pending operation, whose handler then
    // calls Drop again; errors from sockets already closed are ignored for that reason.
    void Drop() {
        error_code ignored;
        tls_.lowest_layer().shutdown(tcp::socket::shutdown_both, ignored);
        tls_.lowest_layer().close(ignored);
        backend_.shutdown(tcp::socket::shutdown_both, ignored);
        backend_.close(ignored);
    }

private:
    // Copies what arrives on one side to the other until either side ends.
    template <class From, class To>
    void Pump(From& from, To& to, std::array<char, 16384>& buffer) {
        // The next read starts only after the write has finished, so the buffer is not overwritten
        // while in use. self keeps the relay, and with it the referenced sockets and buffer,
        // alive.
        from.async_read_some(asio::buffer(buffer), [self = shared_from_this(), &from, &to, &buffer](error_code error,
                                                                                                      std::size_t n) {
            if (error) return self->Drop();
            asio::async_write(to, asio::buffer(buffer.data(), n), [self, &from, &to, &buffer](error_code writeError, std::size_t) {
                if (writeError) return self->Drop();
                self->Pump(from, to, buffer);
            });
        });
    }

    ssl::stream<tcp::socket> tls_;
    tcp::socket backend_;
    const int backendPort_;
    std::atomic<int>& accepted_;
    std::array<char, 16384> fromClient_{};
    std::array<char, 16384> fromBackend_{};
};

}  // namespace

struct TlsTestPeer::State {
    LoopbackListener listener;
    ssl::context context{ssl::context::tls_server};
    std::atomic<int> accepted{0};
    std::vector<std::weak_ptr<TlsRelay>> relays;  // socket thread only
};

TlsTestPeer::TlsTestPeer(int backendPort, const std::vector<std::string>& serverNames)
    : certificates_(TestCertificates::Make(serverNames)), state_(std::make_shared<State>()) {
    port_ = state_->listener.port();
    state_->context.use_certificate_chain(asio::buffer(certificates_.certificatePem));
    state_->context.use_private_key(asio::buffer(certificates_.privateKeyPem), ssl::context::pem);
    // The raw pointer keeps State from owning itself through its listener's callback; the
    // destructor stops the listener before state_ is released.
    state_->listener.Start([state = state_.get(), backendPort](tcp::socket socket) {
        auto relay = std::make_shared<TlsRelay>(std::move(socket), state->context, backendPort, state->accepted);
        // Forgets relays that have ended, so the list does not grow with every connection.
        std::erase_if(state->relays, [](const auto& weak) { return weak.expired(); });
        state->relays.push_back(relay);
        relay->Start();
    });
}

TlsTestPeer::~TlsTestPeer() {
    state_->listener.Stop([state = state_.get()] {
        for (const auto& weak : state->relays)
            if (auto relay = weak.lock()) relay->Drop();
    });
}

std::string TlsTestPeer::Url(std::string_view scheme, std::string_view path) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

// The count is atomic because the socket thread raises it while tests read it.
int TlsTestPeer::acceptedConnections() const { return state_->accepted; }

}  // namespace testing_support
