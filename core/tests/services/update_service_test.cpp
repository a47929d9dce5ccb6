/*
 * Drives UpdateService through its checks, downloads and installs, with a fake transport and fake
 * signatures. A check asks each host for its manifest and its ".sig" and keeps only verified
 * manifests. It offers the newest version above the running 1.1.7, with the country's hosts tried
 * before the defaults. A fetch downloads the offered package into the downloads folder and holds
 * it to the signed size and digest, and apply hands the file to an installer or replaces an
 * AppImage. The work runs on a worker thread, so tests wait for states through StatusWatch and
 * read log lines captured by the sink installed in SetUp.
 */
#include "kelvane/core/services/update_service.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "kelvane/core/runtime/logging.h"
#include "services/update_fakes.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

namespace fs = std::filesystem;
using testing::FakeSignatures;
using testing::FakeTransport;
using testing::StatusWatch;
using States = std::vector<UpdateState>;

// Keeps the lines the worker thread logs, for reading once it rests.
class LockedLines final : public ILogSink {
public:
    // One captured record, copied into owned strings so it outlives the LogRecord it came from.
    struct Line {
        LogLevel level;
        std::string message;
        std::map<std::string, std::string> attributes;
    };
    // Called from the worker thread while the test may be reading, so the append happens under the
    // mutex.
    void write(const LogRecord& record) override {
        Line line{record.level, std::string(record.message), {}};
        for (const auto& a : record.attributes) line.attributes[std::string(a.key)] = std::string(a.value);
        std::lock_guard lock(mutex_);
        lines_.push_back(std::move(line));
    }
    // Returns copies of every line with exactly this message, in logged order, so the caller can
    // read them without holding the lock.
    std::vector<Line> named(const std::string& message) const {
        std::lock_guard lock(mutex_);
        std::vector<Line> found;
        for (const auto& line : lines_)
            if (line.message == message) found.push_back(line);
        return found;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};

// The version the service is told is running. Releases at this version count as nothing newer.
constexpr Version kRunning{1, 1, 7};

// Builds a manifest JSON whose notes are "notes of <version>", so tests can tell which manifest's
// notes were taken.
std::string manifest(const std::string& version, const std::string& packages) {
    return R"({"version":")" + version + R"(","notes":"notes of )" + version + R"(","packages":[)" + packages + "]}";
}

// A package entry whose digest is the fake's digest of `bytes` unless one is given.
std::string package(const std::string& format, const std::string& url, const std::string& bytes,
                    std::uint64_t size, std::string digest = {}) {
    if (digest.empty()) digest = FakeSignatures::hashText(bytes);
    std::string entry = R"({"format":")" + format + R"(","url":")" + url + R"(","sha256":")" + digest + "\"";
    // A size of 0 leaves the "size" field out, which tests use for a manifest that gives no size.
    if (size != 0) entry += ",\"size\":" + std::to_string(size);
    return entry + "}";
}

// ASCII-only upper-casing, used to check that a digest's letter case does not matter.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Returns sorted file names, or an empty list when the folder is missing or unreadable.
std::vector<std::string> namesIn(const fs::path& directory) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class UpdateServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Debug level so debug-level service lines reach the sink too.
        Logger::instance().setLevel(LogLevel::debug);
        Logger::instance().setSink(lines_);
    }
    void TearDown() override {
        // Detaching the sink and restoring info level keeps one test's logging from leaking into
        // the next.
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
    }

    static UpdateChannel channel(Delivery delivery, std::vector<std::string> hosts) {
        UpdateChannel made;
        made.hosts = std::move(hosts);
        // The fake's key, so manifests signed by FakeSignatures verify.
        made.publicKey = std::string(FakeSignatures::kKey);
        made.delivery = delivery;
        return made;
    }

    // Serves the manifest and a signature of it, with white space around it.
    void publish(const std::string& host, const std::string& text) {
        transport_.serve(host, text);
        // The padding around the signature means the service is expected to trim white space
        // before verifying.
        transport_.serve(host + ".sig", "\n  " + FakeSignatures::signatureOf(text) + " \r\n");
    }

    // A release of one package of this delivery on one host, downloaded from `url`.
    void release(const std::string& host, const std::string& version, const std::string& format,
                 const std::string& url, const std::string& bytes, std::uint64_t size, std::string digest = {}) {
        publish(host, manifest(version, package(format, url, bytes, size, std::move(digest))));
        // Makes the package URL answer with exactly `bytes`.
        transport_.offer(url, {bytes});
    }

    std::unique_ptr<UpdateService> make(UpdateChannel made) {
        return std::make_unique<UpdateService>(std::move(made), kRunning, transport_, signatures_, downloads_);
    }

    static bool checkTo(UpdateService& service, StatusWatch& watch, UpdateState state) {
        // Clears earlier states so that states() afterwards shows only what this call caused.
        watch.forget();
        service.check();
        return watch.waitFor(state);
    }
    static bool fetchTo(UpdateService& service, StatusWatch& watch, UpdateState state) {
        watch.forget();
        service.fetch();
        return watch.waitFor(state);
    }

    // Shared because the logger holds the sink through setSink for the test's length.
    std::shared_ptr<LockedLines> lines_ = std::make_shared<LockedLines>();
    FakeTransport transport_;
    FakeSignatures signatures_;
    TestFolder folder_;
    // Declared after folder_, since members initialise in order and this path is built from it.
    fs::path downloads_ = folder_ / "cache/updates";
};

