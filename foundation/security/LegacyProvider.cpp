/*
 * Builds a private OpenSSL library context, loads the legacy provider into it and fetches DES-CBC
 * from that, so each handle depends on the one before. A step that fails raises SecurityError
 * after freeing what was already obtained.
 */
#include "foundation/security/LegacyProvider.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include "foundation/security/BlockCipher.h"
#include "foundation/security/SecurityError.h"

namespace foundation {

LegacyProvider::LegacyProvider(const std::string& moduleFolder) {
    context_ = OSSL_LIB_CTX_new();
    if (context_ == nullptr) throw SecurityError(TakeOpenSslError("DES: cannot create an OpenSSL library context"));
    if (!moduleFolder.empty() && OSSL_PROVIDER_set_default_search_path(context_, moduleFolder.c_str()) != 1) {
        // A constructor that throws does not run its own destructor, so each failing step has to
        // call Release itself.
        Release();
        throw SecurityError(TakeOpenSslError("DES: cannot set the OpenSSL module folder " + moduleFolder));
    }
    provider_ = OSSL_PROVIDER_load(context_, "legacy");
    if (provider_ == nullptr) {
        Release();
        throw SecurityError(TakeOpenSslError(
            "DES: cannot load OpenSSL's legacy provider, which DES-CBC needs (is legacy.so installed in the OpenSSL module folder?)"));
    }
    desCbc_ = EVP_CIPHER_fetch(context_, "DES-CBC", nullptr);
    if (desCbc_ == nullptr) {
        Release();
        throw SecurityError(TakeOpenSslError("DES: OpenSSL's legacy provider offers no DES-CBC"));
    }
}

LegacyProvider::~LegacyProvider() { Release(); }

const LegacyProvider& LegacyProvider::Shared() {
    static const LegacyProvider shared;
    return shared;
}

// Frees in the reverse order of creation: the cipher comes from the provider and both belong to
// the context. Nulling the handles makes a repeated call harmless.
void LegacyProvider::Release() {
    EVP_CIPHER_free(desCbc_);
    desCbc_ = nullptr;
    if (provider_ != nullptr) OSSL_PROVIDER_unload(provider_);
    provider_ = nullptr;
    OSSL_LIB_CTX_free(context_);
    context_ = nullptr;
}

}  // namespace foundation
