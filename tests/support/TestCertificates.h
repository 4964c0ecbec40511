#pragma once

#include <string>
#include <vector>

namespace testing_support {

// A certificate authority made for one test run and a server certificate it signed, all as PEM
// text. Made with OpenSSL at test time (P-256 keys, valid from an hour ago for a day), so no
// key is ever committed.
struct TestCertificates {
    std::string authorityPem;    // the authority's certificate: what a client must trust
    std::string certificatePem;  // the server's certificate
    std::string privateKeyPem;   // the server's key

    // A server certificate for these names: IP addresses become IP entries, the rest DNS names.
    [[nodiscard]] static TestCertificates Make(const std::vector<std::string>& serverNames);
};

}  // namespace testing_support
