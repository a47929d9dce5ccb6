#pragma once

#include <functional>
#include <string>

namespace kelvane::plugins::storage {
class IStorageAccess;
}

namespace kelvane::ui {

// The recordings library's stem hold: true while one of the recording's 32 newest jobs is queued or
// running, and when the job store cannot say; false without a job store. Called on the thread where the
// library sweeps; reads the job store through the storage service, which must outlive the library.
std::function<bool(const std::string& recordingId)> recordingBusyTest(
    plugins::storage::IStorageAccess& storage);

}  // namespace kelvane::ui
