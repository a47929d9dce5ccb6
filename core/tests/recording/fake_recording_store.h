/*
 * An in-memory IRecordingStore for tests keeps recordings in a map keyed by id. Each call answers
 * from that map, unless the test has set a failure status beforehand, in which case the call
 * returns that status instead. Removing a recording or dropping its audio never erases the row.
 * Instead it clears file paths, stamps deletion or drop times, and returns the paths the caller is
 * expected to delete. Counters and logs record which calls were made and with what: saves,
 * listings, removals and accesses.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::core::testing {

// Recordings in memory, listed by id; each operation can be made to fail.
class FakeRecordingStore final : public IRecordingStore {
public:
    struct Access {
        std::string id;
        RecordingAccess what;
        std::string detail;
    };

    // Counts the attempt before checking failSave, so a refused save still shows in saves. A row
    // without an id is given a fresh one, which is written back into the caller's recording.
    StoreStatus save(Recording& recording) override {
        ++saves;
        if (failSave != StoreStatus::ok) return failSave;
        if (recording.id.empty()) recording.id = makeUuid();
        rows[recording.id] = recording;
        return StoreStatus::ok;
    }
    StoreStatus recordings(const RecordingQuery& query, std::vector<Recording>& into) override {
        into.clear();
        ++listings;
        // listings counts refused calls too. When a failure is returned, into has already been
        // cleared.
        if (failList != StoreStatus::ok) return failList;
        for (const auto& [id, r] : rows)
            if (query.include_deleted || !r.isDeleted()) into.push_back(r);
        return StoreStatus::ok;
    }
    StoreStatus recording(const std::string& id, Recording& into) override {
        const auto found = rows.find(id);
        if (found == rows.end()) return StoreStatus::missing;
        into = found->second;
        return StoreStatus::ok;
    }
    // Logs the id in removals before any failure check. On success it returns the main file and
    // the live stems, then keeps the row marked deleted with an empty path, so a later listing
    // without include_deleted skips it.
    StoreStatus removeRecording(const std::string& id, std::vector<std::string>& files) override {
        files.clear();
        removals.push_back(id);
        if (failRemove != StoreStatus::ok) return failRemove;
        const auto found = rows.find(id);
        if (found == rows.end()) return StoreStatus::missing;
        files = filesOf(found->second);
        found->second.file_path.clear();
        found->second.deleted_at = std::chrono::system_clock::now();
        return StoreStatus::ok;
    }
    StoreStatus dropAudio(const std::string& id, std::vector<std::string>& files) override {
        files.clear();
        // Any id in failDropAudio answers busy, whatever the row holds.
        if (failDropAudio.count(id) != 0) return StoreStatus::busy;
        const auto found = rows.find(id);
        if (found == rows.end()) return StoreStatus::missing;
        files = filesOf(found->second);
        found->second.file_path.clear();
        found->second.bytes = 0;
        markStemsDropped(found->second);
        return StoreStatus::ok;
    }
    StoreStatus dropStems(const std::string& id, std::vector<std::string>& files) override {
        files.clear();
        const auto found = rows.find(id);
        // Unlike dropAudio, an unknown id is not an error here: the call reports ok and returns no
        // files.
        if (found == rows.end()) return StoreStatus::ok;
        for (const auto& stem : found->second.stems)
            if (live(stem)) files.push_back(stem.file_path);
        markStemsDropped(found->second);
        return StoreStatus::ok;
    }
    StoreStatus noteAccess(const std::string& id, RecordingAccess what, const std::string& detail) override {
        accesses.push_back({id, what, detail});
        return StoreStatus::ok;
    }
    // Accesses are only gathered in the accesses vector, so the log read back here is always
    // empty.
    StoreStatus accessLog(const std::string&, std::vector<AccessEntry>& into) override {
        into.clear();
        return StoreStatus::ok;
    }

    std::map<std::string, Recording> rows;
    std::vector<Access> accesses;
    std::vector<std::string> removals;
    int saves = 0;
    int listings = 0;
    StoreStatus failSave = StoreStatus::ok;
    StoreStatus failList = StoreStatus::ok;
    StoreStatus failRemove = StoreStatus::ok;
    std::set<std::string> failDropAudio;

private:
    // A stem is live while its drop time is still the zero epoch value and it still names a file.
    static bool live(const RecordingStem& stem) {
        return stem.dropped_at.time_since_epoch().count() == 0 && !stem.file_path.empty();
    }
    static std::vector<std::string> filesOf(const Recording& r) {
        std::vector<std::string> files;
        if (!r.file_path.empty()) files.push_back(r.file_path);
        for (const auto& stem : r.stems)
            if (live(stem)) files.push_back(stem.file_path);
        return files;
    }
    // Stamps only stems that are not yet dropped, so an earlier drop time is kept.
    static void markStemsDropped(Recording& r) {
        for (auto& stem : r.stems)
            if (stem.dropped_at.time_since_epoch().count() == 0)
                stem.dropped_at = std::chrono::system_clock::now();
    }
};

}  // namespace kelvane::core::testing
