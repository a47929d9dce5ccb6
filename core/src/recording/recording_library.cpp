/*
 * Keeps the recording files in one directory and their rows in the store: listing, deleting rows
 * with their files, checking free space, and importing outside audio files as new recordings.
 * Stored file paths are relative to the directory. The free functions resolve or delete them only
 * after checking that the folder lies inside it, with links in existing folders resolved. An
 * import probes the source, converts or copies it under a new id's path, then saves the row,
 * removing the file again if the row cannot be saved.
 */
#include "kelvane/core/recording/recording_library.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/files.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/text.h"
#include "library_files.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kImportSource = "recordings";
constexpr std::string_view kRecordingLibrarySource = "recording";
constexpr std::uint64_t kMegabyte = 1048576;

// Logs under the import source, with the readable path as the path attribute.
void warnAbout(std::string_view message, const std::filesystem::path& target) {
    const std::string path = readablePath(target);
    const std::array attributes{LogAttribute("path", path)};
    Logger::instance().log(LogLevel::warning, kImportSource, message, attributes);
}

// Removes what an import left at its target; a link there is removed, never followed.
void discard(const std::filesystem::path& target) {
    ::unlink(target.c_str());
}

}  // namespace

RecordingLibrary::RecordingLibrary(IRecordingStore* store, std::filesystem::path directory)
    : store_(store), directory_(std::move(directory)) {}

// Returns an empty path when the stored path is not a safe relative one. Unlike libraryFilePath,
// it does not resolve links.
std::filesystem::path RecordingLibrary::fileFor(const Recording& recording) const {
    const auto relative = library_files::safeRelative(recording.file_path);
    if (!relative) return {};
    return directory_ / *relative;
}

// A directory not yet made is measured at its nearest existing ancestor. Any error gives 0, which
// fails hasRoom for every floor.
std::uint64_t RecordingLibrary::freeBytes() const {
    std::filesystem::path path = directory_;
    std::error_code error;
    while (!path.empty() && !std::filesystem::exists(path, error)) {
        const auto parent = path.parent_path();
        if (parent == path) break;
        path = parent;
    }
    const auto space = std::filesystem::space(path, error);
    return error ? 0 : static_cast<std::uint64_t>(space.available);
}

bool RecordingLibrary::hasRoom() const {
    // A negative floor counts as 0. Example: a floor of 500 gives 524288000 bytes, and free space
    // must be strictly greater.
    const std::uint64_t floor =
        static_cast<std::uint64_t>(std::max<std::int32_t>(0, policy_.freeSpaceFloorMegabytes)) * kMegabyte;
    return freeBytes() > floor;
}

StoreStatus RecordingLibrary::list(bool includeDeleted, std::vector<Recording>& into) const {
    if (store_ == nullptr) return StoreStatus::unavailable;
    RecordingQuery query;
    query.include_deleted = includeDeleted;
    return store_->recordings(query, into);
}

StoreStatus RecordingLibrary::remove(const std::string& id) {
    if (store_ == nullptr) return StoreStatus::unavailable;
    std::vector<std::string> files;
    const StoreStatus removed = store_->removeRecording(id, files);
    // Files are deleted only after the store removed the row. Per-file failures are logged, not
    // returned.
    if (removed == StoreStatus::ok)
        for (const auto& file : files) unlink(file);
    return removed;
}

// Returns true only when a file was deleted. A file already absent is neither logged nor counted.
bool RecordingLibrary::unlink(const std::string& relative) {
    const LibraryFileDeletion done = deleteLibraryFile(directory_, relative);
    using Outcome = LibraryFileDeletion::Outcome;
    if (done.outcome != Outcome::deleted && done.outcome != Outcome::absent)
        Logger::instance().log(LogLevel::warning, kRecordingLibrarySource,
                               "could not delete " + readablePath(done.path) + ": " + done.error);
    return done.outcome == Outcome::deleted;
}

