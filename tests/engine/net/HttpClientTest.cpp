#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/net/RawDeflate.h"
#include "tests/engine/net/NetTestHelpers.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TempDir.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpRequestOptions;
using engine::HttpResult;
using testing_support::HttpTestReply;
using testing_support::HttpTestServer;

class HttpClientTest : public ::testing::Test {
protected:
    // Polls until the request ends (or ten real seconds pass).
    void Finish(const std::shared_ptr<HttpRequest>& request) {
        ASSERT_TRUE(net_test::RunUntil([&] { return request->isDone(); }, [&] { client.Poll(); }))
            << "request to " << request->url() << " did not end";
    }
    // Polls until the server has received this many requests in all.
    void AwaitServer(std::size_t requests) {
        ASSERT_TRUE(net_test::RunUntil([&] { return server.Requests().size() >= requests; }, [&] { client.Poll(); }));
    }

    HttpTestServer server;
    HttpClient client;
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(HttpClientTest, GetReturnsStatusHeadersAndBodyThroughTheCallback) {
    server.SetReply("/hello", {.status = 201, .body = "hi there", .headers = {{"X-Trace", "abc"}}});
    int calls = 0;
    auto request = client.Get(server.Url("/hello?x=1"), {.headers = {{"X-Client", "brick"}},
                                                         .onComplete = [&](const HttpRequest& r) {
                                                             ++calls;
                                                             EXPECT_EQ(r.text(), "hi there");
                                                         }});
    Finish(request);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->result(), HttpResult::Succeeded);
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->statusCode(), 201);
    EXPECT_EQ(request->GetResponseHeader("x-trace"), "abc");
    EXPECT_EQ(request->GetResponseHeader("X-Missing"), std::nullopt);
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto sent = server.Requests()[0];
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.target, "/hello?x=1");
    EXPECT_EQ(sent.Header("X-Client"), "brick");
}

TEST_F(HttpClientTest, FormPostEncodesFieldsThatTheServerDecodesAsSent) {
    server.SetReply("/form", {.body = "ok"});
    const std::vector<engine::HttpFormField> fields = {
        {"user", "a b&c=d+e"}, {"P", R"({"version":3,"udid":"x/y?z"})"}, {"name", "中文"}, {"empty", ""}};
    auto request = client.PostForm(server.Url("/form"), fields);
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Succeeded);
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto sent = server.Requests()[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.form, fields);
}

TEST_F(HttpClientTest, RawDeflatePostArrivesInflatedWithAFixedLength) {
    server.SetReply("/api/report/upload", {.body = R"({"P":{"hbTime":30}})", .contentType = "application/json"});
    const std::string json = R"({"P":{"logs":[{"type":"open"}],"time":1700000000}})";
    const std::vector<std::uint8_t> deflated = engine::RawDeflate::Compress(json);
    auto request = client.PostRaw(server.Url("/api/report/upload"), std::string(deflated.begin(), deflated.end()),
                                  {.headers = {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}}});
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Succeeded);
    EXPECT_EQ(request->text(), R"({"P":{"hbTime":30}})");
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto sent = server.Requests()[0];
    EXPECT_EQ(sent.inflatedBody, json);
    EXPECT_EQ(sent.Header("Content-Length"), std::to_string(deflated.size()));
    EXPECT_EQ(sent.Header("Transfer-Encoding"), "");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
}

TEST_F(HttpClientTest, ErrorStatusFailsWithTheStatusAndKeepsTheBody) {
    server.SetReply("/missing", {.status = 404, .body = "no such page"});
    auto request = client.Get(server.Url("/missing"));
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::HttpError);
    EXPECT_EQ(request->statusCode(), 404);
    EXPECT_EQ(request->error(), "The requested URL returned error: 404");
    EXPECT_EQ(request->text(), "no such page");
}

TEST_F(HttpClientTest, RefusedConnectionReportsTheTransportError) {
    const int port = net_test::UnusedLoopbackPort();
    auto request = client.Get("http://127.0.0.1:" + std::to_string(port) + "/");
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Failed);
    EXPECT_EQ(request->statusCode(), 0);
    EXPECT_NE(request->error().find("Failed to connect to 127.0.0.1 port " + std::to_string(port)), std::string::npos)
        << request->error();
}

