#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

// The whole content of a file, none when it cannot be read.
[[nodiscard]] std::optional<std::string> ReadBytes(const std::filesystem::path& file);

// Expects each of `files` (paths relative to both folders) to be committed and to hold exactly
// the bytes the generator wrote; stops at the first file that is not committed.
void ExpectSameFiles(const std::filesystem::path& generated, const std::filesystem::path& committed,
                     const std::vector<std::string>& files);

}  // namespace testing_support
