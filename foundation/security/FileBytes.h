#pragma once

#include <string>
#include <string_view>

#include "foundation/security/SecurityError.h"

namespace foundation {

// Whole-file reads and writes for the cipher file helpers. A missing or unreadable file, or a
// failed write, raises std::filesystem::filesystem_error naming the path.
[[nodiscard]] std::string ReadFileText(const std::string& path);
[[nodiscard]] Bytes ReadFileBytes(const std::string& path);
// Replaces the file's content (creating the file, not its folder).
void WriteFileText(const std::string& path, std::string_view text);
void WriteFileBytes(const std::string& path, const Bytes& bytes);

}  // namespace foundation
