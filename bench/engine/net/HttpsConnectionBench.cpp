#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/net/TrustStore.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/TlsTestPeer.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs one request to its end, a frame (a Poll) every 100 µs; returns the longest frame,
// the one that started it included, in seconds.
double LongestFrame(engine::HttpClient& client, const std::string& url) {
    Clock::time_point start = Clock::now();
    // A new connection every time: the server closes it after the reply.
    auto request = client.Get(url, {.headers = {{"Connection", "close"}}, .timeoutSeconds = 10});
    double longest = std::chrono::duration<double>(Clock::now() - start).count();
    while (!request->isDone()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        start = Clock::now();
        client.Poll();
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    if (request->result() != engine::HttpResult::Succeeded) throw std::runtime_error(request->error());
    return longest;
}

// The longest frame of an HTTPS request on a new connection, after the client's first.
void BM_NewHttpsConnectionFrame(benchmark::State& state) {
    testing_support::HttpTestServer server;
    server.SetReply("/ping", {.body = "pong"});
    testing_support::TlsTestPeer peer(server.port());
    engine::TrustStore::AddAuthority(peer.certificates().authorityPem);
    engine::HttpClient client;
    const std::string url = peer.Url("https", "/ping");
    state.counters["first_ms"] = LongestFrame(client, url) * 1000;
    for (auto _ : state) state.SetIterationTime(LongestFrame(client, url));
}
BENCHMARK(BM_NewHttpsConnectionFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