class UpdateServiceCheck : public UpdateServiceTest {};

TEST_F(UpdateServiceCheck, AnUnconfiguredChannelNeverLooks) {
    // A default channel has no hosts, so the service starts unconfigured and ignores check and
    // fetch.
    auto service = make(UpdateChannel{});
    EXPECT_EQ(service->status().state, UpdateState::unconfigured);
    service->check();
    service->fetch();
    // The service is destroyed before the transport is read, so the empty list covers its whole
    // life.
    service.reset();
    EXPECT_TRUE(transport_.asked().empty());
    EXPECT_EQ(toString(UpdateState::upToDate), "up-to-date");
    // The integer 8 cast to UpdateState is expected to print as "idle".
    EXPECT_EQ(toString(static_cast<UpdateState>(8)), "idle");
}

TEST_F(UpdateServiceCheck, OffersTheNewestWithTheCountrysCopyFirst) {
    const std::string a = "https://a/m.json", b = "https://b/m.json", ru = "https://ru/m.json";
    const std::string bytes(10000, 'p');
    release(a, "1.2.0", "deb", "https://a/k-1.2.0.deb", "old bytes", 9);
    release(b, "1.3.0", "deb", "https://b/k-1.3.0.deb", bytes, bytes.size());
    release(ru, "1.3.0", "deb", "https://ru/k-1.3.0.deb", bytes, bytes.size());
    UpdateChannel made = channel(Delivery::deb, {a, b});
    // RU's own host is expected to be tried before the defaults once the country is set to RU.
    made.hostsByCountry["RU"] = {ru};
    auto service = make(made);
    EXPECT_EQ(service->status().state, UpdateState::idle);
    StatusWatch watch(*service);
    service->setCountry("RU");

    const auto before = std::chrono::system_clock::now();
    // Host a has 1.2.0 and hosts b and ru have 1.3.0. So 1.3.0 is offered, from ru's copy, with
    // 10000 bytes expected.
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));
    EXPECT_EQ(watch.states(), (States{UpdateState::checking, UpdateState::available}));
    UpdateStatus status = service->status();
    EXPECT_EQ(status.offered, "1.3.0");
    EXPECT_EQ(status.notes, "notes of 1.3.0");
    EXPECT_EQ(status.url, "https://ru/k-1.3.0.deb");
    EXPECT_EQ(status.total, bytes.size());
    EXPECT_FALSE(status.selfReplacing);
    EXPECT_EQ(status.complaint, "");
    // lastChecked counts 100-nanosecond ticks since the epoch. The clock is read the same way
    // before and after the check to bound it.
    const auto ticks = [](std::chrono::system_clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count() / 100;
    };
    EXPECT_GE(status.lastChecked, ticks(before));
    EXPECT_LE(status.lastChecked, ticks(std::chrono::system_clock::now()));
    // One "proved" line per verified host: a, b and ru.
    EXPECT_EQ(lines_->named("a host proved a version").size(), 3u);
    const auto found = lines_->named("a newer version is available");
    ASSERT_EQ(found.size(), 1u);
    // Two copies of 1.3.0 exist: ru's and b's.
    EXPECT_EQ(found[0].attributes.at("copies"), "2");
    EXPECT_EQ(found[0].attributes.at("delivery"), "deb");

    // Both copies of 1.3.0 fail: the country's first, then the default host's; 1.2.0's is never asked.
    transport_.offer("https://ru/k-1.3.0.deb", {bytes, 0, {}, "no answer from the update server: Connection", true});
    transport_.offer("https://b/k-1.3.0.deb", {bytes, 0, {}, "the update server answered 503", true});
    ASSERT_TRUE(fetchTo(*service, watch, UpdateState::failed));
    EXPECT_EQ(watch.states(), (States{UpdateState::downloading, UpdateState::failed}));
    EXPECT_EQ(service->status().complaint, "the update server answered 503");
    const auto asked = transport_.asked();
    const auto position = [&](const std::string& url) { return std::find(asked.begin(), asked.end(), url); };
    EXPECT_LT(position("https://ru/k-1.3.0.deb"), position("https://b/k-1.3.0.deb"));
    EXPECT_EQ(position("https://a/k-1.2.0.deb"), asked.end());

    // The offer stays after a failed download, so the next one works.
    transport_.offer("https://b/k-1.3.0.deb", {bytes, bytes.size()});
    ASSERT_TRUE(fetchTo(*service, watch, UpdateState::ready));
    EXPECT_EQ(watch.states(), (States{UpdateState::downloading, UpdateState::ready}));
    status = service->status();
    EXPECT_EQ(status.url, "https://b/k-1.3.0.deb");
    // The file takes its name from the last part of the URL.
    EXPECT_EQ(status.file, downloads_ / "k-1.3.0.deb");
    EXPECT_EQ(status.received, bytes.size());
    EXPECT_EQ(readText(status.file), bytes);
    // The downloads folder is expected to be private to the owner.
    EXPECT_EQ(modeByStatTool(downloads_), "700");
}

