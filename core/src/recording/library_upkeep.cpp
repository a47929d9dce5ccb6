/*
 * Two upkeep passes of RecordingLibrary over its store and prober. finish visits rows left
 * unfinished. A file still locked by a writer is left alone, a file with audio gets its row closed
 * with the measured facts and flagged as having gaps, and a row with no audio is removed. recover
 * walks the directory for .mp3 files that no row names and adds a row for each one with audio.
 * Both return counts with the last store failure as status, and log when anything changed.
 */
#include <unordered_set>

#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/text.h"
#include "library_files.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kUpkeepSource = "recording";

std::string_view layoutFor(std::uint32_t channels) {
    // More than one channel means the sides are kept apart; one channel, or zero, is taken as
    // mixed.
    return channels > 1 ? "near-far" : "mixed";
}

std::chrono::system_clock::time_point lastWritten(const std::filesystem::path& file) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    // An unreadable time falls back to now.
    if (error) return std::chrono::system_clock::now();
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(written));
}

}  // namespace

RecordingLibrary::Report RecordingLibrary::finish() {
    Report report;
    std::vector<Recording> recordings;
    // A failed listing, or no prober to measure files, ends the pass with no row touched.
    if (report.status = list(false, recordings); report.status != StoreStatus::ok || !prober_) return report;

    for (auto& recording : recordings) {
        if (!recording.unfinished) continue;
        // A path that could lead out of the directory is never probed: the row has no audio.
        const std::filesystem::path file = fileFor(recording);
        // Another program (the telephone, another terminal run) is still making it.
        if (!file.empty() && library_files::beingWritten(file)) continue;
        // An empty path yields empty facts, so the row counts as having no audio and is removed.
        const FileFacts facts = file.empty() ? FileFacts{} : prober_(file);
        if (library_files::hasAudio(facts)) {
            recording.duration_ms = static_cast<std::int64_t>(facts.durationMs);
            // A zero rate or channel count from the prober keeps the stored value.
            if (facts.sampleRate != 0) recording.sample_rate = facts.sampleRate;
            if (facts.channels != 0) {
                recording.channels = facts.channels;
                recording.channel_layout = layoutFor(facts.channels);
            }
            recording.bytes = library_files::sizeOf(file);
            // A recording closed this way stopped without finishing, so it is marked as having
            // gaps.
            recording.has_gaps = true;
            recording.unfinished = false;
            if (const auto saved = store_->save(recording); saved == StoreStatus::ok)
                ++report.closed;
            else
                report.status = saved;
        } else {
            // Whatever files the store names stay: an empty or unreadable file is the user's to judge.
            std::vector<std::string> files;
            if (const auto removed = store_->removeRecording(recording.id, files); removed == StoreStatus::ok)
                ++report.dropped;
            else
                report.status = removed;
        }
    }
    if (report.closed > 0 || report.dropped > 0)
        Logger::instance().log(LogLevel::info, kUpkeepSource,
                               "closed " + std::to_string(report.closed) +
                                   " recording(s) a previous run left open, and dropped " +
                                   std::to_string(report.dropped) + " with nothing in them");
    return report;
}

RecordingLibrary::Report RecordingLibrary::recover() {
    Report report;
    if (store_ == nullptr) {
        report.status = StoreStatus::unavailable;
        return report;
    }
    if (!prober_) return report;
    std::vector<Recording> recordings;
    if (report.status = list(true, recordings); report.status != StoreStatus::ok) return report;
    std::unordered_set<std::string> knownPaths;
    std::unordered_set<std::string> knownIds;
    for (const auto& recording : recordings) {
        knownIds.insert(recording.id);
        if (!recording.file_path.empty()) knownPaths.insert(recording.file_path);
        for (const auto& stem : recording.stems)
            if (!stem.file_path.empty()) knownPaths.insert(stem.file_path);
    }

    std::error_code error;
    if (!std::filesystem::is_directory(directory_, error)) return report;
    // The walk starts from the canonical directory, so the paths made relative below are measured
    // against a root without links or dot parts.
    const auto root = std::filesystem::canonical(directory_, error);
    if (error) return report;

    // Links are neither followed nor taken in: a linked file or folder may lie anywhere.
    std::filesystem::recursive_directory_iterator walk(
        root, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
        const auto& entry = *walk;
        // symlink_status describes the entry itself, so a link is neither a directory nor a
        // regular file and is passed over. A read error is cleared so the walk goes on.
        const auto kind = entry.symlink_status(error);
        if (error) {
            error.clear();
            continue;
        }
        if (std::filesystem::is_directory(kind)) {
            // Folders named scratch are not entered.
            if (entry.path().filename() == "scratch") walk.disable_recursion_pending();
            continue;
        }
        if (!std::filesystem::is_regular_file(kind) || entry.path().extension() != ".mp3") continue;

        const std::filesystem::path relative = entry.path().lexically_relative(root);
        if (relative.empty() || !library_files::safeRelative(relative.generic_string())) continue;
        const std::string rel = relative.generic_string();
        // A file is known when a row or stem names its path, when its name is a known id, or when
        // its folder's name is one.
        if (knownPaths.count(rel) != 0 || knownIds.count(entry.path().stem().string()) != 0 ||
            knownIds.count(entry.path().parent_path().filename().string()) != 0)
            continue;

        // A recording that has only just begun may not have its row yet.
        if (library_files::beingWritten(entry.path())) continue;
        const FileFacts facts = prober_(entry.path());
        if (!library_files::hasAudio(facts)) continue;

        Recording recording;
        recording.id = makeUuid();
        recording.source = RecordingSource::native;
        recording.file_path = rel;
        library_files::describe(recording, facts);
        recording.channel_layout = layoutFor(facts.channels);
        recording.bytes = library_files::sizeOf(entry.path());
        // The start is worked back from the last write: a file last written at T with 30000 ms of
        // audio starts at T minus 30 s.
        recording.started_at = lastWritten(entry.path()) - std::chrono::milliseconds(recording.duration_ms);
        recording.has_gaps = true;
        // A failed save skips the access note and the count, so the file is offered again on a
        // later recover.
        if (const auto saved = store_->save(recording); saved != StoreStatus::ok) {
            report.status = saved;
            continue;
        }
        store_->noteAccess(recording.id, RecordingAccess::created, "recovered");
        ++report.found;
    }
    if (report.found > 0)
        Logger::instance().log(
            LogLevel::info, kUpkeepSource,
            "found " + std::to_string(report.found) + " recording(s) on the disk that no row knew about");
    return report;
}

}  // namespace kelvane::core
