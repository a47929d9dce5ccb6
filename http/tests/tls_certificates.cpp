/*
 * Builds a throwaway set of TLS certificates for the tests by running the openssl command-line
 * tool. It makes two self-signed authorities, then leaf certificates signed by one or the other or
 * by themselves. Everything goes into a temporary folder that a static object removes when the
 * program exits. testCertificates does this once behind a function-local static, then points
 * SSL_CERT_FILE at the test authority and SSL_CERT_DIR at a path that does not exist. Any openssl
 * failure aborts the program.
 */
#include "tls_certificates.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace kelvane::http::testing {
namespace {

namespace fs = std::filesystem;

// The tool's output is discarded. A non-zero exit prints the command and aborts, so a missing or
// failing openssl stops every test at once.
void run(const std::string& command) {
    if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) {
        std::fprintf(stderr, "openssl failed: %s\n", command.c_str());
        std::abort();
    }
}

// Single quotes make each path one shell argument even if the temporary directory holds spaces.
std::string tlsCertificatesQuoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// A fresh P-256 key each time. -nodes leaves the key unencrypted so a server can load it with no
// passphrase.
constexpr const char* kNewKey = "-newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes";

// A self-signed authority valid for 30 days, marked as a CA that may sign certificates and
// revocation lists. Its files are <name>.pem and <name>.key in the folder.
void makeAuthority(const fs::path& dir, const std::string& name, const std::string& cn) {
    run("openssl req -x509 " + std::string(kNewKey) + " -days 30 -subj '/CN=" + cn + "' -keyout " +
        tlsCertificatesQuoted(dir / (name + ".key")) + " -out " + tlsCertificatesQuoted(dir / (name + ".pem")) +
        " -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign");
}

KeyPair makeLeaf(const fs::path& dir, const std::string& name, const std::string& names,
                 const std::string& issuer) {
    const KeyPair pair{dir / (name + ".pem"), dir / (name + ".key")};
    const fs::path extensions = dir / (name + ".ext");
    std::ofstream(extensions) << "basicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\nsubjectAltName="
                              << names << "\n";
    if (issuer.empty()) {
        run("openssl req -x509 " + std::string(kNewKey) + " -days 30 -subj '/CN=" + name + "' -keyout " +
            tlsCertificatesQuoted(pair.key) + " -out " + tlsCertificatesQuoted(pair.certificate) + " -addext subjectAltName=" + names +
            " -addext extendedKeyUsage=serverAuth");
        return pair;
    }
    const fs::path request = dir / (name + ".csr");
    run("openssl req -new " + std::string(kNewKey) + " -subj '/CN=" + name + "' -keyout " + tlsCertificatesQuoted(pair.key) +
        " -out " + tlsCertificatesQuoted(request));
    // The serial falls between 2 and 100001.
    run("openssl x509 -req -days 30 -set_serial " + std::to_string(std::rand() % 100000 + 2) + " -in " +
        tlsCertificatesQuoted(request) + " -CA " + tlsCertificatesQuoted(dir / (issuer + ".pem")) + " -CAkey " +
        tlsCertificatesQuoted(dir / (issuer + ".key")) + " -extfile " + tlsCertificatesQuoted(extensions) + " -out " +
        tlsCertificatesQuoted(pair.certificate));
    return pair;
}

// The same pattern as TempFolder: mkdtemp creates a unique directory or the program aborts, and
// removal ignores errors.
struct Folder {
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "kelvane-tls-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

}  // namespace

const TestCertificates& testCertificates() {
    // Declared before made, so the folder exists for the build and is destroyed after it at exit.
    static Folder folder;
    static const TestCertificates made = [] {
        const fs::path& dir = folder.path;
        makeAuthority(dir, "authority", "Kelvane Test Authority");
        makeAuthority(dir, "stranger", "Nobody Trusts This");
        TestCertificates c;
        c.authority = dir / "authority.pem";
        // localhost, self and foreign share these names, so they differ only in who signed them.
        const std::string here = "DNS:localhost,IP:127.0.0.1";
        c.localhost = makeLeaf(dir, "localhost", here, "authority");
        c.elsewhere = makeLeaf(dir, "elsewhere", "DNS:elsewhere.example", "authority");
        c.selfSigned = makeLeaf(dir, "self", here, "");
        c.foreign = makeLeaf(dir, "foreign", here, "stranger");
        c.stranger = dir / "stranger.pem";
        ::setenv("SSL_CERT_FILE", c.authority.c_str(), 1);
        ::setenv("SSL_CERT_DIR", (dir / "no-such-directory").c_str(), 1);
        return c;
    }();
    return made;
}

}  // namespace kelvane::http::testing
