#include "kelvane/core/runtime/installation.h"

#include <mutex>

#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/telemetry_store.h"

namespace kelvane::core {

std::string installationId() {
    // Two first callers must not each make an identifier of their own.
    static std::mutex lock;
    std::lock_guard guard(lock);
    return TelemetryStore(stateDirectory() / "telemetry.json").instanceId();
}

}  // namespace kelvane::core
