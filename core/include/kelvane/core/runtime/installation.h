#pragma once

#include <string>

namespace kelvane::core {

// The installation's identifier: the instance identifier of a TelemetryStore on "telemetry.json" in the
// state directory (the file is made, repaired or normalised as a side effect).
std::string installationId();

}  // namespace kelvane::core