TEST_F(UpdateServiceCheck, NothingNewerForgetsTheEarlierOffer) {
    const std::string a = "https://a/m.json", b = "https://b/m.json";
    release(a, "1.2.0", "deb", "https://a/k.deb", "bytes", 5);
    // b publishes the running version, so a's 1.2.0 wins the first check.
    release(b, "1.1.7", "deb", "https://b/k.deb", "bytes", 5);
    auto service = make(channel(Delivery::deb, {a, b}));
    StatusWatch watch(*service);
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));
    ASSERT_TRUE(fetchTo(*service, watch, UpdateState::ready));

    // With a republished at 1.1.7, no host has anything newer. The earlier offer and the
    // downloaded file must be cleared.
    release(a, "1.1.7", "deb", "https://a/k.deb", "bytes", 5);
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::upToDate));
    EXPECT_EQ(watch.states(), (States{UpdateState::checking, UpdateState::upToDate}));
    const UpdateStatus status = service->status();
    EXPECT_EQ(status.offered, "");
    EXPECT_EQ(status.notes, "");
    EXPECT_EQ(status.url, "");
    EXPECT_EQ(status.file, fs::path());
    EXPECT_EQ(status.complaint, "");
    const auto said = lines_->named("nothing newer is published than what is running");
    ASSERT_EQ(said.size(), 1u);
    // The newest published version, 1.1.7, is logged even though it is not offered.
    EXPECT_EQ(said[0].attributes.at("offered"), "1.1.7");

    // With no offer left, a download is not even queued.
    const auto askedBefore = transport_.asked().size();
    // With nothing on offer this fetch asks for nothing. The following check accounts for every
    // new request.
    service->fetch();
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::upToDate));
    EXPECT_EQ(transport_.asked().size(), askedBefore + 4);  // two manifests and their signatures
}

TEST_F(UpdateServiceCheck, AFailedCheckKeepsTheOfferAndSaysWhyTheLastHostFailed) {
    const std::string a = "https://a/m.json", b = "https://b/m.json";
    release(a, "1.2.0", "deb", "https://a/k.deb", "bytes", 5);
    release(b, "1.2.0", "deb", "https://b/k.deb", "bytes", 5);
    auto service = make(channel(Delivery::deb, {a, b}));
    StatusWatch watch(*service);
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));

    // a's signature fails and b's manifest fails, so the check fails. The complaint is b's, the
    // last host tried.
    transport_.refuse(a + ".sig", "the update server answered 404");
    transport_.refuse(b, "no answer from the update server: Connection");
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::failed));
    EXPECT_EQ(watch.states(), (States{UpdateState::checking, UpdateState::failed}));
    UpdateStatus status = service->status();
    EXPECT_EQ(status.complaint, "no answer from the update server: Connection");
    EXPECT_EQ(status.offered, "1.2.0");
    // Only b's manifest went unanswered. a answered its manifest and failed on the signature,
    // which is logged differently.
    const auto silent = lines_->named("a host did not answer");
    ASSERT_EQ(silent.size(), 1u);
    EXPECT_EQ(silent[0].attributes.at("host"), b);
    const auto moved = lines_->named("the update state moved");
    ASSERT_FALSE(moved.empty());
    // A move into failed is logged at warning level with the running version and the reason.
    EXPECT_EQ(moved.back().level, LogLevel::warning);
    EXPECT_EQ(moved.back().attributes.at("state"), "failed");
    EXPECT_EQ(moved.back().attributes.at("running"), "1.1.7");
    EXPECT_EQ(moved.back().attributes.at("why"), "no answer from the update server: Connection");

    // The offer from the first check survived the failed one, so a download still works.
    ASSERT_TRUE(fetchTo(*service, watch, UpdateState::ready));
}

