/*
 * Builds a test telling whether a recording still has a queued or running job, by reading the 32
 * newest jobs that storage holds for it. The storage is held by reference and must outlive the
 * test. With no job store the answer is false, and when the query fails it is true.
 */
#include "kelvane/app/prompter/recording_busy.h"

#include <algorithm>
#include <vector>

#include "kelvane/core/ai/job.h"
#include "kelvane/plugins/storage/storage_access.h"

namespace kelvane::ui {

std::function<bool(const std::string& recordingId)> recordingBusyTest(
    plugins::storage::IStorageAccess& storage) {
    return [&storage](const std::string& recordingId) {
        core::IJobStore* store = storage.jobs();
        if (store == nullptr) return false;
        core::JobQuery query;
        query.recordingId = recordingId;
        query.newestFirst = true;
        query.limit = 32;
        std::vector<core::Job> listed;
        // Stems that cannot be judged are kept for a later sweep.
        if (store->jobs(query, listed) != core::StoreStatus::ok) return true;
        return std::any_of(listed.begin(), listed.end(), [](const core::Job& job) {
            return job.state == core::JobState::queued || job.state == core::JobState::running;
        });
    };
}

}  // namespace kelvane::ui
