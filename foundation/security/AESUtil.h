#pragma once

#include <string>

#include "foundation/security/SecurityError.h"

namespace foundation {

// AES-CBC (128, 192 or 256 bits, by the key's size) with Base64 text. Key and IV are texts whose
// UTF-8 bytes are the cipher's key (16, 24 or 32 bytes) and IV (16 bytes).
//
// Text forms pad with zero bytes to whole blocks, and deciphering drops every trailing zero byte,
// so a text ending in NUL characters comes back without them. Byte forms use PKCS#7 padding
// instead, so any bytes, trailing zeros included, come back exactly; the two forms do not mix.
// Failures (bad key or IV size, bad Base64, not whole blocks, not UTF-8, bad padding) raise
// SecurityError; TryDecrypt reports them instead.
class AESUtil {
public:
    // Base64 text of the cipher of the text's bytes.
    [[nodiscard]] static std::string Encrypt(const std::string& data, const std::string& key, const std::string& iv);
    // The text enciphered by the text Encrypt.
    [[nodiscard]] static std::string Decrypt(const std::string& data, const std::string& key, const std::string& iv);
    [[nodiscard]] static SecurityResult<std::string> TryDecrypt(const std::string& data, const std::string& key,
                                                                const std::string& iv);
    // The deciphered bytes of Base64 text, trailing zero bytes removed.
    [[nodiscard]] static Bytes DecryptInternal(const std::string& data, const std::string& key, const std::string& iv);

    // The Base64 text, as UTF-8 bytes, of the PKCS#7-padded cipher of the bytes.
    [[nodiscard]] static Bytes Encrypt(const Bytes& data, const std::string& key, const std::string& iv);
    // Exactly the bytes given to the byte Encrypt.
    [[nodiscard]] static Bytes Decrypt(const Bytes& data, const std::string& key, const std::string& iv);

    // The text forms with the key and IV of the "AESKey" asset.
    [[nodiscard]] static std::string DefaultEncrypt(const std::string& text);
    [[nodiscard]] static std::string DefaultDecrypt(const std::string& text);
    [[nodiscard]] static SecurityResult<std::string> TryDefaultDecrypt(const std::string& text);
};

}  // namespace foundation
