#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/ai/job_kind.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

// One piece of queued work as the job store keeps it.
struct Job {
    std::string id;
    JobKind kind = JobKind::transcribe;
    std::string recordingId;
    std::string transcriptId;
    std::string providerId;
    std::string templateId;
    std::string automationId;
    JobState state = JobState::queued;
    std::uint32_t attempts = 0;
    std::chrono::system_clock::time_point nextAttemptAt{};  // the epoch: due at once
    std::string error;
    std::int32_t priority = 0;  // greater is claimed first
    std::string params;         // read only by the kind's handler
    std::int64_t costMicros = 0;
    std::chrono::system_clock::time_point createdAt{};
    std::chrono::system_clock::time_point updatedAt{};
};

struct JobQuery {
    std::optional<JobKind> kind;
    std::optional<JobState> state;
    std::string recordingId;
    bool newestFirst = true;
    std::size_t limit = 200;
};

// The persistent job queue.
class IJobStore {
public:
    virtual ~IJobStore() = default;
    virtual StoreStatus save(Job& job) = 0;
    virtual StoreStatus job(const std::string& id, Job& into) = 0;
    virtual StoreStatus jobs(const JobQuery& query, std::vector<Job>& into) = 0;
    // Marks the next due queued job running, for exactly one caller on any connection; missing when none.
    virtual StoreStatus claim(std::chrono::system_clock::time_point now, Job& into) = 0;
    // Jobs an earlier run left running go back into the queue, due at once.
    virtual StoreStatus reviveRunning(std::uint64_t& revived) = 0;
    virtual StoreStatus cancelJob(const std::string& id) = 0;
    // Deletes done and cancelled jobs last changed before `before`.
    virtual StoreStatus forgetDone(std::chrono::system_clock::time_point before,
                                   std::uint64_t& forgotten) = 0;
    virtual StoreStatus forgetJob(const std::string& id) = 0;
};

}  // namespace kelvane::core
