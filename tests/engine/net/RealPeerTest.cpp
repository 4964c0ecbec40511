// HTTPS and WebSocket clients against outside servers: nginx and the websockets package of
// Debian's Python. Each test is skipped when its server is not installed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/net/HttpClient.h"
#include "engine/net/TrustStore.h"
#include "tests/engine/net/NetTestHelpers.h"
#include "tests/engine/net/WebSocketEventLog.h"
#include "tests/support/BackgroundProcess.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestCertificates.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResult;
using testing_support::BackgroundProcess;
using testing_support::TempDir;
using testing_support::TestCertificates;
using namespace std::chrono_literals;

constexpr const char* kNginx = "/usr/sbin/nginx";
constexpr const char* kPython = "/usr/bin/python3";

void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Certificates for 127.0.0.1 from an authority the clients trust, written into the folder.
void WriteTrustedCertificates(const std::filesystem::path& folder) {
    const TestCertificates certificates = TestCertificates::Make({"127.0.0.1"});
    ASSERT_TRUE(engine::TrustStore::AddAuthority(certificates.authorityPem));
    WriteFile(folder / "cert.pem", certificates.certificatePem);
    WriteFile(folder / "key.pem", certificates.privateKeyPem);
}

class NginxTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kNginx)) GTEST_SKIP() << "nginx is not installed";
        WriteTrustedCertificates(dir.Path());
        WriteFile(dir / "www/hello.txt", "hello from nginx");
        std::string big(1024 * 1024, '\0');
        for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 253);
        WriteFile(dir / "www/big.bin", big);
        const std::string d = dir.Path().string();
        WriteFile(dir / "nginx.conf", "daemon off; master_process off; pid " + d + "/nginx.pid;\n"
                                      "error_log " + d + "/error.log;\n"
                                      "events { worker_connections 64; }\n"
                                      "http {\n access_log off;\n"
                                      " client_body_temp_path " + d + "/tmp; proxy_temp_path " + d + "/tmp;\n"
                                      " fastcgi_temp_path " + d + "/tmp; uwsgi_temp_path " + d + "/tmp; scgi_temp_path " + d + "/tmp;\n"
                                      " server {\n  listen 127.0.0.1:" + std::to_string(port) + " ssl;\n"
                                      "  ssl_certificate " + d + "/cert.pem; ssl_certificate_key " + d + "/key.pem;\n"
                                      "  root " + d + "/www;\n }\n}\n");
        std::filesystem::create_directories(dir / "tmp");
        nginx = std::make_unique<BackgroundProcess>(kNginx, std::vector<std::string>{"-p", d, "-e", d + "/error.log", "-c", d + "/nginx.conf"});
        ASSERT_TRUE(nginx->WaitForPort(port, 10s)) << ReadFile(dir / "error.log");
    }

    std::shared_ptr<HttpRequest> Get(const std::string& path, engine::HttpRequestOptions options = {}) {
        options.timeoutSeconds = 10;
        auto request = client.Get("https://127.0.0.1:" + std::to_string(port) + path, std::move(options));
        EXPECT_TRUE(net_test::RunUntil([&] { return request->isDone(); }, [&] { client.Poll(); }));
        return request;
    }

    TempDir dir;
    int port = net_test::UnusedLoopbackPort();
    std::unique_ptr<BackgroundProcess> nginx;
    HttpClient client;
};

TEST_F(NginxTest, HttpsRequestsAreVerifiedAndServed) {
    auto hello = Get("/hello.txt");
    EXPECT_EQ(hello->result(), HttpResult::Succeeded) << hello->error();
    EXPECT_EQ(hello->text(), "hello from nginx");
    auto missing = Get("/missing.txt");
    EXPECT_EQ(missing->result(), HttpResult::HttpError);
    EXPECT_EQ(missing->statusCode(), 404);
}

TEST_F(NginxTest, ALargeBodyFailsInMemoryButDownloadsToAFile) {
    auto inMemory = Get("/big.bin", {.maxBodyBytes = 64 * 1024});
    EXPECT_EQ(inMemory->result(), HttpResult::Failed);
    EXPECT_EQ(inMemory->error(), "response larger than 65536 bytes");
    EXPECT_EQ(inMemory->statusCode(), 200);
    auto toFile = Get("/big.bin", {.downloadPath = dir / "big.copy", .maxBodyBytes = 64 * 1024});
    EXPECT_EQ(toFile->result(), HttpResult::Succeeded) << toFile->error();
    EXPECT_EQ(ReadFile(dir / "big.copy"), ReadFile(dir / "www/big.bin"));
}

