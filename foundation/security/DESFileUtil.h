#pragma once

#include <string>

#include "foundation/security/SecurityError.h"

namespace foundation {

// DESUtil applied to whole files. Cipher failures raise SecurityError; a missing, unreadable or
// unwritable file raises std::filesystem::filesystem_error.
class DESFileUtil {
public:
    // The file holds the Base64 text of the text Encrypt.
    [[nodiscard]] static std::string ReadAllText(const std::string& path, const std::string& key, const std::string& iv);
    static void WriteAllText(const std::string& path, const std::string& text, const std::string& key, const std::string& iv);
    // The file holds raw cipher bytes.
    [[nodiscard]] static Bytes ReadAllBytes(const std::string& path, const std::string& key, const std::string& iv);
    static void WriteAllBytes(const std::string& path, const Bytes& bytes, const std::string& key, const std::string& iv);

    // With the key and IV of the "DESKey" asset.
    [[nodiscard]] static std::string DefaultRead(const std::string& path);
    static void DefaultWrite(const std::string& path, const std::string& text);
    // Writes the plain text of the enciphered file path to target.
    static void DefaultDecrypt(const std::string& path, const std::string& target);
    // Writes the enciphered text of the plain file path to target.
    static void DefaultEncrypt(const std::string& path, const std::string& target);
};

}  // namespace foundation