TEST_F(UpdateServiceCheck, EachHostsComplaint) {
    const std::string host = "https://a/m.json";
    const std::string good = manifest("1.2.0", package("deb", "https://a/k.deb", "bytes", 5));
    const struct {
        const char* what;
        std::function<void(FakeTransport&)> serve;
        std::string complaint;
    } cases[] = {
        {"no answer and no reason", [&](FakeTransport& t) { t.refuse(host, ""); }, "the update server did not answer"},
        {"no signature",
         [&](FakeTransport& t) {
             t.serve(host, good);
             t.refuse(host + ".sig", "the update server answered 404");
         },
         "the manifest arrived without its signature"},
        {"a signature of another text",
         [&](FakeTransport& t) {
             t.serve(host, good);
             // The signature covers the text plus one space, so it does not match the served
             // manifest.
             t.serve(host + ".sig", FakeSignatures::signatureOf(good + " "));
         },
         "the manifest is not signed by this product's key"},
        {"a signed text that is no manifest",
         [&](FakeTransport& t) {
             // "[]" is valid JSON and correctly signed, but it is not an object.
             t.serve(host, "[]");
             t.serve(host + ".sig", FakeSignatures::signatureOf("[]"));
         },
         "the manifest is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh transport per case keeps one case's answers out of another.
        FakeTransport transport;
        c.serve(transport);
        UpdateService service(channel(Delivery::deb, {host}), kRunning, transport, signatures_, downloads_);
        StatusWatch watch(service);
        ASSERT_TRUE(checkTo(service, watch, UpdateState::failed));
        EXPECT_EQ(service.status().complaint, c.complaint);
        // A failed first check leaves no offer.
        EXPECT_EQ(service.status().offered, "");
    }
}

TEST_F(UpdateServiceCheck, ANewerManifestThatDoesNotVerifyIsNeverRead) {
    const std::string forged = "https://forged/m.json", honest = "https://honest/m.json";
    const std::string text = manifest("9.0.0", package("deb", "https://forged/k.deb", "evil", 4));
    transport_.serve(forged, text);
    // The forged host's signature does not verify. Its 9.0.0 must not win over honest's 1.2.0, and
    // must not even count as proved.
    transport_.serve(forged + ".sig", "signed:" + FakeSignatures::hashText("something else"));
    release(honest, "1.2.0", "deb", "https://honest/k.deb", "bytes", 5);
    auto service = make(channel(Delivery::deb, {forged, honest}));
    StatusWatch watch(*service);
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));
    EXPECT_EQ(service->status().offered, "1.2.0");
    EXPECT_EQ(service->status().url, "https://honest/k.deb");
    const auto proved = lines_->named("a host proved a version");
    ASSERT_EQ(proved.size(), 1u);
    EXPECT_EQ(proved[0].attributes.at("host"), honest);
}

