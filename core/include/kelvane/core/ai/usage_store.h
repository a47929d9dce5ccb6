#pragma once

#include <chrono>
#include <string>

#include "kelvane/core/ai/usage.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

// The usage ledger. Times compare in whole seconds; on failure the caller's totals stay as they were.
class IUsageStore {
public:
    virtual ~IUsageStore() = default;
    // Inserts the entry, giving an empty id a UUID and an unset time the clock's (written back).
    virtual StoreStatus recordUsage(UsageEntry& entry) = 0;
    // The entries at or after `since`.
    virtual StoreStatus usageSince(std::chrono::system_clock::time_point since, UsageTotals& totals) = 0;
    virtual StoreStatus usageFor(const std::string& recordingId, UsageTotals& totals) = 0;
    virtual StoreStatus forgetUsageBefore(std::chrono::system_clock::time_point before) = 0;
};

}  // namespace kelvane::core
