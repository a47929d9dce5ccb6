#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/update_channel.h"
#include "kelvane/core/services/update_transport.h"

namespace kelvane::core {

enum class UpdateState : std::int32_t {
    unconfigured = 0,
    idle = 1,
    checking = 2,
    upToDate = 3,
    available = 4,
    downloading = 5,
    ready = 6,
    failed = 7,
};

// "unconfigured", "idle", "checking", "up-to-date", "available", "downloading", "ready", "failed";
// "idle" for any other value.
std::string_view toString(UpdateState state);

// What observers see: a copy of the service's standing.
struct UpdateStatus {
    UpdateState state = UpdateState::unconfigured;
    std::string offered;  // the version text of the release found
    std::string notes;
    std::string url;      // the package to download, or the one that was downloaded
    bool selfReplacing = false;
    std::uint64_t received = 0;
    std::uint64_t total = 0;  // the transport's figure, else the manifest's size; 0 when unknown
    std::string complaint;    // why the last operation failed
    std::filesystem::path file;     // the downloaded and verified package
    std::int64_t lastChecked = 0;   // 100-nanosecond ticks since 1970 of the last completed check
};

// The largest download accepted when the manifest gives no size.
inline constexpr std::uint64_t kLargestUpdate = 1073741824;

// "updates" in the profile's cache directory.
std::filesystem::path defaultUpdateDirectory();

// Looks for a newer release on the channel, downloads the package of this build's delivery, checks it
// against the signed manifest and puts it in place where this build can. All network and disk work
// runs on one worker thread, started by the constructor and joined by the destructor. A manifest is
// read only after its signature verifies under the channel's key; size and digest come only from it.
class UpdateService {
public:
    using Observer = std::function<void(const UpdateStatus&)>;
    using Installer = std::function<bool(const std::filesystem::path& file, std::string& why)>;

    // The transport and the signature checker must outlive the service.
    UpdateService(UpdateChannel channel, Version running, IUpdateTransport& transport,
                  IUpdateSignatures& signatures, std::filesystem::path downloadDirectory);
    // A check in progress runs to its end; a download stops at its next progress report.
    ~UpdateService();
    UpdateService(const UpdateService&) = delete;
    UpdateService& operator=(const UpdateService&) = delete;

    // Queues a check, unless the channel is not configured or a check or download is running.
    void check();
    // Queues a download of the release on offer, unless there is none or it is downloading or ready.
    void fetch();
    UpdateStatus status() const;
    // The one observer, called on the worker thread; it may call everything here but observe.
    void observe(Observer observer);
    // The country whose addresses are asked too, from the next check or download on.
    void setCountry(std::string country);
    void installWith(Installer installer);
    // Puts the ready package in place on the caller's thread: starts the installer, or replaces the
    // appimage. False with the reason in `why` otherwise. The file's digest is taken again first.
    bool apply(std::string& why);
    // The image this build replaces (the channel's); empty unless it replaces itself.
    const std::filesystem::path& image() const { return channel_.image; }

private:
    enum class Request { check, fetch };

    void work();
    void doCheck();
    std::optional<Release> manifestFrom(const std::string& address, std::string& complaint);
    void doFetch();
    bool tryToDownload(const ReleasePackage& package, std::string& complaint);
    bool matchesDigest(const std::filesystem::path& file, const std::string& sha256);
    void report(UpdateState state, std::string reason);
    void publish(const UpdateStatus& status);
    void logTheState(UpdateState state, const UpdateStatus& status) const;
    void sayWhatWasFound(const UpdateStatus& status, std::size_t copies) const;
    void forgetFile(const std::filesystem::path& file);

    const UpdateChannel channel_;
    const Version running_;
    IUpdateTransport& transport_;
    IUpdateSignatures& signatures_;
    const std::filesystem::path downloadDirectory_;

    mutable std::mutex stateLock_;
    std::string country_;
    UpdateStatus current_;
    std::optional<Release> offer_;
    std::vector<ReleasePackage> candidates_;
    std::optional<ReleasePackage> readyPackage_;  // the package that `current_.file` passed as
    Installer installFunction_;
    std::deque<Request> requests_;
    bool stopping_ = false;
    std::condition_variable wakeUp_;

    std::mutex observerLock_;
    Observer observer_;

    // The worker and `apply` both reach the signature checker; its calls come one at a time.
    std::mutex signaturesLock_;

    std::thread worker_;
};

// Starts the downloaded installer with its switches for an unattended update, in the file's folder,
// without waiting for it (its end is still collected). False with the reason in `why`.
bool runInstaller(const std::filesystem::path& file, std::string& why);

}  // namespace kelvane::core
