// Parse, write, parse again: the text written for any accepted input must read back to a tree
// that writes the same text, compactly and in the pretty form.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "foundation/json/Json.h"

namespace {

void Mismatch(const char* what, const std::string& first, const std::string& second) {
    std::fprintf(stderr, "%s mismatch:\n%s\n%s\n", what, first.c_str(), second.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetEcho(false);
        return true;
    }();
    static_cast<void>(quiet);
    using foundation::json::JToken;
    using foundation::json::JTokenPtr;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    JTokenPtr first;
    try {
        first = JToken::Parse(text);
    } catch (const foundation::json::JsonException&) {
        return 0;
    }
    if (!first) return 0;

    const std::string written = first->ToString();
    const JTokenPtr second = JToken::Parse(written);
    if (!second) Mismatch("reparse", written, "(nothing)");
    const std::string rewritten = second->ToString();
    if (rewritten != written) Mismatch("compact", written, rewritten);

    const JTokenPtr pretty = JToken::Parse(first->ToFormatString());
    if (!pretty || pretty->ToString() != written) Mismatch("pretty", written, pretty ? pretty->ToString() : "");

    const JTokenPtr copy = first->Copy();
    if (copy->ToString() != written) Mismatch("copy", written, copy->ToString());
    return 0;
}
