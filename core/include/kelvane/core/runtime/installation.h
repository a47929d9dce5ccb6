#pragma once

#include <string>

namespace kelvane::core {

// The installation's identifier: the "instanceId" of "telemetry.json" in the state directory. A file
// without a valid one is started again with a fresh identifier, which is kept there.
std::string installationId();

}  // namespace kelvane::core