TEST_F(HttpClientTest, AddressesCurlCannotServeFailWithItsText) {
    for (const std::string url : {"ftp://127.0.0.1/file", "not an address", "gopher://127.0.0.1/"}) {
        auto request = client.Get(url);
        Finish(request);
        EXPECT_EQ(request->result(), HttpResult::Failed) << url;
        EXPECT_FALSE(request->error().empty()) << url;
    }
}

TEST_F(HttpClientTest, HeldReplyEndsInTheTimeOutOnceAndItsLateReplyIsIgnored) {
    server.SetReply("/slow", {.body = "late", .hold = true});
    int calls = 0;
    auto request = client.Get(server.Url("/slow"),
                              {.timeoutSeconds = 0.2f, .onComplete = [&](const HttpRequest&) { ++calls; }});
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::TimedOut);
    EXPECT_EQ(request->error(), "TimeOut");
    EXPECT_EQ(calls, 1);

    server.ReleaseHeld();
    for (int i = 0; i < 20; ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, WithoutTimeOutAHeldReplyStillArrives) {
    server.SetReply("/slow", {.body = "patience", .hold = true});
    auto request = client.Get(server.Url("/slow"), {.timeoutSeconds = 0});
    AwaitServer(1);
    for (int i = 0; i < 30; ++i) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(request->isDone());
    server.ReleaseHeld();
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Succeeded);
    EXPECT_EQ(request->text(), "patience");
}

TEST_F(HttpClientTest, DownloadReportsProgressAndWritesTheFile) {
    testing_support::TempDir dir;
    std::string content(3 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 31 % 251);
    std::ofstream(dir / "source.bin", std::ios::binary) << content;
    server.SetReply("/patch", {.contentType = "application/octet-stream", .file = dir / "source.bin"});

    std::vector<float> progress;
    auto request = client.Get(server.Url("/patch"),
                              {.downloadPath = dir / "patch.bin",
                               .onProgress = [&](const HttpRequest& r) { progress.push_back(r.downloadProgress()); }});
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Succeeded);
    EXPECT_EQ(request->text(), "");
    EXPECT_EQ(request->bytesDownloaded(), static_cast<std::int64_t>(content.size()));
    EXPECT_FLOAT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_EQ(ReadFile(dir / "patch.bin"), content);
    EXPECT_FALSE(std::filesystem::exists(dir / "patch.bin.download"));
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

TEST_F(HttpClientTest, FailedDownloadKeepsTheEarlierFile) {
    testing_support::TempDir dir;
    std::ofstream(dir / "patch.bin") << "old version";
    server.SetReply("/patch", {.status = 500, .body = "broken"});
    auto request = client.Get(server.Url("/patch"), {.downloadPath = dir / "patch.bin"});
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::HttpError);
    EXPECT_EQ(ReadFile(dir / "patch.bin"), "old version");
    EXPECT_FALSE(std::filesystem::exists(dir / "patch.bin.download"));
}

TEST_F(HttpClientTest, UploadReportsProgressUpToTheWholeBody) {
    server.SetReply("/upload", {.body = "stored"});
    const std::string body(2 * 1024 * 1024, 'u');
    float lastUpload = 0;
    auto request = client.PostRaw(server.Url("/upload"), body,
                                  {.headers = {{"Content-Type", "application/octet-stream"}},
                                   .onProgress = [&](const HttpRequest& r) { lastUpload = r.uploadProgress(); }});
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Succeeded);
    EXPECT_EQ(request->bytesUploaded(), static_cast<std::int64_t>(body.size()));
    EXPECT_FLOAT_EQ(lastUpload, 1.0f);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].body.size(), body.size());
}