// Returns the path only when its parent folder resolves inside the resolved directory, and an
// empty path otherwise. weakly_canonical lets the file and trailing folders not exist yet.
std::filesystem::path libraryFilePath(const std::filesystem::path& directory, std::string_view stored) {
    const auto relative = library_files::safeRelative(stored);
    if (!relative) return {};
    std::filesystem::path file = directory / *relative;
    // The folders that exist are resolved with their links, so a linked folder cannot lead elsewhere.
    const auto resolved = [](const std::filesystem::path& path) -> std::optional<std::filesystem::path> {
        std::error_code error;
        const auto whole = std::filesystem::absolute(path, error);
        if (error) return std::nullopt;
        auto real = std::filesystem::weakly_canonical(whole, error);
        if (error) return std::nullopt;
        return real;
    };
    const auto folder = resolved(file.parent_path());
    const auto root = resolved(directory);
    // The comparison is made on resolved paths, while the unresolved file path is returned.
    if (!folder || !root || !library_files::liesWithin(*folder, *root)) return {};
    return file;
}

LibraryFileDeletion deleteLibraryFile(const std::filesystem::path& directory, std::string_view stored) {
    using Outcome = LibraryFileDeletion::Outcome;
    LibraryFileDeletion done;
    // An empty stored name returns the result as first made.
    if (stored.empty()) return done;
    done.path = directory / fromUtf8(stored);
    auto refuse = [&](Outcome outcome, std::string why) {
        done.outcome = outcome;
        done.error = std::move(why);
        return done;
    };
    constexpr std::string_view kOutside = "it lies outside the recordings directory";
    // Names that are not safe relative paths are refused without touching the disk.
    if (!library_files::safeRelative(stored)) {
        // Stored names are relative to the directory; an absolute one pointing into it is refused all the
        // same, but not blamed on lying outside.
        if (done.path.is_absolute() && library_files::pointsWithin(done.path, directory))
            return refuse(Outcome::absolute,
                          "it is stored with an absolute name, not one relative to the "
                          "recordings directory");
        return refuse(Outcome::outside, std::string(kOutside));
    }

    // The folder is resolved with its links, so a linked folder cannot carry the deletion elsewhere.
    std::error_code error;
    const auto folder = std::filesystem::canonical(done.path.parent_path(), error);
    if (error) {
        // A missing folder, or a component that is not a folder, means there is nothing to delete
        // and is returned without an error. Other errors fail.
        if (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory)
            return refuse(Outcome::failed, error.message());
        return done;
    }
    const auto root = std::filesystem::canonical(directory, error);
    if (error || !library_files::liesWithin(folder, root)) return refuse(Outcome::outside, std::string(kOutside));
    // The name is unlinked inside the resolved folder, so a link there is removed itself and its
    // target is left alone.
    if (::unlink((folder / done.path.filename()).c_str()) == 0) {
        done.outcome = Outcome::deleted;
        return done;
    }
    // A file that is already gone is not an error.
    if (errno != ENOENT) return refuse(Outcome::failed, std::strerror(errno));
    return done;
}

// The stems folder is the stored path without its extension: for example, x/abc.mp3 gives x/abc. A
// stored path without an extension has no stems folder.
bool removeEmptyStemsFolder(const std::filesystem::path& directory, std::string_view stored) {
    const auto relative = library_files::safeRelative(stored);
    if (!relative || !relative->has_extension()) return false;
    const std::filesystem::path folder = directory / std::filesystem::path(*relative).replace_extension();
    std::error_code error;
    const auto parent = std::filesystem::canonical(folder.parent_path(), error);
    if (error) return false;
    const auto root = std::filesystem::canonical(directory, error);
    if (error || !library_files::liesWithin(parent, root)) return false;
    // rmdir takes neither a link nor a folder with anything left in it.
    return ::rmdir((parent / folder.filename()).c_str()) == 0;
}

