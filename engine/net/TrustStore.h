#pragma once

#include <string_view>

using SSL_CTX = struct ssl_ctx_st;

namespace engine {

// The certificate authorities that HTTPS (HttpClient) and wss (WebSocketClient) peers are
// verified against: the system's, loaded once, plus any added at run time. Process-wide on
// purpose: it mirrors the machine's trust store, and loading that store per connection cost
// tens of milliseconds each time. Safe to use from any thread.
class TrustStore {
public:
    // Trusts one more authority, given as a PEM certificate, for every connection made after.
    // False (and an error in the log) when the text holds no certificate.
    static bool AddAuthority(std::string_view pem);

    // Makes the TLS context verify its peers against this store.
    static void Use(SSL_CTX* context);
};

}  // namespace engine
