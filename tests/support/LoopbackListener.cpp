#include "tests/support/LoopbackListener.h"

namespace testing_support {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

LoopbackListener::LoopbackListener(int port) {
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol());
    acceptor_.set_option(asio::socket_base::reuse_address(true));
    acceptor_.bind(endpoint);
    acceptor_.listen();
    port_ = acceptor_.local_endpoint().port();
}

void LoopbackListener::Start(AcceptHandler onAccept) {
    onAccept_ = std::move(onAccept);
    Accept();
    thread_ = std::thread([this] { io_.run(); });
}

void LoopbackListener::Stop(std::function<void()> dropAll) {
    asio::post(io_, [this, dropAll = std::move(dropAll)] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        dropAll();
    });
    thread_.join();
}

void LoopbackListener::Accept() {
    acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (error) return;
        onAccept_(std::move(socket));
        Accept();
    });
}

}  // namespace testing_support
