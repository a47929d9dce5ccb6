/*
 * Downloads the offered release package into the update directory. doFetch takes a snapshot of the
 * candidate packages, makes the directory owner-only and empty, and tries each candidate in order
 * until one arrives whole. tryToDownload streams through the transport with a progress callback
 * that publishes status and stops on shutdown or when more bytes arrive than allowed; it then
 * checks size and digest before recording the file and package as ready. matchesDigest hashes
 * under signaturesLock_, the same lock that guards manifest verification.
 */
#include <chrono>

#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/services/update_service.h"
#include "services/update_support.h"

namespace kelvane::core {
namespace {

std::int64_t millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// A fixed "updates" folder inside the cache directory.
std::filesystem::path defaultUpdateDirectory() {
    return cacheDirectory() / "updates";
}

void UpdateService::doFetch() {
    std::vector<ReleasePackage> candidates;
    {
        std::lock_guard lock(stateLock_);
        // With no offer, for instance after a check found nothing newer, the fetch ends silently
        // with no state change.
        if (!offer_) return;
        // Copied so that the downloads run without stateLock_ held.
        candidates = candidates_;
    }
    if (candidates.empty()) {
        report(UpdateState::failed, "this release publishes nothing for this kind of installation");
        return;
    }
    if (const FileOutcome made = makeOwnerOnlyDirectories(downloadDirectory_); !made.ok) {
        report(UpdateState::failed, "there is nowhere to download to: " + made.error);
        return;
    }
    // Leftovers from earlier downloads go before the new one starts.
    emptyDirectory(downloadDirectory_);
    report(UpdateState::downloading, {});

    std::string complaint;
    for (const auto& package : candidates) {
        // The first candidate that arrives whole and matches ends the fetch; otherwise the next
        // host's copy is tried.
        if (tryToDownload(package, complaint)) return;
        std::lock_guard lock(stateLock_);
        if (stopping_) return;  // the service is going; the next candidate would stop at once anyway
    }
    // The complaint from the last failed candidate is the one reported.
    report(UpdateState::failed, complaint.empty() ? "the download did not finish" : complaint);
}

bool UpdateService::tryToDownload(const ReleasePackage& package, std::string& complaint) {
    // The file is named after the last segment of the URL, reduced by downloadFileName.
    const std::filesystem::path target = downloadDirectory_ / downloadFileName(package.url);
    {
        std::lock_guard lock(stateLock_);
        // Progress restarts at zero for each candidate.
        current_.received = 0;
        current_.total = package.size;
    }
    const std::string bytes = std::to_string(package.size);
    const LogAttribute attributes[] = {{"from", package.url}, {"bytes", bytes}};
    Logger::instance().log(LogLevel::info, kUpdatesSource, "downloading the update", attributes);
    const auto started = std::chrono::steady_clock::now();

    // More bytes than the signed manifest announced (or than any update may be) end the download.
    const std::uint64_t limit = package.size != 0 ? package.size : kLargestUpdate;
    bool overran = false;
    // Publishes progress outside stateLock_ and returns false once the service is stopping or more
    // than limit bytes have arrived. With a size of 1000, receiving 1001 sets overran. A total of
    // 0 from the transport falls back to the manifest's size.
    const IUpdateTransport::Progress progress = [&](std::uint64_t received, std::uint64_t total) {
        bool stopping = false;
        UpdateStatus copy;
        {
            std::lock_guard lock(stateLock_);
            stopping = stopping_;
            current_.received = received;
            current_.total = total != 0 ? total : package.size;
            copy = current_;
        }
        if (received > limit) overran = true;
        if (!stopping) publish(copy);
        return !stopping && !overran;
    };
    std::string transportError;
    const bool downloaded = transport_.download(package.url, target, progress, transportError);

    // Deletes the partial file, keeps the message for doFetch and logs how far the download got;
    // it returns false so callers can return it directly.
    const auto giveUp = [&](std::string message) {
        std::error_code ignored;
        std::filesystem::remove(target, ignored);
        complaint = std::move(message);
        std::string received;
        {
            std::lock_guard lock(stateLock_);
            received = std::to_string(current_.received);
        }
        const std::string ms = std::to_string(millisecondsSince(started));
        const LogAttribute failed[] = {
            {"from", package.url}, {"received", received}, {"of", bytes}, {"ms", ms}, {"why", complaint}};
        Logger::instance().log(LogLevel::warning, kUpdatesSource, "a download did not finish", failed);
        return false;
    };
    // Checked before downloaded, so a transfer stopped by the callback reports the size problem
    // rather than the transport's own error.
    if (overran)
        return giveUp(package.size != 0 ? "the download is not the size the manifest gave"
                                        : "the download is larger than an update may be");
    if (!downloaded) return giveUp(transportError.empty() ? "the download did not finish" : transportError);
    // A size of 0 means the manifest gave none, so there is no exact size check; the limit above
    // still applies.
    if (package.size != 0) {
        std::error_code error;
        const auto size = std::filesystem::file_size(target, error);
        if (error || size != package.size) return giveUp("the download is not the size the manifest gave");
    }
    if (!matchesDigest(target, package.sha256))
        return giveUp("the download does not match the digest the manifest signed");
    // An AppImage must be executable; a failure here is ignored, and replaceImageWith sets the
    // mode of the final file anyway.
    if (channel_.delivery == Delivery::appimage) {
        std::error_code ignored;
        std::filesystem::permissions(target, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add,
                                     ignored);
    }

    UpdateStatus copy;
    {
        std::lock_guard lock(stateLock_);
        // File, package and ready state are set together under one lock, the set that apply
        // checks.
        current_.file = target;
        current_.url = package.url;
        current_.state = UpdateState::ready;
        current_.complaint.clear();
        readyPackage_ = package;
        copy = current_;
    }
    publish(copy);
    return true;
}

// An empty or mismatched digest makes sameDigest fail, so a file that could not be hashed is never
// taken as valid.
bool UpdateService::matchesDigest(const std::filesystem::path& file, const std::string& sha256) {
    std::string taken;
    {
        std::lock_guard lock(signaturesLock_);
        taken = signatures_.digest(file);
    }
    return sameDigest(taken, sha256);
}

}  // namespace kelvane::core
