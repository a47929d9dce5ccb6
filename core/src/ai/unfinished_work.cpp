#include "kelvane/core/ai/unfinished_work.h"

#include <vector>

#include "kelvane/core/ai/job.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {

// Reports whether the recording has any queued or running job, asking the store for at most one
// job in each state.
bool hasUnfinishedWork(IJobStore& jobs, const std::string& recordingId) {
    for (const JobState state : {JobState::queued, JobState::running}) {
        JobQuery query;
        query.state = state;
        query.recordingId = recordingId;
        query.limit = 1;
        std::vector<Job> found;
        // When the store cannot be read, this logs a warning and reports unfinished work, so
        // callers wait instead of going on with the queue in an unknown state. A failure on the
        // queued check skips the running check.
        if (const auto status = jobs.jobs(query, found); status != StoreStatus::ok) {
            const LogAttribute attributes[] = {{"recording", recordingId}, {"status", toString(status)}};
            Logger::instance().log(LogLevel::warning, "pipeline",
                                   "the job queue could not be read; the chain waits", attributes);
            return true;
        }
        if (!found.empty()) return true;
    }
    return false;
}

}  // namespace kelvane::core
