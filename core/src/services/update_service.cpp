/*
 * Runs update checks and downloads on one worker thread fed by a request queue. check and fetch
 * add requests under stateLock_, which also guards current_, offer_, candidates_, readyPackage_
 * and country_, and the worker runs one request at a time. doCheck fetches and verifies the
 * manifest from every host, picks the newest version and records either up-to-date or an offer
 * whose candidate packages follow the download host order. Every status change copies current_
 * under stateLock_ and then calls the observer under observerLock_ alone. The destructor stops and
 * joins the worker.
 */
#include "kelvane/core/services/update_service.h"

#include <chrono>

#include "kelvane/core/runtime/logging.h"
#include "services/update_support.h"

namespace kelvane::core {
namespace {

// Index i is the text of UpdateState value i, so this order must follow the enum.
constexpr std::string_view kUpdateServiceStateTexts[] = {"unconfigured", "idle",        "checking", "up-to-date",
                                            "available",    "downloading", "ready",    "failed"};

// 100-nanosecond ticks since the system clock's epoch; one second is 10,000,000 ticks.
std::int64_t ticksNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Strips ASCII whitespace from both ends; an all-blank text gives an empty string.
std::string trimmed(std::string_view text) {
    constexpr std::string_view kWhite = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhite) - first + 1));
}

}  // namespace

std::string_view toString(UpdateState state) {
    const auto index = static_cast<std::int32_t>(state);
    // An out-of-range state logs as "idle".
    if (index < 0 || index >= static_cast<std::int32_t>(std::size(kUpdateServiceStateTexts))) return "idle";
    return kUpdateServiceStateTexts[index];
}

// The worker starts right away, and runInstaller is the default installer until installWith
// replaces it.
UpdateService::UpdateService(UpdateChannel channel, Version running, IUpdateTransport& transport,
                             IUpdateSignatures& signatures, std::filesystem::path downloadDirectory)
    : channel_(std::move(channel)),
      running_(running),
      transport_(transport),
      signatures_(signatures),
      downloadDirectory_(std::move(downloadDirectory)),
      installFunction_(runInstaller) {
    // A channel without default hosts or a public key stays unconfigured, and check ignores it.
    current_.state = channel_.configured() ? UpdateState::idle : UpdateState::unconfigured;
    current_.selfReplacing = channel_.selfReplacing();
    worker_ = std::thread([this] { work(); });
}

UpdateService::~UpdateService() {
    {
        std::lock_guard lock(stateLock_);
        stopping_ = true;
    }
    wakeUp_.notify_all();
    // The worker stops before any queued request; a request already running is finished before the
    // join returns.
    worker_.join();
}

void UpdateService::check() {
    if (!channel_.configured()) return;
    {
        std::lock_guard lock(stateLock_);
        // No new check while one is running or while a download is in progress.
        if (current_.state == UpdateState::checking || current_.state == UpdateState::downloading) return;
        requests_.push_back(Request::check);
    }
    wakeUp_.notify_all();
}

void UpdateService::fetch() {
    {
        std::lock_guard lock(stateLock_);
        // A fetch needs an offer and is refused while downloading or once a file is ready.
        if (!offer_ || current_.state == UpdateState::downloading || current_.state == UpdateState::ready) return;
        requests_.push_back(Request::fetch);
    }
    wakeUp_.notify_all();
}

UpdateStatus UpdateService::status() const {
    std::lock_guard lock(stateLock_);
    return current_;
}

void UpdateService::observe(Observer observer) {
    std::lock_guard lock(observerLock_);
    observer_ = std::move(observer);
}

void UpdateService::setCountry(std::string country) {
    std::lock_guard lock(stateLock_);
    country_ = std::move(country);
}

void UpdateService::installWith(Installer installer) {
    std::lock_guard lock(stateLock_);
    installFunction_ = std::move(installer);
}

void UpdateService::work() {
    for (;;) {
        Request request;
        {
            std::unique_lock lock(stateLock_);
            wakeUp_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
            // Stop wins over any requests still queued.
            if (stopping_) return;
            request = requests_.front();
            requests_.pop_front();
        }
        // The request runs without stateLock_ held; the do methods take it only briefly.
        if (request == Request::check)
            doCheck();
        else
            doFetch();
    }
}

