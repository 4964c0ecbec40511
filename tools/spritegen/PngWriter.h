#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace spritegen {

// The bytes of an 8-bit RGBA PNG of `width` × `height` pixels (rows from the top). The same
// pixels always give the same bytes: no time stamp or other ancillary chunk is written.
[[nodiscard]] std::string EncodePng(int width, int height, std::span<const std::uint8_t> rgba);

// Writes `bytes` to `file`, creating its folder; false when it cannot.
[[nodiscard]] bool WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace spritegen
