/*
 * Computes MD5 digests of text, byte vectors and files through one small wrapper around an OpenSSL
 * digest context. Each hashing function makes its own wrapper, feeds it with Update and ends it
 * with FinishHex, so calls share no digest state. OpenSSL failures surface as SecurityError,
 * stream failures as filesystem_error.
 */
#include "foundation/security/MD5Util.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include <openssl/evp.h>

#include "engine/core/AsciiCase.h"
#include "foundation/security/BlockCipher.h"

namespace foundation {
namespace {

struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

// Feeds pieces of input to one MD5 computation.
class Md5Digest {
public:
    Md5Digest() : context_(EVP_MD_CTX_new()) {
        if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr) != 1) {
            throw SecurityError(TakeOpenSslError("MD5: cannot set up the digest"));
        }
    }

    // May be called repeatedly; the pieces hash as if joined. An empty piece is skipped, since its
    // data pointer may be null.
    void Update(const void* data, std::size_t size) {
        if (size > 0 && EVP_DigestUpdate(context_.get(), data, size) != 1) throw SecurityError(TakeOpenSslError("MD5: the digest failed"));
    }

    // Finalising ends the computation, so this is called once, after the last Update.
    [[nodiscard]] std::string FinishHex() {
        std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
        unsigned int length = 0;
        if (EVP_DigestFinal_ex(context_.get(), digest.data(), &length) != 1) throw SecurityError(TakeOpenSslError("MD5: the digest failed"));
        constexpr char kHexDigits[] = "0123456789abcdef";
        std::string hex;
        hex.reserve(length * 2);
        for (unsigned int i = 0; i < length; ++i) {
            // High half of the byte first: 0xA3 becomes "a3".
            hex += kHexDigits[digest[i] >> 4];
            hex += kHexDigits[digest[i] & 0x0F];
        }
        return hex;
    }

private:
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context_;
};

}  // namespace

std::string MD5Util::GetMD5(std::string_view text) {
    Md5Digest digest;
    digest.Update(text.data(), text.size());
    return digest.FinishHex();
}

std::string MD5Util::GetMD5(const Bytes& bytes) {
    Md5Digest digest;
    digest.Update(bytes.data(), bytes.size());
    return digest.FinishHex();
}

std::string MD5Util::GetMD5ForFile(const std::string& filePath) {
    // Cleared so that fileError does not report a code left by earlier work; if errno is still 0
    // there, EIO is used instead.
    errno = 0;
    std::ifstream in(filePath, std::ios::binary);
    const auto fileError = [&filePath](const char* what) {
        return std::filesystem::filesystem_error(what, std::filesystem::path(filePath),
                                                 std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
    };
    if (!in) throw fileError("cannot open file for reading");
    Md5Digest digest;
    std::array<char, 64 * 1024> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        // The last read usually comes up short and fails the stream, yet its bytes still count: a
        // file of 70000 bytes gives pieces of 65536 and 4464.
        digest.Update(buffer.data(), static_cast<std::size_t>(in.gcount()));
    }
    // Reaching the end also sets failbit, so only badbit tells a real read error.
    if (in.bad()) throw fileError("cannot read file");
    return digest.FinishHex();
}

bool MD5Util::EqualIgnoreCase(std::string_view thiz, std::string_view other) {
    return engine::EqualsIgnoringCase(thiz, other);
}

}  // namespace foundation
