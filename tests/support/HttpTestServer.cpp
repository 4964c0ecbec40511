#include "tests/support/HttpTestServer.h"

#include <zlib.h>

#include "engine/core/AsciiCase.h"
#include "tests/support/LoopbackListener.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>

namespace testing_support {
namespace {

using engine::EqualsIgnoringCase;

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

constexpr std::uint64_t kBodyLimit = 64 * 1024 * 1024;

std::optional<std::string> InflateRaw(const std::string& data) {
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char chunk[16384];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - stream.avail_out);
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
    }
    const bool complete = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    if (!complete) return std::nullopt;
    return out;
}

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> DecodedForm(std::string_view body) {
    std::vector<std::pair<std::string, std::string>> fields;
    while (!body.empty()) {
        const std::size_t amp = body.find('&');
        const std::string_view field = body.substr(0, amp);
        const std::size_t eq = field.find('=');
        fields.emplace_back(PercentDecoded(field.substr(0, eq)),
                            eq == std::string_view::npos ? std::string() : PercentDecoded(field.substr(eq + 1)));
        body = amp == std::string_view::npos ? std::string_view() : body.substr(amp + 1);
    }
    return fields;
}

}  // namespace

std::string HttpTestRequest::Header(std::string_view name) const {
    for (const auto& [headerName, value] : headers)
        if (EqualsIgnoringCase(headerName, name)) return value;
    return {};
}

std::optional<std::string> HttpTestRequest::FormValue(std::string_view name) const {
    for (const auto& [fieldName, value] : form)
        if (fieldName == name) return value;
    return std::nullopt;
}

class HttpTestConnection;

struct HttpTestServer::State {
    explicit State(int port) : listener(port) {}

    LoopbackListener listener;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::map<std::string, HttpTestReply> replies;
    std::map<std::string, HttpTestHandler> handlers;
    std::vector<HttpTestRequest> requests;

    // Socket thread only.
    std::vector<std::weak_ptr<HttpTestConnection>> connections;
    std::vector<std::pair<std::shared_ptr<HttpTestConnection>, HttpTestReply>> held;
};

class HttpTestConnection : public std::enable_shared_from_this<HttpTestConnection> {
public:
    HttpTestConnection(tcp::socket socket, HttpTestServer::State& server) : stream_(std::move(socket)), server_(server) {}

    void Read() {
        parser_.emplace();
        parser_->body_limit(kBodyLimit);
        http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            if (error) return self->Drop();
            self->Handle(self->parser_->release());
        });
    }

    void Write(const HttpTestReply& reply) {
        if (!reply.raw.empty()) {
            auto raw = std::make_shared<std::string>(reply.raw);
            asio::async_write(stream_, asio::buffer(*raw), [self = shared_from_this(), raw](beast::error_code, std::size_t) {
                self->Drop();
            });
            return;
        }
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(11);
        response->result(static_cast<unsigned>(reply.status));
        response->set(http::field::content_type, reply.contentType);
        for (const auto& [name, value] : reply.headers) response->set(name, value);
        if (!reply.file.empty()) {
            std::ifstream in(reply.file, std::ios::binary);
            response->body().assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } else {
            response->body() = reply.body;
        }
        response->keep_alive(keepAlive_);
        response->prepare_payload();
        http::async_write(stream_, *response, [self = shared_from_this(), response](beast::error_code error, std::size_t) {
            if (error || !self->keepAlive_) return self->Drop();
            self->Read();
        });
    }

    void Drop() {
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
    }

private:
    void Handle(http::request<http::string_body> request) {
        keepAlive_ = request.keep_alive();
        HttpTestRequest record;
        record.method = std::string(request.method_string());
        record.target = std::string(request.target());
        record.path = record.target.substr(0, record.target.find('?'));
        for (const auto& field : request) record.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        record.body = request.body();
        if (EqualsIgnoringCase(record.Header("Content-Encoding"), "deflate")) record.inflatedBody = InflateRaw(record.body);
        if (record.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) record.form = DecodedForm(record.body);

        HttpTestReply reply{.status = 404, .body = "not found"};
        HttpTestHandler handler;
        {
            std::lock_guard lock(server_.mutex);
            if (auto it = server_.replies.find(record.path); it != server_.replies.end()) reply = it->second;
            if (auto it = server_.handlers.find(record.path); it != server_.handlers.end()) handler = it->second;
        }
        if (handler) reply = handler(record);
        {
            std::lock_guard lock(server_.mutex);
            server_.requests.push_back(std::move(record));
        }
        server_.changed.notify_all();
        if (reply.hold)
            server_.held.emplace_back(shared_from_this(), reply);
        else
            Write(reply);
    }

    beast::tcp_stream stream_;
    HttpTestServer::State& server_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool keepAlive_ = true;
};

HttpTestServer::HttpTestServer(int port) : state_(std::make_shared<State>(port)) {
    port_ = state_->listener.port();
    state_->listener.Start([state = state_.get()](tcp::socket socket) {
        auto connection = std::make_shared<HttpTestConnection>(std::move(socket), *state);
        std::erase_if(state->connections, [](const auto& weak) { return weak.expired(); });
        state->connections.push_back(connection);
        connection->Read();
    });
}

HttpTestServer::~HttpTestServer() {
    state_->listener.Stop([state = state_.get()] {
        state->held.clear();
        for (const auto& weak : state->connections)
            if (auto connection = weak.lock()) connection->Drop();
    });
}

std::string HttpTestServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HttpTestServer::SetReply(const std::string& path, HttpTestReply reply) {
    std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
}

void HttpTestServer::SetHandler(const std::string& path, HttpTestHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->handlers[path] = std::move(handler);
}

void HttpTestServer::ReleaseHeld() {
    asio::post(state_->listener.io(), [state = state_.get()] {
        for (auto& [connection, reply] : state->held) connection->Write(reply);
        state->held.clear();
    });
}

std::vector<HttpTestRequest> HttpTestServer::Requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->requests;
}

bool HttpTestServer::WaitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->changed.wait_for(lock, timeout, [&] { return state_->requests.size() >= count; });
}

}  // namespace testing_support