TEST_F(UpdateServiceCheck, AReleaseWithNothingForThisDelivery) {
    const std::string host = "https://a/m.json";
    publish(host, manifest("1.2.0", package("deb", "https://a/k.deb", "bytes", 5)));

    // An installer channel with only a deb package published. The version is still offered, but
    // with no URL, as self-replacing.
    auto installer = make(channel(Delivery::installer, {host}));
    {
        // Scoped so the watch, which observes the service, goes before the service is reset.
        StatusWatch watch(*installer);
        ASSERT_TRUE(checkTo(*installer, watch, UpdateState::available));
        EXPECT_EQ(installer->status().url, "");
        EXPECT_TRUE(installer->status().selfReplacing);
        const auto said = lines_->named("a newer version is available");
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].attributes.at("package"), "none for this delivery");
        EXPECT_EQ(said[0].attributes.at("canBeOffered"), "yes");
        ASSERT_TRUE(fetchTo(*installer, watch, UpdateState::failed));
        EXPECT_EQ(installer->status().complaint, "this release publishes nothing for this kind of installation");
    }
    installer.reset();

    // The same release seen by an AppImage channel with no image set. The state still reaches
    // available, but a warning says nothing can be offered.
    auto appimage = make(channel(Delivery::appimage, {host}));
    StatusWatch watch(*appimage);
    ASSERT_TRUE(checkTo(*appimage, watch, UpdateState::available));
    const auto warned =
        lines_->named("a newer version exists but this build can do nothing with it, so nothing will be offered");
    ASSERT_EQ(warned.size(), 1u);
    EXPECT_EQ(warned[0].level, LogLevel::warning);
    EXPECT_EQ(warned[0].attributes.at("canBeOffered"), "no");
    EXPECT_EQ(warned[0].attributes.at("delivery"), "appimage");
}

TEST_F(UpdateServiceCheck, RequestsWhileBusyAreDropped) {
    const std::string host = "https://a/m.json";
    release(host, "1.2.0", "deb", "https://a/k.deb", "bytes", 5);
    auto service = make(channel(Delivery::deb, {host}));
    StatusWatch watch(*service);
    // Before any check there is no offer, so this fetch is dropped without a request.
    service->fetch();  // nothing on offer yet

    // Holds the transport inside its first request. waitArrival confirms the worker is mid-check
    // before the second check is sent.
    transport_.fetchGate.close();
    service->check();
    ASSERT_TRUE(transport_.fetchGate.waitArrival());
    EXPECT_EQ(service->status().state, UpdateState::checking);
    // Sent while checking, so it must be dropped, not queued.
    service->check();
    transport_.fetchGate.open();
    ASSERT_TRUE(watch.waitFor(UpdateState::available));

    ASSERT_TRUE(fetchTo(*service, watch, UpdateState::ready));
    // Already ready, so this fetch is dropped.
    service->fetch();  // ready: nothing to do
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));
    // One check, one download, one more check: a second check or download would show here.
    EXPECT_EQ(transport_.asked(), (std::vector<std::string>{host, host + ".sig", "https://a/k.deb", host,
                                                            host + ".sig"}));
    // Finding the release again forgets the downloaded file.
    EXPECT_EQ(service->status().file, fs::path());
}

class UpdateServiceDownload : public UpdateServiceTest {};

