#pragma once

// Certificates made by openssl for the tests: a test authority that SSL_CERT_FILE names for the whole
// process, servers it signed for "localhost" and 127.0.0.1 or for another name, and a self-signed one.

#include <filesystem>
#include <string>

namespace kelvane::http::testing {

struct KeyPair {
    std::string certificate;  // PEM file
    std::string key;          // PEM file
};

class TestPki {
public:
    // Made on first use; SSL_CERT_FILE points at the authority from then on.
    static const TestPki& instance();

    KeyPair localhost;
    KeyPair otherName;
    KeyPair selfSigned;

    TestPki(const TestPki&) = delete;
    TestPki& operator=(const TestPki&) = delete;
    ~TestPki();

private:
    TestPki();
    std::filesystem::path dir_;
};

}  // namespace kelvane::http::testing
