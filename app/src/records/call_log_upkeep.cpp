/*
 * Deletes call-log entries older than a given number of days and tells whether a call record is a
 * missed incoming call; the sweep writes a log line only when calls were actually removed.
 */
#include "kelvane/app/records/call_log_upkeep.h"

#include <string>

#include "kelvane/core/calls/call_history.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

bool sweepCallLog(core::ICallLog& log, int days, std::chrono::system_clock::time_point now) {
    if (days <= 0) return false;
    int removed = 0;
    // Each day counts as 24 hours, so days = 7 puts the cut-off 168 hours before now.
    const auto cutOff = now - std::chrono::hours(24) * days;
    // A store error and a sweep that removed nothing both return false, so true always means calls
    // were deleted.
    if (log.removeCallsBefore(cutOff, removed) != core::StoreStatus::ok || removed <= 0) return false;
    core::Logger::instance().log(core::LogLevel::info, "history",
                                 "the call log kept " + std::to_string(days) + " days: " + std::to_string(removed) +
                                     " older calls removed");
    return true;
}

bool isMissedIncoming(const core::CallRecord& record) {
    return record.direction == core::CallDirection::incoming && core::outcome(record) == core::CallOutcome::missed;
}

}  // namespace kelvane::ui
