#pragma once

#include <chrono>

#include "kelvane/core/calls/call_log.h"
#include "kelvane/core/calls/call_record.h"

namespace kelvane::ui {

// The storage job of the history sweep: keeps the call log to its last `days` days before `now`. True
// when records were removed, so the history must be read again; the removal is logged at info. Keeping
// 0 days or less keeps everything and asks nothing of the log; a failed removal is not logged.
bool sweepCallLog(core::ICallLog& log, int days, std::chrono::system_clock::time_point now);

// Whether a written record is an incoming call that was missed, which the history marks as unseen.
bool isMissedIncoming(const core::CallRecord& record);

}  // namespace kelvane::ui
