#include "foundation/security/BlockCipher.h"

#include <memory>
#include <string>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "engine/core/NumberText.h"

namespace foundation {
namespace {

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;

}  // namespace

std::string TakeOpenSslError(std::string_view fallback) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return std::string(fallback);
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return std::string(fallback) + " (" + text + ")";
}

SecurityResult<Bytes> RunBlockCipher(const EVP_CIPHER* cipher, CipherDirection direction, std::string_view key,
                                     std::string_view iv, BlockPadding padding, const Bytes& input) {
    using Result = SecurityResult<Bytes>;
    const auto keyLength = static_cast<std::size_t>(EVP_CIPHER_get_key_length(cipher));
    const auto ivLength = static_cast<std::size_t>(EVP_CIPHER_get_iv_length(cipher));
    const auto blockSize = static_cast<std::size_t>(EVP_CIPHER_get_block_size(cipher));
    if (key.size() != keyLength) return Result::Failure("the key must be " + engine::number_text::IntegerText(keyLength) + " bytes, not " + engine::number_text::IntegerText(key.size()));
    if (iv.size() != ivLength) return Result::Failure("the IV must be " + engine::number_text::IntegerText(ivLength) + " bytes, not " + engine::number_text::IntegerText(iv.size()));
    const bool mustBeWholeBlocks = padding == BlockPadding::None || direction == CipherDirection::Decrypt;
    if (mustBeWholeBlocks && input.size() % blockSize != 0) {
        return Result::Failure("the input is " + engine::number_text::IntegerText(input.size()) + " bytes, not a whole number of " + engine::number_text::IntegerText(blockSize) + "-byte blocks");
    }

    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context) return Result::Failure(TakeOpenSslError("cannot create a cipher context"));
    const int encrypt = direction == CipherDirection::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex2(context.get(), cipher, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.data()), encrypt, nullptr) != 1) {
        return Result::Failure(TakeOpenSslError("cannot set up the cipher"));
    }
    EVP_CIPHER_CTX_set_padding(context.get(), padding == BlockPadding::Pkcs7 ? 1 : 0);

    Bytes output(input.size() + blockSize);
    int written = 0;
    if (!input.empty() && EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return Result::Failure(TakeOpenSslError("the cipher failed"));
    }
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return Result::Failure(TakeOpenSslError(encrypt ? "the cipher failed" : "the value does not decipher (bad padding)"));
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return Result::Success(std::move(output));
}

}  // namespace foundation
