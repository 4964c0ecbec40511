/*
 * Keeps one process-wide certificate store, filled from the system's default paths, and attaches
 * it to TLS contexts. AddAuthority extends that same store, so an added certificate also counts
 * for contexts already using it.
 */
#include "engine/net/TrustStore.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>
#include <mutex>

#include "engine/core/Debug.h"

namespace engine {
namespace {

X509_STORE* Shared() {
    // Built on first use and kept for the life of the process (connections hold references).
    static X509_STORE* const store = [] {
        X509_STORE* made = X509_STORE_new();
        if (made != nullptr && X509_STORE_set_default_paths(made) != 1)
            Debug::LogError("The system's certificate authorities could not be loaded");
        return made;
    }();
    return store;
}

}  // namespace

bool TrustStore::AddAuthority(std::string_view pem) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), &BIO_free);
    // Only the first certificate in the text is read. The store takes its own reference when
    // adding it, so this pointer may release its own afterwards.
    std::unique_ptr<X509, decltype(&X509_free)> certificate(
        bio != nullptr ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr, &X509_free);
    if (certificate == nullptr || Shared() == nullptr || X509_STORE_add_cert(Shared(), certificate.get()) != 1) {
        Debug::LogError("Not a certificate authority that can be trusted (PEM certificate expected)");
        return false;
    }
    return true;
}

void TrustStore::Use(SSL_CTX* context) {
    // The set1 form adds a reference, so freeing a context leaves the shared store alive.
    if (Shared() != nullptr) SSL_CTX_set1_cert_store(context, Shared());
}

}  // namespace engine
