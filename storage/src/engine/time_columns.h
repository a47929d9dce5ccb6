/*
 * Converts between system_clock time points and the whole seconds since 1970 that storage binds
 * into and reads from its time columns.
 */
#pragma once

#include <chrono>
#include <cstdint>

namespace kelvane::storage {

// Whole seconds since 1970, truncated toward zero.
inline std::int64_t wholeSeconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// Zero yields the epoch, which recording code reads as unset.
inline std::chrono::system_clock::time_point fromSeconds(std::int64_t seconds) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(seconds)));
}

}  // namespace kelvane::storage
