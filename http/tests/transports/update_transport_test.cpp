/*
 * Tests the HTTP update transport against in-process loopback servers: a plain one, a TLS one
 * using the localhost certificate, and one with a self-signed certificate. fetch reads a manifest
 * into memory, and download streams a package into a target file while reporting progress. The
 * tests pin the exact error sentences, the statuses kept, the redirect rules and what is left on
 * disk after each failure. SetUp registers every route on a server before starting it.
 */
#include "kelvane/http/transports/httplib_update_transport.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

#include "kelvane/core/runtime/version.h"
#include "loopback_server.h"
#include "test_folder.h"
#include "tls_certificates.h"

namespace kelvane::http {
namespace {

namespace fs = std::filesystem;
using core::Fetched;
using testing::LoopbackServer;

// A package of random bytes, made once: more than a megabyte, so it arrives in many pieces.
const std::string& packageBytes() {
    // Built once by a function-local static. 3 << 20 is 3,145,728 bytes, filled four bytes per
    // draw, which divides evenly because the size is a multiple of four.
    static const std::string bytes = [] {
        std::mt19937 random(7);
        std::string made(3 << 20, '\0');
        for (std::size_t i = 0; i < made.size(); i += 4) {
            const std::uint32_t word = random();
            std::memcpy(made.data() + i, &word, 4);
        }
        return made;
    }();
    return bytes;
}

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The body is captured by value, so each request hands its own copy to set_content.
void updateTransportAnswer(httplib::Server& server, const std::string& path, int status, std::string body) {
    server.Get(path, [status, body](const httplib::Request&, httplib::Response& res) {
        res.status = status;
        res.set_content(body, "application/octet-stream");
    });
}

// Answers 302 with the location that `where` gives at the time of the request.
void redirect(httplib::Server& server, const std::string& path, std::function<std::string()> where) {
    // Calling where on each request matters because several targets name server ports that are
    // only known after start.
    server.Get(path, [where](const httplib::Request&, httplib::Response& res) {
        res.status = 302;
        res.set_header("Location", where());
        res.set_content("moved", "text/plain");
    });
}

// A plain server, one with a certificate from the machine's authority and one whose certificate nobody
// trusts, with the routes an update server has and the detours one might take.
class UpdateServers : public ::testing::Test {
protected:
    UpdateServers()
        : secure_(testing::testCertificates().localhost), selfSigned_(testing::testCertificates().selfSigned) {}

    void SetUp() override {
        auto& plain = plain_.routes();
        // Bodies of exactly 262144 and 262145 bytes sit on either side of the manifest cap that
        // TakesAManifestUpToItsCap expects.
        updateTransportAnswer(plain, "/exact", 200, std::string(262144, 'm'));
        updateTransportAnswer(plain, "/over", 200, std::string(262145, 'm'));
        updateTransportAnswer(plain, "/missing", 404, "no such manifest");
        updateTransportAnswer(plain, "/broken", 500, "down for maintenance");
        updateTransportAnswer(plain, "/package", 200, package_);
        // Records the headers and counts the hits, so tests can see what reached the end of a
        // redirect chain and whether a refused redirect was followed anyway.
        plain.Get("/final", [this](const httplib::Request& req, httplib::Response& res) {
            finalHeaders_ = req.headers;
            ++finalHits_;
            res.set_content("the manifest", "text/plain");
        });
        plain.Get("/chunked", [this](const httplib::Request&, httplib::Response& res) {
            // Sends the package with no length announced, so progress from this route reports a
            // total of 0.
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](std::size_t offset, httplib::DataSink& sink) {
                                                 // Each chunk is at most 65536 bytes. 3,145,728 is
                                                 // exactly 48 such chunks, so the last one is full
                                                 // and done() follows it.
                                                 const std::size_t size =
                                                     std::min<std::size_t>(65536, package_.size() - offset);
                                                 sink.write(package_.data() + offset, size);
                                                 if (offset + size == package_.size()) sink.done();
                                                 return true;
                                             });
        });
        // A relative Location, so /dir/hop resolves to /dir/next?from=hop. That route then sends a
        // scheme-relative address on to /final.
        redirect(plain, "/dir/hop", [] { return "next?from=hop"; });
        redirect(plain, "/dir/next", [this] { return "//127.0.0.1:" + std::to_string(plain_.port()) + "/final"; });
        // Points at itself endlessly, so the client hits its redirect limit.
        redirect(plain, "/loop", [] { return "/loop"; });
        redirect(plain, "/moved", [] { return "/package"; });
        plain_.start();

