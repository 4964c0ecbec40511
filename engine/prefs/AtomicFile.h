#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces a file so that a crash or power loss at any moment leaves either the old or the new
// contents: writes "<path>.tmp" in the same folder, syncs it, renames it over path and syncs
// the folder. On failure returns false with a reason in error; the old file is untouched.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                       std::string& error);

}  // namespace engine
