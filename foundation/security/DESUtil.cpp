#include "foundation/security/DESUtil.h"

#include "foundation/security/Base64.h"
#include "foundation/security/BlockCipher.h"
#include "foundation/security/KeyAsset.h"
#include "foundation/security/LegacyProvider.h"
#include "engine/core/Utf8.h"

namespace foundation {
namespace {

SecurityResult<Bytes> Run(CipherDirection direction, const Bytes& input, const std::string& key, const std::string& iv) {
    const EVP_CIPHER* cipher = nullptr;
    try {
        cipher = LegacyProvider::Shared().DesCbc();
    } catch (const SecurityError& error) {
        return SecurityResult<Bytes>::Failure(error.what());
    }
    SecurityResult<Bytes> result = RunBlockCipher(cipher, direction, key, iv, BlockPadding::Pkcs7, input);
    if (!result.Ok()) result.error = "DES: " + result.error;
    return result;
}

KeyMaterial DefaultKeyMaterial() { return LoadKeyAsset(DESKey::DEFAULT_NAME).ValueOrThrow(); }

}  // namespace

std::string DESUtil::Encrypt(const std::string& text, const std::string& key, const std::string& iv) {
    return Base64::Encode(Encrypt(Bytes(text.begin(), text.end()), key, iv));
}

std::string DESUtil::Decrypt(const std::string& text, const std::string& key, const std::string& iv) {
    return TryDecrypt(text, key, iv).ValueOrThrow();
}

SecurityResult<std::string> DESUtil::TryDecrypt(const std::string& text, const std::string& key, const std::string& iv) {
    using Result = SecurityResult<std::string>;
    std::optional<Bytes> cipherBytes = Base64::Decode(text);
    if (!cipherBytes) return Result::Failure("DES: the value is not Base64 text");
    SecurityResult<Bytes> plain = Run(CipherDirection::Decrypt, *cipherBytes, key, iv);
    if (!plain.Ok()) return Result::Failure(plain.error);
    std::string decoded(plain.value->begin(), plain.value->end());
    if (!engine::utf8::IsValid(decoded)) return Result::Failure("DES: the deciphered value is not UTF-8 text (wrong key or damaged value)");
    return Result::Success(std::move(decoded));
}

Bytes DESUtil::Encrypt(const Bytes& bytes, const std::string& key, const std::string& iv) {
    return Run(CipherDirection::Encrypt, bytes, key, iv).ValueOrThrow();
}

Bytes DESUtil::Decrypt(const Bytes& bytes, const std::string& key, const std::string& iv) {
    return Run(CipherDirection::Decrypt, bytes, key, iv).ValueOrThrow();
}

std::string DESUtil::DefaultEncrypt(const std::string& text) {
    const KeyMaterial material = DefaultKeyMaterial();
    return Encrypt(text, material.key, material.iv);
}

std::string DESUtil::DefaultDecrypt(const std::string& text) { return TryDefaultDecrypt(text).ValueOrThrow(); }

SecurityResult<std::string> DESUtil::TryDefaultDecrypt(const std::string& text) {
    SecurityResult<KeyMaterial> material = LoadKeyAsset(DESKey::DEFAULT_NAME);
    if (!material.Ok()) return SecurityResult<std::string>::Failure(material.error);
    return TryDecrypt(text, material.value->key, material.value->iv);
}

Bytes DESUtil::DefaultEncrypt(const Bytes& bytes) {
    const KeyMaterial material = DefaultKeyMaterial();
    return Encrypt(bytes, material.key, material.iv);
}

Bytes DESUtil::DefaultDecrypt(const Bytes& bytes) {
    const KeyMaterial material = DefaultKeyMaterial();
    return Decrypt(bytes, material.key, material.iv);
}

}  // namespace foundation
