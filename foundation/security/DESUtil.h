#pragma once

#include <string>

#include "foundation/security/SecurityError.h"

namespace foundation {

// DES-CBC with PKCS#7 padding, from OpenSSL's legacy provider (see LegacyProvider). Key and IV
// are texts of exactly 8 ASCII characters whose bytes are the cipher's key and IV. Failures
// (provider not loadable, bad key or IV size, bad Base64, bad padding, not UTF-8) raise
// SecurityError; TryDecrypt reports them instead.
class DESUtil {
public:
    // Base64 text of the cipher of the text's UTF-8 bytes.
    [[nodiscard]] static std::string Encrypt(const std::string& text, const std::string& key, const std::string& iv);
    // The text enciphered by the text Encrypt.
    [[nodiscard]] static std::string Decrypt(const std::string& text, const std::string& key, const std::string& iv);
    [[nodiscard]] static SecurityResult<std::string> TryDecrypt(const std::string& text, const std::string& key,
                                                                const std::string& iv);

    // Raw cipher bytes, no Base64.
    [[nodiscard]] static Bytes Encrypt(const Bytes& bytes, const std::string& key, const std::string& iv);
    [[nodiscard]] static Bytes Decrypt(const Bytes& bytes, const std::string& key, const std::string& iv);

    // The same with the key and IV of the "DESKey" asset.
    [[nodiscard]] static std::string DefaultEncrypt(const std::string& text);
    [[nodiscard]] static std::string DefaultDecrypt(const std::string& text);
    [[nodiscard]] static SecurityResult<std::string> TryDefaultDecrypt(const std::string& text);
    [[nodiscard]] static Bytes DefaultEncrypt(const Bytes& bytes);
    [[nodiscard]] static Bytes DefaultDecrypt(const Bytes& bytes);
};

}  // namespace foundation
