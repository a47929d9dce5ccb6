#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/recording/retention.h"

namespace kelvane::core {

class IRecordingStore;

// What deleting one stored file of the recordings library came to.
struct LibraryFileDeletion {
    // absolute: refused, an absolute name, though it points into the directory.
    enum class Outcome : std::int32_t { deleted = 0, absent = 1, outside = 2, failed = 3, absolute = 4 };
    Outcome outcome = Outcome::absent;
    std::filesystem::path path;  // the directory joined with the stored name; empty for an empty name
    std::string error;           // why, when refused or failed
};

// The file a stored name gives, relative to the directory; empty for a name that is empty, absolute, climbs
// out with "..", or leads out through a linked folder: stored paths come from the database.
std::filesystem::path libraryFilePath(const std::filesystem::path& directory, std::string_view stored);

// Deletes the file a stored name gives, relative to the directory. A name that is absolute, climbs out
// with "..", or reaches out through a linked folder is refused: stored paths come from the database.
LibraryFileDeletion deleteLibraryFile(const std::filesystem::path& directory, std::string_view stored);

// Removes the folder a recording keeps its stems in once it is empty: the folder named after a stored file
// without its extension ("2024/03/id.mp3" keeps its stems in "2024/03/id/"). Refused like
// deleteLibraryFile; a link is neither followed nor removed. True when a folder was removed.
bool removeEmptyStemsFolder(const std::filesystem::path& directory, std::string_view stored);

// The recordings as they lie on the disk and in the recordings store together. No lock: each
// operation runs on the caller's thread and reads rows and files afresh.
class RecordingLibrary {
public:
    // What inspecting a sound file gives. A file has audio when it is readable and lasts above 0 ms.
    struct FileFacts {
        std::uint64_t durationMs = 0;
        std::uint32_t sampleRate = 0;
        std::uint32_t channels = 0;
        bool readable = false;
    };

    enum class BringOutcome : std::int32_t {
        imported = 0,
        notAFile = 1,
        unreadable = 2,
        noRoom = 3,
        failed = 4,
        notReady = 5,
    };

    struct Brought {
        Recording recording;  // as saved; default when the import failed
        BringOutcome outcome = BringOutcome::failed;
    };

    // Each operation fills only its own counters.
    struct Report {
        std::uint64_t swept = 0;
        std::uint64_t stemsDropped = 0;
        std::uint64_t stemsHeld = 0;
        std::uint64_t found = 0;
        std::uint64_t closed = 0;
        std::uint64_t dropped = 0;
        std::uint64_t filesDeleted = 0;
        std::uint64_t filesNotDeleted = 0;
        std::uint64_t bytesBefore = 0;
        std::uint64_t bytesAfter = 0;
        bool overLimitPinned = false;
        StoreStatus status = StoreStatus::ok;  // the last store failure
    };

    using Prober = std::function<FileFacts(const std::filesystem::path&)>;
    // Answers true when it has written the destination in the library's format.
    using Converter =
        std::function<bool(const std::filesystem::path& source, const std::filesystem::path& target)>;
    // True keeps a recording's stems that retention would drop.
    using StemHold = std::function<bool(const std::string& recordingId)>;

    // The store is borrowed and may be null.
    RecordingLibrary(IRecordingStore* store, std::filesystem::path directory);

    const RetentionPolicy& policy() const { return policy_; }
    void setPolicy(const RetentionPolicy& policy) { policy_ = policy; }
    void setProber(Prober prober) { prober_ = std::move(prober); }
    void setConverter(Converter converter) { converter_ = std::move(converter); }
    void setStemHold(StemHold hold) { stemHold_ = std::move(hold); }

    // Imports a sound file from elsewhere as a new recording started at `start`.
    Brought bring(const std::filesystem::path& source, std::chrono::system_clock::time_point start);
    // Empty when the recording has no file, or when its stored path could lead out of the directory.
    std::filesystem::path fileFor(const Recording& recording) const;

    Report finish();   // closes the rows a previous run left open
    Report recover();  // gives a row to every recording file no row knows
    Report sweep(std::chrono::system_clock::time_point now);
    // Removes the recording and, once the store agreed, its files.
    StoreStatus remove(const std::string& id);

    // Space left to this user on the volume of the directory (or its nearest existing parent); 0
    // when it cannot be read.
    std::uint64_t freeBytes() const;
    bool hasRoom() const;  // strictly above the free-space floor

private:
    // The store's recordings, deleted ones only when asked; unavailable without a store.
    StoreStatus list(bool includeDeleted, std::vector<Recording>& into) const;
    // Deletes one file named relative to the directory; true when it was deleted.
    bool unlink(const std::string& relative);
    bool copyIn(const std::filesystem::path& source, const std::filesystem::path& target);

    IRecordingStore* store_;
    std::filesystem::path directory_;
    RetentionPolicy policy_;
    Prober prober_;
    Converter converter_;
    StemHold stemHold_;
};

}  // namespace kelvane::core