TEST_F(UpdateServiceDownload, NamesTheFileAfterTheAddress) {
    const struct {
        std::string url;
        std::string name;
    } cases[] = {
        {"https://a/dl/Setup%201.exe?x=1", "Setup201.exe"},
        {"https://a/dl/", "kelvane-update"},
        {"https://a/dl/...", "kelvane-update"},
        {"https://a/dl/kelvane_1.2.0+1-amd64.deb#part", "kelvane_1.2.0+1-amd64.deb"},
        {"https://a/dl/..%2F..%2Fbashrc", "..2F..2Fbashrc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        FakeTransport transport;
        const std::string host = "https://a/m.json";
        const std::string text = manifest("1.2.0", package("installer", c.url, "bytes", 5));
        transport.serve(host, text);
        transport.serve(host + ".sig", FakeSignatures::signatureOf(text));
        transport.offer(c.url, {"bytes"});
        UpdateService service(channel(Delivery::installer, {host}), kRunning, transport, signatures_, downloads_);
        StatusWatch watch(service);
        ASSERT_TRUE(checkTo(service, watch, UpdateState::available));
        ASSERT_TRUE(fetchTo(service, watch, UpdateState::ready));
        EXPECT_EQ(service.status().file, downloads_ / c.name);
        // downloads_ is shared across cases, yet only this case's file is left. The folder is
        // emptied before each download.
        EXPECT_EQ(namesIn(downloads_), std::vector<std::string>{c.name});
    }
}

TEST_F(UpdateServiceDownload, OnlyTheSignedSizeAndDigestPass) {
    const std::string ten(10, 'x');
    const struct {
        const char* what;
        std::uint64_t size;
        FakeTransport::Download download;
        std::string digestOf;  // the bytes the manifest's digest is taken of
        std::string complaint;
    } cases[] = {
        {"more bytes than signed", 10, {std::string(20, 'x')}, ten, "the download is not the size the manifest gave"},
        {"fewer bytes than signed", 10, {std::string(5, 'x')}, ten, "the download is not the size the manifest gave"},
        {"a transport that claims more", 10, {ten, 0, 11}, ten, "the download is not the size the manifest gave"},
        {"beyond any update's size", 0, {ten, 0, kLargestUpdate + 1}, ten,
         "the download is larger than an update may be"},
        {"another digest", 10, {ten}, "other", "the download does not match the digest the manifest signed"},
        {"another digest and no size", 0, {ten}, "other", "the download does not match the digest the manifest signed"},
        {"a broken connection", 10, {ten, 10, {}, "no answer from the update server: Read", true}, ten,
         "no answer from the update server: Read"},
        {"a broken connection without a reason", 10, {ten, 10, {}, "", true}, ten, "the download did not finish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTransport transport;
        const std::string host = "https://a/m.json", url = "https://a/k.deb";
        const std::string text = manifest("1.2.0", package("deb", url, c.digestOf, c.size));
        transport.serve(host, text);
        transport.serve(host + ".sig", FakeSignatures::signatureOf(text));
        transport.offer(url, c.download);
        UpdateService service(channel(Delivery::deb, {host}), kRunning, transport, signatures_, downloads_);
        StatusWatch watch(service);
        ASSERT_TRUE(checkTo(service, watch, UpdateState::available));
        ASSERT_TRUE(fetchTo(service, watch, UpdateState::failed));
        EXPECT_EQ(service.status().complaint, c.complaint);
        // Every failure leaves no recorded file and an empty downloads folder.
        EXPECT_EQ(service.status().file, fs::path());
        EXPECT_TRUE(namesIn(downloads_).empty());
    }
    const auto gaveUp = lines_->named("a download did not finish");
    // One give-up line per case. The first case logs the signed 10 and the 20 bytes received.
    ASSERT_EQ(gaveUp.size(), std::size(cases));
    EXPECT_EQ(gaveUp[0].attributes.at("of"), "10");
    EXPECT_EQ(gaveUp[0].attributes.at("received"), "20");
}

TEST_F(UpdateServiceDownload, ExactlyTheLargestUpdateWithoutASizeAndAnUpperCaseDigestPass) {
    const std::string host = "https://a/m.json", url = "https://a/k.deb";
    const std::string bytes = "the package";
    // No size in the manifest and an upper-case digest, which is expected to compare without
    // regard to case.
    publish(host, manifest("1.2.0", package("deb", url, bytes, 0, upper(FakeSignatures::hashText(bytes)))));
    // A claimed size exactly at kLargestUpdate passes, one byte more fails as in the case above.
    transport_.offer(url, {bytes, 0, kLargestUpdate});
    auto service = make(channel(Delivery::deb, {host}));
    StatusWatch watch(*service);
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));
    ASSERT_TRUE(fetchTo(*service, watch, UpdateState::ready));
    EXPECT_EQ(readText(service->status().file), bytes);
}

TEST_F(UpdateServiceDownload, EmptyingTheFolderFollowsNoLink) {
    const fs::path outside = folder_ / "outside";
    fs::create_directories(outside / "tree");
    writeText(outside / "keep.txt", "mine");
    writeText(outside / "tree/also.txt", "mine too");
    fs::create_directories(downloads_ / "sub");
    writeText(downloads_ / "old.deb", "an older download");
    // Links to a file, to a folder and one nested in a subfolder. Emptying the folder must remove
    // the links themselves, not what they point to.
    fs::create_symlink(outside / "keep.txt", downloads_ / "file-link");
    fs::create_symlink(outside / "tree", downloads_ / "folder-link");
    fs::create_symlink(outside / "keep.txt", downloads_ / "sub/inner-link");

    const std::string host = "https://a/m.json";
    release(host, "1.2.0", "deb", "https://a/k.deb", "bytes", 5);
    auto service = make(channel(Delivery::deb, {host}));
    StatusWatch watch(*service);
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));
    ASSERT_TRUE(fetchTo(*service, watch, UpdateState::ready));
    EXPECT_EQ(namesIn(downloads_), std::vector<std::string>{"k.deb"});
    EXPECT_EQ(readText(outside / "keep.txt"), "mine");
    EXPECT_EQ(readText(outside / "tree/also.txt"), "mine too");
}

