#pragma once

#include <string>
#include <string_view>

#include "foundation/security/SecurityError.h"

namespace foundation {

// MD5 digests as 32 lower-case hexadecimal digits.
class MD5Util {
public:
    // Of the text's UTF-8 bytes.
    [[nodiscard]] static std::string GetMD5(std::string_view text);
    [[nodiscard]] static std::string GetMD5(const Bytes& bytes);
    // Of the file's whole content, read in pieces; a missing or unreadable file raises
    // std::filesystem::filesystem_error.
    [[nodiscard]] static std::string GetMD5ForFile(const std::string& filePath);
    // Ordinal comparison ignoring ASCII letter case (digests are ASCII).
    [[nodiscard]] static bool EqualIgnoreCase(std::string_view thiz, std::string_view other);
};

}  // namespace foundation