        auto& secure = secure_.routes();
        redirect(secure, "/up", [this] { return "https://127.0.0.1:" + std::to_string(secure_.port()) + "/final"; });
        redirect(secure, "/down", [this] { return plainUrl("/final"); });
        redirect(secure, "/package-down", [this] { return plainUrl("/package"); });
        // Sends the client on to the self-signed server, whose certificate must fail even though
        // the first hop was trusted.
        redirect(secure, "/astray", [this] { return "https://localhost:" + std::to_string(selfSigned_.port()) + "/x"; });
        updateTransportAnswer(secure, "/final", 200, "the secure manifest");
        updateTransportAnswer(secure, "/package", 200, package_);
        secure_.start();
        updateTransportAnswer(selfSigned_.routes(), "/x", 200, "never trusted");
        selfSigned_.start();
    }

    std::string plainUrl(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(plain_.port()) + path;
    }
    std::string secureUrl(const std::string& path) const {
        return "https://localhost:" + std::to_string(secure_.port()) + path;
    }

    // A fresh transport for each call, with a five-second timeout. An empty caFile leaves trust to
    // the default store, which ACaFileIsTrustedInsteadOfTheMachinesStore contrasts.
    static Fetched fetch(const std::string& url, const fs::path& caFile = {}) {
        return HttplibUpdateTransport(std::chrono::seconds(5), caFile).fetch(url);
    }

    // Bound to the static package, so the reference stays valid for the whole run.
    const std::string& package_ = packageBytes();
    LoopbackServer plain_;
    LoopbackServer secure_;
    LoopbackServer selfSigned_;
    httplib::Headers finalHeaders_;
    std::atomic<int> finalHits_{0};
};

class UpdateFetch : public UpdateServers {};

// A body exactly at the cap is accepted. One byte more is refused with status 0 and empty text,
// not truncated.
TEST_F(UpdateFetch, TakesAManifestUpToItsCap) {
    const Fetched exact = fetch(plainUrl("/exact"));
    EXPECT_TRUE(exact.ok);
    EXPECT_EQ(exact.status, 200);
    EXPECT_EQ(exact.text.size(), 262144u);
    EXPECT_EQ(exact.error, "");

    const Fetched over = fetch(plainUrl("/over"));
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.status, 0);
    EXPECT_EQ(over.text, "");
    EXPECT_EQ(over.error, "the update server answered with more than a manifest can be");
}

TEST_F(UpdateFetch, FailuresAreSentences) {
    const Fetched missing = fetch(plainUrl("/missing"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.text, "no such manifest");
    EXPECT_EQ(missing.error, "the update server answered 404");

    // A non-HTTP scheme, a bare name and the empty string are all refused with the address echoed
    // in the message.
    for (const std::string url : {"ftp://127.0.0.1/manifest", "manifest.json", ""}) {
        const Fetched refused = fetch(url);
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.status, 0);
        EXPECT_EQ(refused.error, "the update address is not a URL this can open: " + url);
    }

    // A server is started only to learn a free port and then closed, so connecting to that port is
    // refused.
    int closed = 0;
    {
        LoopbackServer gone;
        closed = gone.start();
    }
    const Fetched unreachable = fetch("http://127.0.0.1:" + std::to_string(closed) + "/manifest");
    EXPECT_EQ(unreachable.status, 0);
    EXPECT_EQ(unreachable.error, "no answer from the update server: Connection");
}