void UpdateService::doCheck() {
    report(UpdateState::checking, {});
    std::vector<std::string> addresses;
    std::string country;
    {
        std::lock_guard lock(stateLock_);
        addresses = channel_.hostsFor(country_);
        country = country_;
    }

    std::vector<std::pair<std::string, Release>> answered;
    const Release* best = nullptr;
    std::string lastComplaint;
    // Every host is asked, rather than stopping at the first answer, so the newest signed version
    // found anywhere wins. If A answers 1.4.0 and B answers 1.5.0, B's release is best.
    for (const auto& address : addresses) {
        const auto started = std::chrono::steady_clock::now();
        std::string complaint;
        auto release = manifestFrom(address, complaint);
        if (!release) {
            lastComplaint = std::move(complaint);
            continue;
        }
        const auto ms = std::to_string(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count());
        const LogAttribute attributes[] = {{"host", address}, {"version", release->versionText}, {"ms", ms}};
        Logger::instance().log(LogLevel::debug, kUpdatesSource, "a host proved a version", attributes);
        answered.emplace_back(address, std::move(*release));
    }
    for (const auto& [address, release] : answered)
        if (best == nullptr || isNewer(release.version, best->version)) best = &release;

    if (best == nullptr) {
        report(UpdateState::failed, lastComplaint.empty() ? "no update server answered" : lastComplaint);
        return;
    }
    // Nothing newer clears the offer and any ready file, so a later fetch is refused.
    if (!isNewer(best->version, running_)) {
        {
            std::lock_guard lock(stateLock_);
            offer_.reset();
            candidates_.clear();
            readyPackage_.reset();
            current_.offered.clear();
            current_.notes.clear();
            current_.url.clear();
            current_.file.clear();
            const LogAttribute attributes[] = {{"offered", best->versionText}};
            Logger::instance().log(LogLevel::info, kUpdatesSource, "nothing newer is published than what is running",
                                   attributes);
        }
        report(UpdateState::upToDate, {});
        return;
    }

    UpdateStatus copy;
    {
        std::lock_guard lock(stateLock_);
        std::vector<ReleasePackage> chosen;
        // Download hosts come country first. From each host whose release has exactly the best
        // version, that release's package for this delivery is taken, and a URL already chosen is
        // skipped. A host that answered an older version adds nothing.
        for (const auto& address : channel_.downloadHostsFor(country)) {
            for (const auto& [host, release] : answered) {
                if (host != address || !(release.version == best->version)) continue;
                const ReleasePackage* package = release.packageFor(channel_.delivery);
                if (package == nullptr) continue;
                const bool known = std::any_of(chosen.begin(), chosen.end(),
                                               [&](const ReleasePackage& p) { return p.url == package->url; });
                if (!known) chosen.push_back(*package);
            }
        }
        current_.offered = best->versionText;
        current_.notes = best->notes;
        // The first candidate's URL and size are shown; doFetch still tries every candidate.
        current_.url = chosen.empty() ? std::string() : chosen.front().url;
        current_.total = chosen.empty() ? 0 : chosen.front().size;
        current_.received = 0;
        current_.file.clear();
        readyPackage_.reset();
        current_.state = UpdateState::available;
        current_.complaint.clear();
        current_.lastChecked = ticksNow();
        offer_ = *best;
        candidates_ = std::move(chosen);
        copy = current_;
        logTheState(UpdateState::available, copy);
        sayWhatWasFound(copy, candidates_.size());
    }
    publish(copy);
}

std::optional<Release> UpdateService::manifestFrom(const std::string& address, std::string& complaint) {
    // The manifest comes first, then its signature at the same address with ".sig" appended. It is
    // parsed only after the signature checks out against the channel's key.
    const Fetched manifest = transport_.fetch(address);
    if (!manifest.ok) {
        complaint = manifest.error.empty() ? "the update server did not answer" : manifest.error;
        const LogAttribute attributes[] = {{"host", address}, {"why", complaint}};
        Logger::instance().log(LogLevel::warning, kUpdatesSource, "a host did not answer", attributes);
        return std::nullopt;
    }
    const Fetched signature = transport_.fetch(address + ".sig");
    if (!signature.ok) {
        complaint = "the manifest arrived without its signature";
        return std::nullopt;
    }
    bool signedByUs = false;
    {
        std::lock_guard lock(signaturesLock_);
        // The signature text is trimmed, so a trailing newline does not spoil it.
        signedByUs = signatures_.verify(manifest.text, trimmed(signature.text), channel_.publicKey);
    }
    if (!signedByUs) {
        complaint = "the manifest is not signed by this product's key";
        return std::nullopt;
    }
    return readManifest(manifest.text, complaint);
}

void UpdateService::report(UpdateState state, std::string reason) {
    UpdateStatus copy;
    {
        std::lock_guard lock(stateLock_);
        current_.state = state;
        current_.complaint = std::move(reason);
        // Only the states that end a check, or a failed fetch, stamp lastChecked.
        if (state == UpdateState::upToDate || state == UpdateState::available || state == UpdateState::failed)
            current_.lastChecked = ticksNow();
        copy = current_;
        // Logged under stateLock_; the observer is called only after that lock is released.
        logTheState(state, copy);
    }
    publish(copy);
}

void UpdateService::publish(const UpdateStatus& status) {
    std::lock_guard lock(observerLock_);
    // Called with a copy, so the observer never sees current_ change while it reads it.
    if (observer_) observer_(status);
}

void UpdateService::logTheState(UpdateState state, const UpdateStatus& status) const {
    // Failures log as warnings, a check in progress as debug, and every other state as info.
    const LogLevel level = state == UpdateState::failed     ? LogLevel::warning
                           : state == UpdateState::checking ? LogLevel::debug
                                                            : LogLevel::info;
    const std::string running = std::to_string(running_.major) + "." + std::to_string(running_.minor) + "." +
                                std::to_string(running_.patch);
    const LogAttribute attributes[] = {
        {"state", toString(state)}, {"running", running}, {"offered", status.offered}, {"why", status.complaint}};
    Logger::instance().log(level, kUpdatesSource, "the update state moved", attributes);
}

void UpdateService::sayWhatWasFound(const UpdateStatus& status, std::size_t copies) const {
    // An offer counts as usable when the build replaces itself or a package URL was found.
    const bool canBeOffered = status.selfReplacing || !status.url.empty();
    const std::string count = std::to_string(copies);
    const LogAttribute attributes[] = {{"offered", status.offered},
                                       {"delivery", toString(channel_.delivery)},
                                       {"from", status.url},
                                       {"copies", count},
                                       {"package", status.url.empty() ? "none for this delivery" : "yes"},
                                       {"canBeOffered", canBeOffered ? "yes" : "no"}};
    if (canBeOffered)
        Logger::instance().log(LogLevel::info, kUpdatesSource, "a newer version is available", attributes);
    else
        Logger::instance().log(LogLevel::warning, kUpdatesSource,
                               "a newer version exists but this build can do nothing with it, so nothing will be "
                               "offered",
                               attributes);
}

}  // namespace kelvane::core
