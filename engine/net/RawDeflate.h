#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Raw DEFLATE streams (RFC 1951: no zlib header, no checksum, no gzip wrapper), as some
// services expect under "Content-Encoding: deflate".
class RawDeflate {
public:
    [[nodiscard]] static std::vector<std::uint8_t> Compress(std::span<const std::uint8_t> data);
    [[nodiscard]] static std::vector<std::uint8_t> Compress(std::string_view text);

    // The inflated bytes, or none when the input is not one complete raw deflate stream
    // (damaged, truncated, or followed by extra bytes).
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> Decompress(std::span<const std::uint8_t> data);
    [[nodiscard]] static std::optional<std::string> DecompressText(std::span<const std::uint8_t> data);
};

}  // namespace engine

// Usage:
//   std::vector<std::uint8_t> body = engine::RawDeflate::Compress(R"({"P":{}})");
//   std::optional<std::string> json = engine::RawDeflate::DecompressText(body);
