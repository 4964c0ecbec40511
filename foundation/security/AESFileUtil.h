#pragma once

#include <string>

#include "foundation/security/SecurityError.h"

namespace foundation {

// AESUtil applied to whole files; each file holds Base64 text. Cipher failures raise
// SecurityError; a missing, unreadable or unwritable file raises std::filesystem::filesystem_error.
class AESFileUtil {
public:
    [[nodiscard]] static std::string ReadAllText(const std::string& path, const std::string& key, const std::string& iv);
    [[nodiscard]] static Bytes ReadAllBytes(const std::string& path, const std::string& key, const std::string& iv);
    static void WriteAllText(const std::string& path, const std::string& text, const std::string& key, const std::string& iv);
    static void WriteAllBytes(const std::string& path, const Bytes& bytes, const std::string& key, const std::string& iv);
};

}  // namespace foundation
