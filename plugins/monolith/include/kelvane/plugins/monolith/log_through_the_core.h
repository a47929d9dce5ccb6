#pragma once

#include "kelvane/container/severity.h"

namespace kelvane::plugins::monolith {

// The log function for the container's loader and host: every line goes to the process-wide core logger
// unchanged, under the source name the container gave it. Severity 0 is an error, 1 a warning, 3 a trace
// line, and 2 or anything unknown an info line. Any thread.
container::LogFunction logThroughTheCore();

}  // namespace kelvane::plugins::monolith
