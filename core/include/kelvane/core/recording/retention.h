#pragma once

#include <cstdint>

namespace kelvane::core {

// Retention limits of the recordings library. 0 or less in any of the first three sets no limit.
struct RetentionPolicy {
    std::int32_t maxAgeDays = 0;
    std::int32_t maxSizeMegabytes = 0;
    std::int32_t dropStemsAfterDays = 0;
    std::int32_t freeSpaceFloorMegabytes = 500;

    // Lets an owner skip a sweep when new settings leave the policy as it was.
    bool operator==(const RetentionPolicy&) const = default;
};

}  // namespace kelvane::core
