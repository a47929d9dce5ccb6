#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "kelvane/core/calls/call_record.h"
#include "kelvane/core/catalogues/store_status.h"

namespace kelvane::core {

// The call history's storage.
class ICallLog {
public:
    virtual ~ICallLog() = default;
    // Appends one record, giving it an id when it has none.
    virtual StoreStatus record(CallRecord& record) = 0;
    // Matching records, newest first; the list is left as it was on failure.
    virtual StoreStatus calls(const CallLogQuery& query, std::vector<CallRecord>& out) = 0;
    virtual StoreStatus removeCall(const std::string& id) = 0;
    virtual StoreStatus clearCalls() = 0;
    // Removes the records that started before the time's whole second.
    virtual StoreStatus removeCallsBefore(std::chrono::system_clock::time_point before, int& removed) = 0;
};

}  // namespace kelvane::core
