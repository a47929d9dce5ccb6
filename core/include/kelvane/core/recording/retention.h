#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kelvane::core {

struct Recording;

// Retention limits of the recordings library. 0 or less in any of the first three sets no limit.
struct RetentionPolicy {
    std::int32_t maxAgeDays = 0;
    std::int32_t maxSizeMegabytes = 0;
    std::int32_t dropStemsAfterDays = 0;
    std::int32_t freeSpaceFloorMegabytes = 500;

    // Lets an owner skip a sweep when new settings leave the policy as it was.
    bool operator==(const RetentionPolicy&) const = default;
};

// What retention would take. Bytes count a recording's file and its live stems.
struct RetentionVerdict {
    std::vector<std::string> audioToDrop;  // oldest first
    std::vector<std::string> stemsToDrop;  // oldest first; their audio stays
    std::uint64_t bytesBefore = 0;
    std::uint64_t bytesAfter = 0;
    bool overLimitPinned = false;  // still over the size limit, and all that is left is pinned
};

// Decides from the records alone; pinned recordings are never taken.
RetentionVerdict sweepRecordings(std::span<const Recording> recordings, const RetentionPolicy& policy,
                                 std::chrono::system_clock::time_point now);

}  // namespace kelvane::core
