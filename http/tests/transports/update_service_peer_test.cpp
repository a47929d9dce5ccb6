/*
 * Drives the update service end to end against fake update servers. Each UpdateHost runs a Python
 * TLS static file server on a free loopback port and journals every GET it receives. The fixture
 * makes an Ed25519 signing key for each test, publishes a package and a signed manifest onto a
 * host's folder, and builds an UpdateService with the real HTTP transport and OpenSSL signature
 * checker. Tests then step the service through check and fetch, reading the outcome from its
 * status and from the hosts' journals.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "kelvane/core/services/update_service.h"
#include "kelvane/http/transports/httplib_update_transport.h"
#include "kelvane/http/transports/openssl_signatures.h"
#include "server_process.h"
#include "services/update_fakes.h"
#include "test_folder.h"
#include "tls_certificates.h"

namespace kelvane::http {
namespace {

namespace fs = std::filesystem;
using core::UpdateState;

// A static update server: the files under a folder over TLS on 127.0.0.1, each GET written down as its
// path, a tab and its User-Agent.
constexpr const char* kServer = R"(import http.server, ssl, sys

port, certificate, key, root, journal = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5]

class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kwargs):
        super().__init__(*args, directory=root, **kwargs)

    def do_GET(self):
        with open(journal, "a") as out:
            out.write(self.path + "\t" + self.headers.get("User-Agent", "") + "\n")
        super().do_GET()

    def log_message(self, *args):
        pass

server = http.server.ThreadingHTTPServer(("127.0.0.1", port), Handler)
context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
context.load_cert_chain(certificate, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
)";

// The address each host is asked for. publish writes the manifest here and its signature at the
// same path with .sig added.
constexpr const char* kManifestPath = "/downloads/linux/manifest.json";

std::string shellQuoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The generator is seeded, so each test's package is the same bytes on every run. Each char keeps
// only the low eight bits of a 32-bit draw.
std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

struct Request {
    std::string path;
    std::string userAgent;
};

// One fake update server with its folder and its journal of requests.
class UpdateHost {
public:
    // The downloads folder is made before the server starts, so publish can write into it. The
    // server gets the localhost certificate, the www root and the journal path as arguments.
    UpdateHost(const fs::path& folder, const fs::path& script)
        : root_(folder / "www"), journal_(folder / "requests.txt"), port_(testing::freePort()) {
        fs::create_directories(root_ / "downloads/linux");
        const auto& tls = testing::testCertificates().localhost;
        server_ = std::make_unique<testing::ServerProcess>(std::vector<std::string>{
            "/usr/bin/python3", script.string(), std::to_string(port_), tls.certificate.string(), tls.key.string(),
            root_.string(), journal_.string()});
    }

    // startHost checks this before any request is made, so a slow interpreter start does not turn
    // into a connection failure.
    bool listening() const { return server_->waitListening(port_); }
    std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
    // Drops the leading slash so the URL path joins root_ as a relative path. For example,
    // /downloads/linux/manifest.json becomes www/downloads/linux/manifest.json.
    fs::path file(const std::string& path) const { return root_ / path.substr(1); }

    // The journal is parsed line by line. A line without a tab yields an empty User-Agent rather
    // than being skipped.
    std::vector<Request> requests() const {
        std::vector<Request> out;
        std::istringstream in(readText(journal_));
        for (std::string line; std::getline(in, line);) {
            const std::size_t tab = line.find('\t');
            out.push_back({line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
        }
        return out;
    }
    bool asked(const std::string& path) const {
        for (const auto& request : requests())
            if (request.path == path) return true;
        return false;
    }

private:
    fs::path root_;
    fs::path journal_;
    int port_;
    std::unique_ptr<testing::ServerProcess> server_;
};

class UpdateServicePeer : public ::testing::Test {
protected:
    void SetUp() override {
        testing::testCertificates();  // trusted through SSL_CERT_FILE before any TLS
        writeText(folder_ / "server.py", kServer);
        key_ = folder_ / "signing.pem";
        // A fresh key for each test; the service is given only its public half.
        ASSERT_EQ(std::system(("openssl genpkey -algorithm ed25519 -out " + shellQuoted(key_) + " 2>/dev/null").c_str()), 0);
        // The raw public key is the last 32 bytes of its DER form.
        publicKey_ = commandOutput("openssl pkey -in " + shellQuoted(key_) +
                                   " -pubout -outform DER | tail -c 32 | openssl base64 -A");
        // Base64 of 32 bytes on one line (-A) is 44 characters. A different length means the tail
        // taken was not a 32-byte key.
        ASSERT_EQ(publicKey_.size(), 44u);
    }

    std::unique_ptr<UpdateHost> startHost(const std::string& name) {
        fs::create_directories(folder_ / name);
        auto host = std::make_unique<UpdateHost>(folder_ / name, folder_ / "server.py");
        EXPECT_TRUE(host->listening()) << name;
        return host;
    }

    // Puts the package on the host and a manifest naming it, signed, beside it; the manifest's digest is
    // that of `signedBytes` (the package's own unless given).
    void publish(const UpdateHost& host, const std::string& version, const std::string& bytes,
                 const std::string& signedBytes = {}) {
        const std::string packagePath = "/downloads/linux/kelvane-" + version + ".deb";
        writeText(host.file(packagePath), bytes);
        // Hashing a file lets sha256sum see the raw bytes. Passing signedBytes lets a test sign a
        // digest that the served package will not match.
        writeText(folder_ / "digest-of", signedBytes.empty() ? bytes : signedBytes);
        // sha256sum prints the 64 hex digits first and then the file name, so only the first 64
        // characters are kept.
        const std::string digest = commandOutput("sha256sum " + shellQuoted(folder_ / "digest-of")).substr(0, 64);
        // The size field is the length of the served bytes, not of signedBytes.
        const std::string manifest = R"({"version":")" + version + R"(","notes":"a release","packages":[)" +
                                     R"({"format":"deb","url":")" + host.url(packagePath) + R"(","sha256":")" +
                                     digest + R"(","size":)" + std::to_string(bytes.size()) + "}]}\n";
        const fs::path manifestFile = host.file(kManifestPath);
        writeText(manifestFile, manifest);
        // The signature covers the manifest file's exact bytes, so any edit after this point, as
        // in the tampering test, breaks it.
        ASSERT_EQ(std::system(("openssl pkeyutl -sign -rawin -inkey " + shellQuoted(key_) + " -in " +
                               shellQuoted(manifestFile) + " | openssl base64 -A > " +
                               shellQuoted(manifestFile.string() + ".sig"))
                                  .c_str()),
                  0);
    }

    // The service believes it is 1.1.7, so both 1.2.0 and 1.3.0 count as newer. The deb delivery
    // is what the first test's apply refusal depends on.
    std::unique_ptr<core::UpdateService> service(std::vector<std::string> hosts) {
        core::UpdateChannel channel;
        channel.hosts = std::move(hosts);
        channel.publicKey = publicKey_;
        channel.delivery = core::Delivery::deb;
        return std::make_unique<core::UpdateService>(std::move(channel), core::Version{1, 1, 7}, transport_,
                                                     signatures_, downloads_);
    }

    // Calls check or fetch through a member pointer after telling the watch to forget. It then
    // reports whether the watch reaches the wanted state.
    static bool step(core::UpdateService& service, core::testing::StatusWatch& watch, void (core::UpdateService::*ask)(),
                     UpdateState state) {
        watch.forget();
        (service.*ask)();
        return watch.waitFor(state);
    }

    TestFolder folder_;
    fs::path key_;
    std::string publicKey_;
    // Declared after folder_ because member initialisers run in declaration order and this one
    // reads folder_.
    fs::path downloads_ = folder_ / "cache/updates";
    // A ten-second timeout. The empty second argument gives no CA file, leaving trust to the
    // default store.
    HttplibUpdateTransport transport_{std::chrono::seconds(10), {}};
    OpenSslSignatures signatures_;
};

// Two hosts offer 1.2.0 and 1.3.0. The service must choose the newer one, download only that
// package and send the same User-Agent on every request.
TEST_F(UpdateServicePeer, TheNewestReleaseArrivesWholeWithTheUserAgentOnEveryRequest) {
    auto older = startHost("older");
    auto newer = startHost("newer");
    publish(*older, "1.2.0", randomBytes(1000, 1));
    const std::string package = randomBytes(300000, 2);
    publish(*newer, "1.3.0", package);

    auto updates = service({older->url(kManifestPath), newer->url(kManifestPath)});
    core::testing::StatusWatch watch(*updates);
    ASSERT_TRUE(step(*updates, watch, &core::UpdateService::check, UpdateState::available))
        << updates->status().complaint;
    EXPECT_EQ(updates->status().offered, "1.3.0");
    ASSERT_TRUE(step(*updates, watch, &core::UpdateService::fetch, UpdateState::ready)) << updates->status().complaint;
    const core::UpdateStatus status = updates->status();
    EXPECT_EQ(status.file, downloads_ / "kelvane-1.3.0.deb");
    EXPECT_EQ(readText(status.file), package);
    EXPECT_EQ(status.received, package.size());
    std::string why;
    // A deb installation is refused here, and the reason is passed back through why.
    EXPECT_FALSE(updates->apply(why));
    EXPECT_EQ(why, "this kind of installation is replaced by its package manager");

    EXPECT_FALSE(older->asked("/downloads/linux/kelvane-1.2.0.deb"));
    EXPECT_TRUE(newer->asked("/downloads/linux/kelvane-1.3.0.deb"));
    std::size_t requests = 0;
    for (const auto* host : {older.get(), newer.get()})
        for (const auto& request : host->requests()) {
            ++requests;
            EXPECT_EQ(request.userAgent, core::userAgent()) << request.path;
        }
    EXPECT_EQ(requests, 5u);  // two manifests, two signatures, one package
}

// The version in the served manifest is changed after signing, so check must fail on the signature
// before anything is offered or downloaded.
TEST_F(UpdateServicePeer, AManifestChangedAfterSigningIsRefused) {
    auto host = startHost("host");
    publish(*host, "1.3.0", randomBytes(1000, 3));
    const fs::path manifest = host->file(kManifestPath);
    std::string text = readText(manifest);
    text.replace(text.find("1.3.0"), 5, "9.3.0");
    writeText(manifest, text);

    auto updates = service({host->url(kManifestPath)});
    {
        core::testing::StatusWatch watch(*updates);
        ASSERT_TRUE(step(*updates, watch, &core::UpdateService::check, UpdateState::failed));
        EXPECT_EQ(updates->status().complaint, "the manifest is not signed by this product's key");
        EXPECT_EQ(updates->status().offered, "");
        // Called with nothing offered so that the journal checks below show it requested no
        // package.
        updates->fetch();  // nothing is on offer
    }
    updates.reset();
    EXPECT_TRUE(host->asked(std::string(kManifestPath) + ".sig"));
    EXPECT_FALSE(host->asked("/downloads/linux/kelvane-1.3.0.deb"));
}

// The manifest signs the digest of a copy with one bit flipped at byte 100. The signature
// therefore holds, but the downloaded package fails the digest check.
TEST_F(UpdateServicePeer, APackageWhoseDigestDiffersIsRefusedAndRemoved) {
    auto host = startHost("host");
    const std::string package = randomBytes(5000, 4);
    std::string altered = package;
    altered[100] ^= 1;
    publish(*host, "1.3.0", package, altered);

    auto updates = service({host->url(kManifestPath)});
    core::testing::StatusWatch watch(*updates);
    ASSERT_TRUE(step(*updates, watch, &core::UpdateService::check, UpdateState::available));
    ASSERT_TRUE(step(*updates, watch, &core::UpdateService::fetch, UpdateState::failed));
    EXPECT_EQ(updates->status().complaint, "the download does not match the digest the manifest signed");
    // After the refusal, the status must name no file.
    EXPECT_EQ(updates->status().file, fs::path());
    EXPECT_TRUE(host->asked("/downloads/linux/kelvane-1.3.0.deb"));
    EXPECT_TRUE(fs::is_empty(downloads_));
}

}  // namespace
}  // namespace kelvane::http
