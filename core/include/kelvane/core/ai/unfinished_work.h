#pragma once

#include <string>

namespace kelvane::core {

class IJobStore;

// Whether the job store holds a queued or running job of the recording: the pipeline's test before it
// moves a chain on. True when the store cannot be read, so the chain waits rather than queueing beside
// work it cannot see.
bool hasUnfinishedWork(IJobStore& jobs, const std::string& recordingId);

}  // namespace kelvane::core