TEST_F(UpdateFetch, FollowsRedirectsButNeverFromHttpsToHttp) {
    // Relative, then scheme-relative, on plain HTTP; only the User-Agent reaches the end.
    const Fetched plain = fetch(plainUrl("/dir/hop"));
    EXPECT_TRUE(plain.ok) << plain.error;
    EXPECT_EQ(plain.text, "the manifest");
    const auto agent = finalHeaders_.find("User-Agent");
    ASSERT_NE(agent, finalHeaders_.end());
    EXPECT_EQ(agent->second, core::userAgent());
    // Headers that carry credentials must be absent at the end of the chain.
    EXPECT_FALSE(finalHeaders_.count("Authorization") || finalHeaders_.count("Cookie"));

    const Fetched secure = fetch(secureUrl("/up"));
    EXPECT_TRUE(secure.ok) << secure.error;
    EXPECT_EQ(secure.text, "the secure manifest");

    // The unchanged hit count shows the HTTPS-to-HTTP hop was not followed. The 302 itself comes
    // back as the status, with ok false.
    const int hitsBefore = finalHits_;
    const Fetched down = fetch(secureUrl("/down"));
    EXPECT_FALSE(down.ok);
    EXPECT_EQ(down.status, 302);
    EXPECT_EQ(down.error, "the update server answered 302");
    EXPECT_EQ(finalHits_, hitsBefore);

    // Each hop's certificate is judged for that hop.
    EXPECT_EQ(fetch(secureUrl("/astray")).error, "no answer from the update server: SSLServerVerification");
    EXPECT_EQ(fetch(plainUrl("/loop")).error, "no answer from the update server: ExceedRedirectCount");
}

// A certificate from another authority fails against the default store and passes when that
// authority's file is given as caFile. The given file then replaces the store, so the ordinary
// secure server fails with it.
TEST_F(UpdateFetch, ACaFileIsTrustedInsteadOfTheMachinesStore) {
    const auto& certificates = testing::testCertificates();
    LoopbackServer foreign(certificates.foreign);
    updateTransportAnswer(foreign.routes(), "/manifest", 200, "from a private authority");
    foreign.start();
    const std::string foreignUrl = "https://localhost:" + std::to_string(foreign.port()) + "/manifest";

    EXPECT_EQ(fetch(foreignUrl).error, "no answer from the update server: SSLServerVerification");
    const Fetched trusted = fetch(foreignUrl, certificates.stranger);
    EXPECT_TRUE(trusted.ok) << trusted.error;
    EXPECT_EQ(trusted.text, "from a private authority");
    EXPECT_EQ(fetch(secureUrl("/final"), certificates.stranger).error,
              "no answer from the update server: SSLServerVerification");
}

class UpdateDownload : public UpdateServers {
protected:

    // Wraps the caller's progress callback so every report is recorded. With no callback, the
    // wrapper returns true and the download continues.
    bool download(const std::string& url, const core::IUpdateTransport::Progress& progress = {}) {
        const auto reports = [&](std::uint64_t received, std::uint64_t total) {
            reports_.emplace_back(received, total);
            return progress ? progress(received, total) : true;
        };
        return HttplibUpdateTransport(std::chrono::seconds(5), {}).download(url, target_, reports, error_);
    }

    TestFolder folder_;
    const fs::path target_ = folder_ / "package.bin";
    // Starts non-empty so that tests can see it cleared on success.
    std::string error_ = "left from before";
    std::vector<std::pair<std::uint64_t, std::uint64_t>> reports_;
};

