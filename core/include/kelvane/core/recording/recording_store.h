#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/recording/recording.h"

namespace kelvane::core {

// One line of a recording's access log; fields named as the log's columns.
struct AccessEntry {
    std::string id;
    std::string recording_id;
    RecordingAccess what = RecordingAccess::played;
    std::string detail;
    std::chrono::system_clock::time_point at{};
};

// The recordings as the database keeps them. Lists of files are relative to the recordings
// directory, as stored; the caller deletes them once the operation answered ok.
class IRecordingStore {
public:
    virtual ~IRecordingStore() = default;
    virtual StoreStatus save(Recording& recording) = 0;
    virtual StoreStatus recordings(const RecordingQuery& query, std::vector<Recording>& into) = 0;
    virtual StoreStatus recording(const std::string& id, Recording& into) = 0;
    virtual StoreStatus removeRecording(const std::string& id, std::vector<std::string>& files) = 0;
    virtual StoreStatus dropAudio(const std::string& id, std::vector<std::string>& files) = 0;
    virtual StoreStatus dropStems(const std::string& id, std::vector<std::string>& files) = 0;
    virtual StoreStatus noteAccess(const std::string& id, RecordingAccess what, const std::string& detail) = 0;
    virtual StoreStatus accessLog(const std::string& id, std::vector<AccessEntry>& into) = 0;
};

}  // namespace kelvane::core