TEST_F(UpdateServiceDownload, NowhereToDownloadTo) {
    // A plain file at "cache" makes the downloads folder impossible to create.
    writeText(folder_ / "cache", "a file where the cache folder should be");
    const std::string host = "https://a/m.json";
    release(host, "1.2.0", "deb", "https://a/k.deb", "bytes", 5);
    auto service = make(channel(Delivery::deb, {host}));
    StatusWatch watch(*service);
    ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));
    ASSERT_TRUE(fetchTo(*service, watch, UpdateState::failed));
    EXPECT_TRUE(service->status().complaint.starts_with("there is nowhere to download to: "))
        << service->status().complaint;
    // The service fails before entering downloading, so failed is the only state seen.
    EXPECT_EQ(watch.states(), States{UpdateState::failed});
}

TEST_F(UpdateServiceDownload, GoingAwayStopsADownloadAtItsNextReport) {
    const std::string host = "https://a/m.json", url = "https://a/k.deb";
    publish(host, manifest("1.2.0", package("deb", url, "bytes", 5)));
    FakeTransport::Download endless;
    endless.endless = true;
    // A download that never ends, so the service is still downloading when it is destroyed.
    transport_.offer(url, endless);
    auto service = make(channel(Delivery::deb, {host}));
    {
        StatusWatch watch(*service);
        ASSERT_TRUE(checkTo(*service, watch, UpdateState::available));
        ASSERT_TRUE(fetchTo(*service, watch, UpdateState::downloading));
    }
    // Destroying the service mid-download must stop the transport through its progress report.
    service.reset();
    EXPECT_TRUE(transport_.stoppedByProgress);
}

class UpdateServiceApply : public UpdateServiceTest {
protected:
    // A service whose release is downloaded and ready.
    std::unique_ptr<UpdateService> readyService(UpdateChannel made, const std::string& bytes) {
        // The delivery's name serves both as the package format and as the file extension.
        const std::string host = made.hosts.at(0);
        const std::string format(toString(made.delivery));
        release(host, "1.2.0", format, "https://a/kelvane-1.2.0." + format, bytes, bytes.size());
        auto service = make(std::move(made));
        StatusWatch watch(*service);
        if (!checkTo(*service, watch, UpdateState::available) || !fetchTo(*service, watch, UpdateState::ready))
            ADD_FAILURE() << "not ready: " << service->status().complaint;
        return service;
    }
};

