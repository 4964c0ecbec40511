#pragma once

#include <string>

#include <openssl/types.h>

namespace foundation {

// DES-CBC lives in OpenSSL 3's legacy provider. This loads that provider explicitly into a library
// context of its own, so the rest of the process keeps OpenSSL's default set of algorithms.
class LegacyProvider {
public:
    // Loads the provider from moduleFolder (empty: OpenSSL's own module folder). Raises
    // SecurityError saying so when the provider or its DES-CBC cannot be loaded.
    explicit LegacyProvider(const std::string& moduleFolder = {});
    ~LegacyProvider();
    LegacyProvider(const LegacyProvider&) = delete;
    LegacyProvider& operator=(const LegacyProvider&) = delete;

    // The process-wide instance, loaded on first use; a failed load is retried on the next call.
    [[nodiscard]] static const LegacyProvider& Shared();

    [[nodiscard]] const EVP_CIPHER* DesCbc() const { return desCbc_; }

private:
    void Release();

    OSSL_LIB_CTX* context_ = nullptr;
    OSSL_PROVIDER* provider_ = nullptr;
    EVP_CIPHER* desCbc_ = nullptr;
};

}  // namespace foundation
