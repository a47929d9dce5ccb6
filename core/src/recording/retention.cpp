/*
 * Decides which recordings lose their audio or only their stems under a retention policy, then
 * applies the decision. sweepRecordings sorts recordings oldest first, marks them by age, then
 * takes more of the oldest unpinned ones until the total fits the size limit.
 * RecordingLibrary::sweep runs that on the finished recordings, has the store drop rows, unlinks
 * the files it returns, notes each expiry and logs a summary.
 */
#include "kelvane/core/recording/retention.h"

#include <algorithm>

#include "kelvane/core/recording/recording.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kRetentionSource = "recording";
constexpr std::uint64_t kRetentionMegabyte = 1048576;

bool isLive(const RecordingStem& stem) {
    // A stem counts while it has a file and no drop time; a zero epoch count means dropped_at is
    // unset.
    return stem.dropped_at.time_since_epoch().count() == 0 && !stem.file_path.empty();
}

bool hasLiveStem(const Recording& recording) {
    return std::any_of(recording.stems.begin(), recording.stems.end(), isLive);
}

std::uint64_t stemBytes(const Recording& recording) {
    std::uint64_t bytes = 0;
    for (const auto& stem : recording.stems)
        if (isLive(stem)) bytes += stem.bytes;
    return bytes;
}

bool olderThan(const Recording& recording, std::int32_t days, std::chrono::system_clock::time_point now) {
    // Days are widened before multiplying, so 30 days becomes 2592000 seconds without int32
    // overflow; a recording exactly at the limit is not older.
    return recording.started_at + std::chrono::seconds(std::int64_t{days} * 86400) < now;
}

struct Candidate {
    const Recording* recording;
    bool audio = false;
    bool stems = false;

    // The recording's own bytes plus its live stems, unless those stems are already marked to go.
    std::uint64_t weight() const { return recording->bytes + (stems ? 0 : stemBytes(*recording)); }
};

}  // namespace

RetentionVerdict sweepRecordings(std::span<const Recording> recordings, const RetentionPolicy& policy,
                                 std::chrono::system_clock::time_point now) {
    RetentionVerdict verdict;
    std::vector<Candidate> candidates;
    for (const auto& recording : recordings) {
        // Deleted recordings and ones with no audio file count neither toward the size nor as
        // candidates.
        if (recording.isDeleted() || recording.file_path.empty()) continue;
        candidates.push_back({&recording});
        verdict.bytesBefore += candidates.back().weight();
    }
    // Stable, so recordings with the same start keep the list's order when the size pass takes the
    // oldest first.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.recording->started_at < b.recording->started_at;
    });

    for (auto& c : candidates) {
        // Pinned recordings are never marked, by age or by size.
        if (c.recording->pinned) continue;
        // A zero limit turns its rule off; losing the audio takes the place of dropping only the
        // stems.
        if (policy.maxAgeDays > 0 && olderThan(*c.recording, policy.maxAgeDays, now)) c.audio = true;
        if (!c.audio && policy.dropStemsAfterDays > 0 && hasLiveStem(*c.recording) &&
            olderThan(*c.recording, policy.dropStemsAfterDays, now))
            c.stems = true;
    }

    std::uint64_t sum = 0;
    for (const auto& c : candidates)
        if (!c.audio) sum += c.weight();

    if (policy.maxSizeMegabytes > 0) {
        const std::uint64_t limit = static_cast<std::uint64_t>(policy.maxSizeMegabytes) * kRetentionMegabyte;
        for (auto& c : candidates) {
            if (sum <= limit) break;
            if (c.audio || c.recording->pinned) continue;
            const std::uint64_t weight = c.weight();
            c.audio = true;
            // A 100 MB limit with 130 MB left takes a 20 MB and then a 15 MB recording, leaving 95
            // MB; min keeps the sum from wrapping below zero.
            sum -= std::min(sum, weight);
        }
        // Still over only once every unpinned candidate has been taken.
        verdict.overLimitPinned = sum > limit;
    }

    for (const auto& c : candidates) {
        if (c.audio)
            verdict.audioToDrop.push_back(c.recording->id);
        else if (c.stems)
            verdict.stemsToDrop.push_back(c.recording->id);
    }
    verdict.bytesAfter = sum;
    return verdict;
}

RecordingLibrary::Report RecordingLibrary::sweep(std::chrono::system_clock::time_point now) {
    Report report;
    std::vector<Recording> recordings;
    if (report.status = list(false, recordings); report.status != StoreStatus::ok) return report;
    // Recordings still being written are not the sweep's.
    std::erase_if(recordings, [](const Recording& r) { return r.unfinished; });
    const RetentionVerdict verdict = sweepRecordings(recordings, policy_, now);
    report.bytesBefore = verdict.bytesBefore;
    report.bytesAfter = verdict.bytesAfter;
    report.overLimitPinned = verdict.overLimitPinned;

    auto deleteAll = [&](const std::vector<std::string>& files) {
        for (const auto& file : files) {
            if (unlink(file))
                ++report.filesDeleted;
            else
                ++report.filesNotDeleted;
        }
    };

    for (const auto& id : verdict.audioToDrop) {
        std::vector<std::string> files;
        // A failure is kept in status and the sweep goes on, so status ends as the last failure.
        if (const auto dropped = store_->dropAudio(id, files); dropped != StoreStatus::ok) {
            report.status = dropped;
            continue;
        }
        deleteAll(files);
        store_->noteAccess(id, RecordingAccess::expired, "retention");
        ++report.swept;
    }
    for (const auto& id : verdict.stemsToDrop) {
        // The hold callback, when set, can keep an id's stems for this sweep; held ones are only
        // counted.
        if (stemHold_ && stemHold_(id)) {
            ++report.stemsHeld;
            continue;
        }
        std::vector<std::string> files;
        if (const auto dropped = store_->dropStems(id, files); dropped != StoreStatus::ok) {
            report.status = dropped;
            continue;
        }
        // No files means nothing was deleted, so no access is noted and nothing is counted.
        if (files.empty()) continue;
        deleteAll(files);
        store_->noteAccess(id, RecordingAccess::expired, "stems");
        ++report.stemsDropped;
    }

    if (report.swept > 0 || report.stemsDropped > 0)
        Logger::instance().log(LogLevel::info, kRetentionSource,
                               "retention took " + std::to_string(report.swept) + " recording(s) and " +
                                   std::to_string(report.stemsDropped) + " set(s) of stems");
    if (report.overLimitPinned)
        Logger::instance().log(
            LogLevel::warning, kRetentionSource,
            "the recordings are over the size limit and what is left is pinned; nothing more can be taken");
    return report;
}

}  // namespace kelvane::core
