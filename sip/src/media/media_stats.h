#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "kelvane/core/calls/call_backend.h"

namespace kelvane::sip {

// Jitter and round trip as the stack gives them, in seconds, as whole microseconds; a negative or
// unreadable figure is 0.
std::int32_t microsecondsOf(float seconds);

// The latest media reading of every call with a readable audio stream. Written on the engine loop,
// read from any thread; the lock is held only for a copy or a swap. The maxima of a reading are the
// running maxima of the call's readings.
class MediaStatsTable {
public:
    std::optional<core::CallMediaStats> get(const std::string& callId) const;
    // No reading erases the call's entry.
    void store(const std::string& callId, std::optional<core::CallMediaStats> reading);
    // Replaces the whole table: calls without a reading disappear.
    void replace(std::map<std::string, core::CallMediaStats> readings);
    void erase(const std::string& callId);
    void clear();

private:
    static void carryMaxima(const core::CallMediaStats& previous, core::CallMediaStats& reading);

    mutable std::mutex lock_;
    std::map<std::string, core::CallMediaStats> stats_;
};

}  // namespace kelvane::sip