// Each case first leaves an older, longer file with mode 0744 at the target. A successful download
// must replace it whole and leave mode 0600.
TEST_F(UpdateDownload, WritesThePackageOwnerOnlyWithRisingProgress) {
    struct Case {
        std::string url;
        std::uint64_t announced;
    } cases[] = {{plainUrl("/package"), package_.size()},
                 {plainUrl("/chunked"), 0},
                 {plainUrl("/moved"), package_.size()},
                 {secureUrl("/package"), package_.size()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        reports_.clear();
        {
            std::ofstream(target_) << "an older, longer file that was there before";
            fs::permissions(target_, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
        }
        ASSERT_TRUE(download(c.url)) << error_;
        EXPECT_EQ(error_, "");
        EXPECT_TRUE(contentsOf(target_) == package_);
        struct stat info {};
        ASSERT_EQ(::stat(target_.c_str(), &info), 0);
        // Masking with 07777 keeps the setuid, setgid and sticky bits too, so any extra bit fails
        // the check.
        EXPECT_EQ(info.st_mode & 07777, 0600u);

        ASSERT_FALSE(reports_.empty());
        EXPECT_EQ(reports_.back().first, package_.size());
        // Every report must carry the announced total (0 for the chunked route), and the received
        // count must rise strictly.
        for (std::size_t i = 0; i < reports_.size(); ++i) {
            EXPECT_EQ(reports_[i].second, c.announced);
            if (i > 0) {
                EXPECT_GT(reports_[i].first, reports_[i - 1].first);
            }
        }
    }
}

TEST_F(UpdateDownload, EveryFailureLeavesNoFile) {
    int closed = 0;
    {
        LoopbackServer gone;
        closed = gone.start();
    }
    // Status failures name the code, and connection failures add the library's error name. Each
    // must leave no file at the target.
    struct Case {
        std::string url;
        std::string error;
    } cases[] = {
        {plainUrl("/broken"), "the server answered 500 for the package"},
        {plainUrl("/missing"), "the server answered 404 for the package"},
        {secureUrl("/package-down"), "the server answered 302 for the package"},
        {plainUrl("/loop"), "the download did not complete: ExceedRedirectCount"},
        {"http://127.0.0.1:" + std::to_string(closed) + "/package", "the download did not complete: Connection"},
        {secureUrl("/astray"), "the download did not complete: SSLServerVerification"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_FALSE(download(c.url));
        EXPECT_EQ(error_, c.error);
        EXPECT_FALSE(fs::exists(target_));
    }

    // A bad scheme gets its own sentence, without the address.
    EXPECT_FALSE(download("ftp://127.0.0.1/package"));
    EXPECT_EQ(error_, "the download address is not a URL this can open");
    EXPECT_FALSE(fs::exists(target_));
}

TEST_F(UpdateDownload, AnAbandonedDownloadLeavesNoFile) {
    // Returning false once 1,048,576 bytes have arrived abandons the download partway through, so
    // the last report stays below the full size.
    EXPECT_FALSE(download(plainUrl("/package"), [](std::uint64_t received, std::uint64_t) {
        return received < (1u << 20);
    }));
    EXPECT_EQ(error_, "the download was abandoned");
    EXPECT_FALSE(fs::exists(target_));
    EXPECT_LT(reports_.back().first, package_.size());
}

TEST_F(UpdateDownload, AFullDiskLeavesNoFile) {
    // The file size limit stands in for a full disk: writes past it fail with EFBIG.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // 1 MiB, a third of the package.
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool done = download(plainUrl("/package"));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(done);
    EXPECT_EQ(error_, "the download could not be written to disk");
    EXPECT_FALSE(fs::exists(target_));
}

// A symbolic link at the target must make the open fail without touching the file it points to. A
// directory at the target must fail with the same sentence.
TEST_F(UpdateDownload, ASymbolicLinkAtTheTargetIsRefusedAndItsFileKept) {
    const fs::path precious = folder_ / "precious";
    std::ofstream(precious) << "keep me";
    fs::create_symlink(precious, target_);
    EXPECT_FALSE(download(plainUrl("/package")));
    EXPECT_EQ(error_, "could not open " + target_.string() + " to write");
    EXPECT_TRUE(fs::is_symlink(target_));
    EXPECT_EQ(contentsOf(precious), "keep me");

    fs::remove(target_);
    fs::create_directory(target_);
    EXPECT_FALSE(download(plainUrl("/package")));
    EXPECT_EQ(error_, "could not open " + target_.string() + " to write");
    EXPECT_TRUE(fs::is_directory(target_));
}

}  // namespace
}  // namespace kelvane::http
