#pragma once

#include <functional>
#include <string_view>

namespace kelvane::container {

// How serious a line the container hands to its creator's log function is.
enum class Severity { error = 0, warning = 1, info = 2, trace = 3 };

// "error", "warning", "info", "trace"; "unknown" for any other value.
std::string_view toString(Severity severity);

// The creator's log function: severity, source ("container", "plugins", "bus") and message. The views are
// valid only during the call. It must accept calls from several threads at once: the bus's trace lines are
// written on whichever thread publishes.
using LogFunction = std::function<void(Severity, std::string_view source, std::string_view message)>;

}  // namespace kelvane::container