// Reads in 64 KiB chunks into an owner-only target that is truncated first. Success needs the
// whole source read to its end and the target closed without error.
bool RecordingLibrary::copyIn(const std::filesystem::path& source, const std::filesystem::path& target) {
    std::ifstream in(source, std::ios::binary);
    if (!in) return false;
    OpenedFile out = openOwnerOnly(target, OwnerOnlyOpen::truncate);
    if (!out.file.valid()) return false;
    std::array<char, 65536> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got > 0 && !writeAll(out.file, std::string_view(buffer.data(), got)).ok) return false;
    }
    // A read that stopped before end of file counts as failure.
    return in.eof() && out.file.close();
}

// Checks run in order and each returns its own outcome: not ready without a store or prober, not a
// regular file, no room, then no audio in the probe. After that, failures are only logged.
RecordingLibrary::Brought RecordingLibrary::bring(const std::filesystem::path& source,
                                                  std::chrono::system_clock::time_point start) {
    Brought brought;
    if (store_ == nullptr || !prober_) {
        brought.outcome = BringOutcome::notReady;
        return brought;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::status(source, error)) || error) {
        brought.outcome = BringOutcome::notAFile;
        return brought;
    }
    if (!hasRoom()) {
        brought.outcome = BringOutcome::noRoom;
        return brought;
    }
    const FileFacts facts = prober_(source);
    if (!library_files::hasAudio(facts)) {
        brought.outcome = BringOutcome::unreadable;
        return brought;
    }

    Recording recording;
    recording.id = makeUuid();
    recording.source = RecordingSource::imported;
    recording.started_at = start;
    library_files::describe(recording, facts);
    recording.channel_layout = "mixed";
    // An imported file is marked silent and named after the source's file name without its
    // extension.
    recording.consent = ConsentPosture::silent;
    recording.remote_name = readablePath(source.stem());
    // The empty stem name gives the main-file path, the same form RecordingController uses for its
    // own recordings.
    recording.file_path = RecordingController::relativePath(recording.id, start, "");

    const std::filesystem::path target = directory_ / fromUtf8(recording.file_path);
    // Folders are made owner-only. If that fails, nothing has been written and the Brought is
    // returned as first made.
    if (!makeOwnerOnlyDirectories(target.parent_path()).ok) {
        warnAbout("the imported conversation had nowhere to go", target);
        return brought;
    }

    // A converter is tried first. When none is set or it fails, a WAV source is refused and
    // anything else is copied as it stands.
    if (converter_ && converter_(source, target)) {
        // The encoder may write a rate MP3 lacks as another: the row describes the written file.
        const FileFacts written = prober_(target);
        if (library_files::hasAudio(written)) library_files::describe(recording, written);
    } else if (library_files::looksLikeWave(source)) {
        // A WAV file under the ".mp3" name would be a recording nothing can play.
        discard(target);
        warnAbout("the imported conversation could not be converted", target);
        return brought;
    } else if (!copyIn(source, target)) {
        discard(target);
        warnAbout("the imported conversation could not be copied in", target);
        return brought;
    }

    // Covers a converter that reported success but left no file.
    if (!std::filesystem::exists(target, error) || error) {
        warnAbout("the imported conversation was converted to nothing", target);
        return brought;
    }
    recording.bytes = library_files::sizeOf(target);

    // If the row cannot be saved, the file is removed so that no file is left without a row.
    if (const StoreStatus saved = store_->save(recording); saved != StoreStatus::ok) {
        discard(target);
        const std::string path = readablePath(target);
        const std::array attributes{LogAttribute("path", path), LogAttribute("status", toString(saved))};
        Logger::instance().log(LogLevel::warning, kImportSource,
                               "the imported conversation could not be written down", attributes);
        return brought;
    }

    const std::array attributes{LogAttribute("recording", recording.id),
                                LogAttribute("name", recording.remote_name)};
    Logger::instance().log(LogLevel::info, kImportSource, "a conversation was imported", attributes);
    brought.recording = std::move(recording);
    brought.outcome = BringOutcome::imported;
    return brought;
}

}  // namespace kelvane::core
