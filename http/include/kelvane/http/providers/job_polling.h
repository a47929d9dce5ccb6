#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::http {

// How a poll wait is spent: called once per wait with the whole wait.
using PollWait = std::function<void(std::chrono::milliseconds)>;

// How long a service's job may be waited for: the endpoint's time-out in milliseconds, held at the 64-bit
// range's end; a negative time-out counts as 0.
std::chrono::milliseconds jobDeadline(std::int64_t timeoutSeconds);

// Sleeps `wait` in slices of at most 100 ms, asking `cancelled` (which may be empty) before each; true as
// soon as it says true, without sleeping out the rest. A cancel during a long poll wait then ends the call
// within one slice.
bool sleepUnlessCancelled(std::chrono::milliseconds wait, const core::CancelPredicate& cancelled);

// An identifier a service answered, as one path segment: A-Z, a-z, 0-9, "-", ".", "_" and "~" stay, every
// other byte becomes "%" and two upper-case hex digits, so an id cannot climb the path or start a query.
std::string percentEncoded(std::string_view text);

}  // namespace kelvane::http
