#pragma once

#include <string_view>

#include <openssl/types.h>

#include "foundation/security/SecurityError.h"

namespace foundation {

enum class CipherDirection { Encrypt, Decrypt };
// None: the input must already be whole blocks (callers pad themselves). Pkcs7: OpenSSL's padding.
enum class BlockPadding { None, Pkcs7 };

// Runs a block cipher in one pass over the whole input with a fresh cipher context. Fails, with the
// reason, on a key or IV of the wrong size, input that is not whole blocks, or bad padding.
[[nodiscard]] SecurityResult<Bytes> RunBlockCipher(const EVP_CIPHER* cipher, CipherDirection direction,
                                                   std::string_view key, std::string_view iv,
                                                   BlockPadding padding, const Bytes& input);

// The text of OpenSSL's oldest pending error (or the fallback), clearing the error queue.
[[nodiscard]] std::string TakeOpenSslError(std::string_view fallback);

}  // namespace foundation
