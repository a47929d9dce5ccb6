#pragma once

#include <chrono>
#include <cstdint>

namespace kelvane::capture {

// The caller's limits for one capture, in milliseconds; 0 or less switches a limit off.
struct Endings {
    std::int64_t ceiling = 28'800'000;  // eight hours
    std::int64_t quietLimit = 600'000;  // ten minutes without a loud block on either side
    // Not read by endingFor: the caller compares each side's time since delivery against it.
    std::int64_t stallLimit = 5'000;
};

enum class Ending : std::int32_t { goOn = 0, reachedCeiling = 1, tooQuiet = 2 };

// Quiet is tested first: a capture both too long and too quiet ends as too quiet.
Ending endingFor(const Endings& endings, std::chrono::milliseconds elapsed, std::chrono::milliseconds quiet);

}  // namespace kelvane::capture
