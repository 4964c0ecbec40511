// Parse and write a 1 MB configuration-like document, next to nlohmann::json on the same text.
// Goal: each of ours within 3x the matching nlohmann figure of the same run.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/Debug.h"
#include "foundation/json/Json.h"

namespace {

using foundation::json::JToken;
using foundation::json::JTokenPtr;

// Layered feature settings, product lists and text tables, about 1 MB in all.
const std::string& ConfigText() {
    // The static is built once, on the first call, and all four benchmarks share it. Each of them
    // first calls this before its loop, so building the text is not timed.
    static const std::string text = [] {
        std::string out = "{\"version\":\"1.4.2\",\"versionCode\":142,\"features\":{";
        for (int i = 0; i < 600; ++i) {
            if (i > 0) out += ',';
            // For i = 20 this gives enabled false, weight 3.0 (20 % 17, then 20 % 10) and limit
            // 1740.
            out += "\"feature_" + std::to_string(i) + "\":{\"enabled\":" + (i % 3 == 0 ? "true" : "false") +
                   ",\"weight\":" + std::to_string(i % 17) + "." + std::to_string(i % 10) +
                   ",\"limit\":" + std::to_string(1000 + i * 37) + ",\"tags\":[\"ads\",\"iap\",\"tv\"]}";
        }
        out += "},\"products\":[";
        for (int i = 0; i < 1500; ++i) {
            if (i > 0) out += ',';
            out += "{\"id\":\"com.example.diamonds." + std::to_string(i) + "\",\"price\":" + std::to_string(i % 50) +
                   ".99,\"amount\":" + std::to_string(100 * (i + 1)) + ",\"bonus\":null,\"time\":" +
                   std::to_string(1700000000 + i) + ".125,\"title\":\"Diamond pack \\u00e9 number " +
                   std::to_string(i) + "\"}";
        }
        out += "],\"texts\":{";
        // The size ends this loop, not a count: the text passes 1,000,000 bytes by at most one
        // entry and the closing braces.
        for (int i = 0; out.size() < 1'000'000; ++i) {
            if (i > 0) out += ',';
            out += "\"text_key_" + std::to_string(i) + "\":\"A localized line of text for screen " +
                   std::to_string(i % 40) + ", with a \\\"quote\\\" and a break$$$here\"";
        }
        out += "}}";
        return out;
    }();
    return text;
}

void BM_ParseOurs(benchmark::State& state) {
    const std::string& text = ConfigText();
    for (auto _ : state) {
        JTokenPtr root = JToken::Parse(text);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ParseNlohmann(benchmark::State& state) {
    const std::string& text = ConfigText();
    for (auto _ : state) {
        // root dies at the end of each pass, so freeing the tree is timed along with the parse.
        nlohmann::json root = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_WriteOurs(benchmark::State& state) {
    // Parsed once outside the loop, which leaves only the writing to be timed.
    const JTokenPtr root = JToken::Parse(ConfigText());
    for (auto _ : state) {
        std::string written = root->ToString();
        benchmark::DoNotOptimize(written);
    }
    // The rate is based on the source text rather than on what was written, so both writers are
    // divided by the same size even if their output differs in length.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ConfigText().size()));
}

void BM_WriteNlohmann(benchmark::State& state) {
    const nlohmann::json root = nlohmann::json::parse(ConfigText());
    for (auto _ : state) {
        std::string written = root.dump();
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ConfigText().size()));
}

BENCHMARK(BM_ParseOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseNlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteNlohmann)->Unit(benchmark::kMillisecond);

}  // namespace
