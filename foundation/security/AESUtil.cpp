#include "foundation/security/AESUtil.h"

#include <openssl/evp.h>

#include "foundation/security/Base64.h"
#include "foundation/security/BlockCipher.h"
#include "engine/core/NumberText.h"
#include "foundation/security/KeyAsset.h"
#include "engine/core/Utf8.h"

namespace foundation {
namespace {

constexpr std::size_t kBlockSize = 16;

SecurityResult<const EVP_CIPHER*> CipherForKey(const std::string& key) {
    switch (key.size()) {
        case 16: return SecurityResult<const EVP_CIPHER*>::Success(EVP_aes_128_cbc());
        case 24: return SecurityResult<const EVP_CIPHER*>::Success(EVP_aes_192_cbc());
        case 32: return SecurityResult<const EVP_CIPHER*>::Success(EVP_aes_256_cbc());
        default:
            return SecurityResult<const EVP_CIPHER*>::Failure("AES: the key must be 16, 24 or 32 bytes, not " + engine::number_text::IntegerText(key.size()));
    }
}

SecurityResult<Bytes> Run(CipherDirection direction, BlockPadding padding, const Bytes& input, const std::string& key,
                          const std::string& iv) {
    SecurityResult<const EVP_CIPHER*> cipher = CipherForKey(key);
    if (!cipher.Ok()) return SecurityResult<Bytes>::Failure(cipher.error);
    SecurityResult<Bytes> result = RunBlockCipher(*cipher.value, direction, key, iv, padding, input);
    if (!result.Ok()) result.error = "AES: " + result.error;
    return result;
}

SecurityResult<Bytes> DecodeBase64(std::string_view text) {
    std::optional<Bytes> bytes = Base64::Decode(text);
    if (!bytes) return SecurityResult<Bytes>::Failure("AES: the value is not Base64 text");
    return SecurityResult<Bytes>::Success(std::move(*bytes));
}

SecurityResult<Bytes> TryDecryptInternal(const std::string& data, const std::string& key, const std::string& iv) {
    SecurityResult<Bytes> cipherBytes = DecodeBase64(data);
    if (!cipherBytes.Ok()) return cipherBytes;
    SecurityResult<Bytes> plain = Run(CipherDirection::Decrypt, BlockPadding::None, *cipherBytes.value, key, iv);
    if (!plain.Ok()) return plain;
    Bytes& bytes = *plain.value;
    while (!bytes.empty() && bytes.back() == 0) bytes.pop_back();
    return plain;
}

}  // namespace

std::string AESUtil::Encrypt(const std::string& data, const std::string& key, const std::string& iv) {
    Bytes padded(data.begin(), data.end());
    padded.resize((padded.size() + kBlockSize - 1) / kBlockSize * kBlockSize, 0);
    return Base64::Encode(Run(CipherDirection::Encrypt, BlockPadding::None, padded, key, iv).ValueOrThrow());
}

std::string AESUtil::Decrypt(const std::string& data, const std::string& key, const std::string& iv) {
    return TryDecrypt(data, key, iv).ValueOrThrow();
}

SecurityResult<std::string> AESUtil::TryDecrypt(const std::string& data, const std::string& key, const std::string& iv) {
    SecurityResult<Bytes> plain = TryDecryptInternal(data, key, iv);
    if (!plain.Ok()) return SecurityResult<std::string>::Failure(plain.error);
    std::string text(plain.value->begin(), plain.value->end());
    if (!engine::utf8::IsValid(text)) return SecurityResult<std::string>::Failure("AES: the deciphered value is not UTF-8 text (wrong key or damaged value)");
    return SecurityResult<std::string>::Success(std::move(text));
}

Bytes AESUtil::DecryptInternal(const std::string& data, const std::string& key, const std::string& iv) {
    return TryDecryptInternal(data, key, iv).ValueOrThrow();
}

Bytes AESUtil::Encrypt(const Bytes& data, const std::string& key, const std::string& iv) {
    const std::string text = Base64::Encode(Run(CipherDirection::Encrypt, BlockPadding::Pkcs7, data, key, iv).ValueOrThrow());
    return Bytes(text.begin(), text.end());
}

Bytes AESUtil::Decrypt(const Bytes& data, const std::string& key, const std::string& iv) {
    const std::string text(data.begin(), data.end());
    SecurityResult<Bytes> cipherBytes = DecodeBase64(text);
    if (!cipherBytes.Ok()) throw SecurityError(cipherBytes.error);
    return Run(CipherDirection::Decrypt, BlockPadding::Pkcs7, *cipherBytes.value, key, iv).ValueOrThrow();
}

std::string AESUtil::DefaultEncrypt(const std::string& text) {
    const KeyMaterial material = LoadKeyAsset(AESKey::DEFAULT_NAME).ValueOrThrow();
    return Encrypt(text, material.key, material.iv);
}

std::string AESUtil::DefaultDecrypt(const std::string& text) { return TryDefaultDecrypt(text).ValueOrThrow(); }

SecurityResult<std::string> AESUtil::TryDefaultDecrypt(const std::string& text) {
    SecurityResult<KeyMaterial> material = LoadKeyAsset(AESKey::DEFAULT_NAME);
    if (!material.Ok()) return SecurityResult<std::string>::Failure(material.error);
    return TryDecrypt(text, material.value->key, material.value->iv);
}

}  // namespace foundation
