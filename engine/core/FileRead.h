#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a whole file that must be a regular file (not a folder, device, FIFO or socket; a link to
// a regular file is fine) of at most maxBytes bytes. Never blocks on a FIFO and never grows past
// the limit, even when the file grows while it is read. None, with a short reason in error
// that fits after the file's name ("is not a regular file", "is larger than 1048576 bytes",
// "cannot be read (No such file or directory)"), otherwise.
[[nodiscard]] std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes,
                                                         std::string& error);

// Size limits of whole-file reads, by kind of file.
namespace file_limits {
inline constexpr std::size_t InputScript = 4u << 20;
inline constexpr std::size_t Prefs = 16u << 20;
inline constexpr std::size_t LevelFile = 1u << 20;
inline constexpr std::size_t TextAsset = 16u << 20;
inline constexpr std::size_t AudioClip = 64u << 20;
}  // namespace file_limits

}  // namespace engine
