#pragma once

#include <filesystem>
#include <string>

namespace kelvane::http::testing {

// A key and certificate pair in PEM files.
struct KeyPair {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

// Certificates made by the openssl tool once per process, in a folder removed at exit.
struct TestCertificates {
    std::filesystem::path authority;  // the test authority's certificate: SSL_CERT_FILE points at it
    KeyPair localhost;                // from the authority, for "localhost" and 127.0.0.1
    KeyPair elsewhere;                // from the authority, for "elsewhere.example" only
    KeyPair selfSigned;               // its own issuer, for "localhost" and 127.0.0.1
    KeyPair foreign;                  // from an authority nobody trusts, for "localhost" and 127.0.0.1
    std::filesystem::path stranger;   // that authority's certificate, for a CA file of its own
};

// Makes the certificates on first use and points SSL_CERT_FILE at the authority (before this machine's
// store is first read, so call it before any TLS). Aborts the test program when openssl fails.
const TestCertificates& testCertificates();

}  // namespace kelvane::http::testing