// Logs what it receives to a file; echoes texts that start with "echo ", answers
// "binary please" with bytes.
constexpr const char* kWebSocketPeer = R"(
import asyncio, ssl, sys, websockets
port, log = int(sys.argv[1]), open(sys.argv[2], "a", buffering=1)
tls = None
if len(sys.argv) > 4:
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    tls.load_cert_chain(sys.argv[3], sys.argv[4])
async def peer(ws, path=None):
    try:
        async for message in ws:
            log.write(("binary " if isinstance(message, bytes) else "text ") + str(len(message)) + "\n")
            if message == "binary please":
                await ws.send(b"\x00\xffbytes")
            elif isinstance(message, str) and message.startswith("echo "):
                await ws.send(message)
    except websockets.ConnectionClosed:
        pass
    log.write("close " + str(ws.close_code) + "\n")
async def main():
    async with websockets.serve(peer, "127.0.0.1", port, ssl=tls, max_size=None):
        await asyncio.Future()
asyncio.run(main())
)";

class PythonWebSocketsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (testing_support::RunProgram(kPython, {"-c", "import websockets"}) != 0)
            GTEST_SKIP() << "python3-websockets is not installed";
        WriteFile(dir / "peer.py", kWebSocketPeer);
    }
    void StartPeer(bool tls) {
        std::vector<std::string> arguments = {(dir / "peer.py").string(), std::to_string(port), (dir / "peer.log").string()};
        if (tls) {
            WriteTrustedCertificates(dir.Path());
            arguments.push_back((dir / "cert.pem").string());
            arguments.push_back((dir / "key.pem").string());
        }
        peer = std::make_unique<BackgroundProcess>(kPython, arguments);
        ASSERT_TRUE(peer->WaitForPort(port, 10s));
    }
    [[nodiscard]] std::string Url(const char* scheme) const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port) + "/";
    }
    // What the peer logged, once it logged its close.
    std::string PeerLog() {
        EXPECT_TRUE(net_test::RunUntil([&] { return ReadFile(dir / "peer.log").find("close") != std::string::npos; }, [] {}));
        return ReadFile(dir / "peer.log");
    }

    TempDir dir;
    int port = net_test::UnusedLoopbackPort();
    std::unique_ptr<BackgroundProcess> peer;
};

TEST_F(PythonWebSocketsTest, TextAndBinaryFramesOverWsAndVerifiedWss) {
    for (const bool tls : {false, true}) {
        peer.reset();
        std::filesystem::remove(dir / "peer.log");
        StartPeer(tls);
        net_test::EventLog log;
        engine::WebSocketClient client(log.Handlers());
        ASSERT_TRUE(client.Connect(Url(tls ? "wss" : "ws")));
        client.Send("echo hello");
        client.Send("binary please");
        ASSERT_TRUE(log.WaitFor(std::string("binary:") + std::string("\x00\xff" "bytes", 7))) << tls;
        client.Close();
        ASSERT_TRUE(log.WaitFor("close:1000:")) << tls;
        EXPECT_EQ(log.Events()[1], "message:echo hello") << tls;
        EXPECT_EQ(PeerLog(), "text 10\ntext 13\nclose 1000\n") << tls;
    }
}

TEST_F(PythonWebSocketsTest, FramesQueuedBeforeCloseAllReachThePeerFirst) {
    StartPeer(false);
    net_test::EventLog log;
    engine::WebSocketClient client(log.Handlers());
    ASSERT_TRUE(client.Connect(Url("ws")));
    ASSERT_TRUE(log.WaitFor("open"));
    std::string expected;
    for (int i = 0; i < 20; ++i) {
        const std::size_t size = i % 4 == 0 ? 256 * 1024 : 10;
        ASSERT_TRUE(client.Send(std::string(size, 'q')));
        expected += "text " + std::to_string(size) + "\n";
    }
    client.Close();
    ASSERT_TRUE(log.WaitFor("close:1000:"));
    EXPECT_EQ(PeerLog(), expected + "close 1000\n");
}

}  // namespace
