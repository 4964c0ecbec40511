#pragma once

#include <utility>  // before Boost: its headers use std::exchange

#include <boost/asio.hpp>

#include <functional>
#include <thread>

namespace testing_support {

// The accept loop under the loopback test servers: a TCP listener on 127.0.0.1 (a free port)
// whose io_context runs on a thread of its own. Each accepted socket goes to the handler, on
// that thread.
class LoopbackListener {
public:
    using AcceptHandler = std::function<void(boost::asio::ip::tcp::socket)>;

    // Bound and listening on `port` (0: a free one); nothing is accepted before Start.
    explicit LoopbackListener(int port = 0);
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    void Start(AcceptHandler onAccept);
    // Closes the listener and runs `dropAll` on the socket thread, which must end every
    // connection; returns once the thread has run out of work.
    void Stop(std::function<void()> dropAll);

    [[nodiscard]] boost::asio::io_context& io() { return io_; }
    [[nodiscard]] int port() const { return port_; }

private:
    void Accept();

    boost::asio::io_context io_;
    boost::asio::ip::tcp::acceptor acceptor_{io_};
    std::thread thread_;
    AcceptHandler onAccept_;
    int port_ = 0;
};

}  // namespace testing_support