TEST_F(HttpClientTest, CancelEndsTheRequestWithoutCallbacks) {
    server.SetReply("/slow", {.body = "never", .hold = true});
    int calls = 0;
    auto request = client.Get(server.Url("/slow"), {.onComplete = [&](const HttpRequest&) { ++calls; },
                                                    .onProgress = [&](const HttpRequest&) { ++calls; }});
    AwaitServer(1);
    client.Poll();
    calls = 0;
    request->Cancel();
    EXPECT_EQ(request->result(), HttpResult::Cancelled);
    EXPECT_EQ(client.pendingCount(), 0u);
    server.ReleaseHeld();
    for (int i = 0; i < 10; ++i) client.Poll();
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CancelFromItsOwnProgressCallbackIsSafe) {
    server.SetReply("/big", {.body = std::string(2 * 1024 * 1024, 'd')});
    std::shared_ptr<HttpRequest> request;
    int progressCalls = 0, completeCalls = 0;
    // A capture on the heap: the callback still reads it after cancelling.
    const std::string owned(100, 'o');
    request = client.Get(server.Url("/big"), {.onComplete = [&](const HttpRequest&) { ++completeCalls; },
                                              .onProgress = [&request, &progressCalls, owned](const HttpRequest&) {
                                                  request->Cancel();
                                                  progressCalls += static_cast<int>(owned.size());
                                              }});
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Cancelled);
    EXPECT_EQ(progressCalls, 100);
    for (int i = 0; i < 10; ++i) client.Poll();
    EXPECT_EQ(progressCalls, 100);
    EXPECT_EQ(completeCalls, 0);
}

TEST_F(HttpClientTest, BodiesKeptInMemoryAreLimitedButDownloadsAreNot) {
    testing_support::TempDir dir;
    server.SetReply("/body", {.body = std::string(64 * 1024, 'b')});
    struct Case {
        std::size_t limit;
        bool toFile;
        HttpResult result;
    };
    for (const Case c : {Case{64 * 1024, false, HttpResult::Succeeded}, Case{64 * 1024 - 1, false, HttpResult::Failed},
                         Case{100, true, HttpResult::Succeeded}}) {
        auto request = client.Get(server.Url("/body"),
                                  {.downloadPath = c.toFile ? dir / "body.bin" : std::filesystem::path(), .maxBodyBytes = c.limit});
        Finish(request);
        EXPECT_EQ(request->result(), c.result) << c.limit;
        EXPECT_EQ(request->statusCode(), 200) << c.limit;
        if (c.result == HttpResult::Failed) {
            EXPECT_EQ(request->error(), "response larger than " + std::to_string(c.limit) + " bytes");
            EXPECT_EQ(request->text(), "");
        }
    }
    EXPECT_EQ(ReadFile(dir / "body.bin").size(), 64u * 1024);
    EXPECT_EQ(HttpRequestOptions{}.maxBodyBytes, 32u * 1024 * 1024);
}

TEST_F(HttpClientTest, StatusIsKeptWhenTheBodyThenFails) {
    server.SetReply("/cut", {.raw = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part of it"});
    auto request = client.Get(server.Url("/cut"));
    Finish(request);
    EXPECT_EQ(request->result(), HttpResult::Failed);
    EXPECT_EQ(request->statusCode(), 200);
    EXPECT_FALSE(request->error().empty());
}

TEST_F(HttpClientTest, CallbacksMayStartAndCancelRequestsDuringThePoll) {
    server.SetReply("/a", {.body = "a"});
    server.SetReply("/b", {.body = "b"});
    server.SetReply("/slow", {.hold = true});
    std::shared_ptr<HttpRequest> slow = client.Get(server.Url("/slow"));
    std::shared_ptr<HttpRequest> chained;
    auto first = client.Get(server.Url("/a"), {.onComplete = [&](const HttpRequest&) {
                                                   slow->Cancel();
                                                   chained = client.Get(server.Url("/b"));
                                               }});
    Finish(first);
    EXPECT_EQ(slow->result(), HttpResult::Cancelled);
    ASSERT_NE(chained, nullptr);
    Finish(chained);
    EXPECT_EQ(chained->text(), "b");
}

TEST_F(HttpClientTest, DestroyingTheClientCancelsWhatIsPending) {
    server.SetReply("/slow", {.hold = true});
    std::shared_ptr<HttpRequest> request;
    {
        HttpClient shortLived;
        request = shortLived.Get(server.Url("/slow"));
        shortLived.Poll();
    }
    EXPECT_EQ(request->result(), HttpResult::Cancelled);
    request->Cancel();
    EXPECT_EQ(request->result(), HttpResult::Cancelled);
}

}  // namespace