TEST_F(UpdateServiceApply, StartsTheInstallerOnceWithTheCheckedFile) {
    auto service = make(channel(Delivery::installer, {"https://a/m.json"}));
    std::string why = "left over";
    // No download yet, so apply refuses and overwrites the pre-filled reason.
    EXPECT_FALSE(service->apply(why));
    EXPECT_EQ(why, "there is nothing downloaded to install");
    service.reset();

    service = readyService(channel(Delivery::installer, {"https://a/m.json"}), "installer bytes");
    const fs::path file = service->status().file;
    std::vector<fs::path> started;
    // Replaces the real installer start with a hook that records the path it is given.
    service->installWith([&](const fs::path& given, std::string&) {
        started.push_back(given);
        return true;
    });
    EXPECT_TRUE(service->apply(why)) << why;
    EXPECT_EQ(why, "");
    EXPECT_EQ(started, std::vector<fs::path>{file});
    // A successful start forgets the file but leaves the state at ready. A second apply finds
    // nothing and does not call the hook again.
    EXPECT_EQ(service->status().file, fs::path());
    EXPECT_EQ(service->status().state, UpdateState::ready);
    EXPECT_FALSE(service->apply(why));
    EXPECT_EQ(why, "there is nothing downloaded to install");
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(UpdateServiceApply, AnInstallerThatWouldNotStart) {
    auto service = readyService(channel(Delivery::installer, {"https://a/m.json"}), "installer bytes");
    std::string why;
    // A hook failing without a reason gets a default one. A reason it does set is passed through
    // unchanged.
    service->installWith([](const fs::path&, std::string&) { return false; });
    EXPECT_FALSE(service->apply(why));
    EXPECT_EQ(why, "the installer would not start");
    service->installWith([](const fs::path&, std::string& reason) {
        reason = "the installer would not start: Exec format error";
        return false;
    });
    EXPECT_FALSE(service->apply(why));
    EXPECT_EQ(why, "the installer would not start: Exec format error");
    // An empty hook means no installer can be started. The file is kept through every refusal.
    service->installWith({});
    EXPECT_FALSE(service->apply(why));
    EXPECT_EQ(why, "there is no way to start an installer on this build");
    EXPECT_FALSE(service->status().file.empty());
}

TEST_F(UpdateServiceApply, AFileChangedAfterItWasCheckedIsNeverStarted) {
    auto service = readyService(channel(Delivery::installer, {"https://a/m.json"}), "installer bytes");
    const fs::path file = service->status().file;
    // Same length as the original, so only the digest recheck at apply can catch the change.
    writeText(file, "installer bytez");
    bool called = false;
    service->installWith([&](const fs::path&, std::string&) { return called = true; });
    std::string why;
    EXPECT_FALSE(service->apply(why));
    EXPECT_EQ(why, "the download does not match the digest the manifest signed");
    EXPECT_FALSE(called);
    // A file that fails the recheck is deleted and forgotten, and the hook is not called.
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(service->status().file, fs::path());
    EXPECT_FALSE(service->apply(why));
    EXPECT_EQ(why, "there is nothing downloaded to install");
}

TEST_F(UpdateServiceApply, APackageManagersInstallationIsLeftToIt) {
    // With no image set, an AppImage is refused like deb and source. The downloaded file stays in
    // place, unchanged.
    for (const Delivery delivery : {Delivery::deb, Delivery::source, Delivery::appimage}) {
        SCOPED_TRACE(std::string(toString(delivery)));
        auto service = readyService(channel(delivery, {"https://a/m.json"}), "package bytes");
        const fs::path file = service->status().file;
        std::string why;
        EXPECT_FALSE(service->apply(why));
        EXPECT_EQ(why, "this kind of installation is replaced by its package manager");
        EXPECT_EQ(service->status().file, file);
        EXPECT_EQ(readText(file), "package bytes");
    }
}

TEST_F(UpdateServiceApply, AnAppImageIsReplacedBesideItselfNeverThroughALink) {
    const struct {
        mode_t old;
        const char* now;
    } cases[] = {{0755, "755"}, {0640, "740"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        TestFolder home;
        const fs::path image = home / "Kelvane-x86_64.AppImage";
        writeText(image, "the old image");
        ASSERT_EQ(::chmod(image.c_str(), c.old), 0);
        writeText(home / "victim", "not to be touched");
        // A link where the new image is written beside the old one. Replacement must not write
        // through it into "victim".
        fs::create_symlink(home / "victim", home / "Kelvane-x86_64.AppImage.new");

        UpdateChannel made = channel(Delivery::appimage, {"https://a/m.json"});
        made.image = image;
        auto service = readyService(made, "the new image");
        EXPECT_EQ(service->image(), image);
        const fs::path file = service->status().file;
        // The downloaded file is owner-only until it is moved into place.
        EXPECT_EQ(modeByStatTool(file), "700");
        std::string why;
        ASSERT_TRUE(service->apply(why)) << why;
        EXPECT_EQ(readText(image), "the new image");
        EXPECT_EQ(modeByStatTool(image), c.now);
        // The link at ".new" is gone and its target is untouched.
        EXPECT_FALSE(fs::exists(fs::symlink_status(home / "Kelvane-x86_64.AppImage.new")));
        EXPECT_EQ(readText(home / "victim"), "not to be touched");
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(service->status().file, fs::path());
        EXPECT_FALSE(service->apply(why));
        EXPECT_EQ(why, "there is nothing downloaded to install");
    }
}

TEST_F(UpdateServiceApply, AFailedReplacementLeavesTheImageAndNoNewFile) {
    const struct {
        const char* what;
        std::function<void(const fs::path& image)> arrange;
        std::string why;
    } cases[] = {
        {"a folder where the new file goes",
         [](const fs::path& image) {
             writeText(image, "the old image");
             // A folder at the ".new" path makes writing the new image fail.
             fs::create_directory(fs::path(image.string() + ".new"));
         },
         "the new version could not be written beside the old one: Is a directory"},
        {"a folder where the image is",
         [](const fs::path& image) {
             // A folder at the image path makes the final move fail, after the ".new" file was
             // written.
             fs::create_directory(image);
             writeText(image / "inside", "the old image");
         },
         "the new version could not take the old one's place: Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder home;
        const fs::path image = home / "Kelvane.AppImage";
        c.arrange(image);
        const auto before = namesIn(home.path());
        UpdateChannel made = channel(Delivery::appimage, {"https://a/m.json"});
        made.image = image;
        auto service = readyService(made, "the new image");
        std::string why;
        EXPECT_FALSE(service->apply(why));
        EXPECT_EQ(why, c.why);
        // Either failure leaves the image's folder as it was, with no stray ".new", and keeps the
        // download for another try.
        EXPECT_EQ(namesIn(home.path()), before);
        EXPECT_FALSE(service->status().file.empty());
    }
}

}  // namespace
}  // namespace kelvane::core
