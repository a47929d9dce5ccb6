/*
 * Builds a throwaway certificate authority and three server key pairs once per process by running
 * the openssl command line in a fresh temporary directory, then points SSL_CERT_FILE at the
 * authority. The constructor must create ca.pem and ca.key before calling signedBy, which signs
 * with them. The destructor removes the whole directory and ignores errors.
 */
#include "transports/test_pki.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace kelvane::http::testing {

namespace {

// Changing into dir first makes every relative file name in the command land there. Output is
// discarded, and any nonzero exit status becomes a runtime_error naming the command.
void run(const std::filesystem::path& dir, const std::string& command) {
    const std::string line = "cd '" + dir.string() + "' && " + command + " >/dev/null 2>&1";
    if (std::system(line.c_str()) != 0) throw std::runtime_error("openssl failed: " + command);
}

const char* kNewKey = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

KeyPair signedBy(const std::filesystem::path& dir, const std::string& name, const std::string& altNames) {
    // The subjectAltName reaches the certificate through the -extfile argument of the signing step
    // below.
    std::ofstream(dir / (name + ".ext")) << "subjectAltName=" << altNames << "\n";
    run(dir, std::string("openssl req ") + kNewKey + " -keyout " + name + ".key -out " + name +
                 ".csr -subj /CN=" + name);
    run(dir, "openssl x509 -req -in " + name + ".csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -out " +
                 name + ".pem -extfile " + name + ".ext");
    return {(dir / (name + ".pem")).string(), (dir / (name + ".key")).string()};
}

}  // namespace

const TestPki& TestPki::instance() {
    static TestPki pki;
    return pki;
}

TestPki::TestPki() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-pki-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so afterwards pattern holds the path of the
    // directory it created.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary directory");
    dir_ = pattern;
    run(dir_, std::string("openssl req -x509 ") + kNewKey + " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Kelvane Test CA'");
    localhost = signedBy(dir_, "localhost", "DNS:localhost,IP:127.0.0.1");
    otherName = signedBy(dir_, "elsewhere", "DNS:elsewhere.example");
    run(dir_, std::string("openssl req -x509 ") + kNewKey +
                  " -keyout self.key -out self.pem -days 2 -subj /CN=localhost -addext subjectAltName=DNS:localhost");
    selfSigned = {(dir_ / "self.pem").string(), (dir_ / "self.key").string()};
    ::setenv("SSL_CERT_FILE", (dir_ / "ca.pem").c_str(), 1);
}

TestPki::~TestPki() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

}  // namespace kelvane::http::testing
