#pragma once

#include <string>

#include "kelvane/core/catalogues/store_status.h"
#include "kelvane/core/recording/recording_controller.h"

namespace kelvane::cli {

// The lines a run prints to standard error when the store did not take a row: what was lost, its id,
// the store's answer and, when there is one, its own words in parentheses. No line feed.

// "history row <row> of call <call> was not written: <status> (<error>)"
std::string historyNotWrittenLine(const std::string& callId, const std::string& rowId, core::StoreStatus status,
                                  const std::string& error);
// "recording row <id> was not written[ at its start]: …", or "access log entry of recording <id> …"
std::string recordingNotWrittenLine(core::RecordingController::RowWrite write, const std::string& recordingId,
                                    core::StoreStatus status, const std::string& error);

}  // namespace kelvane::cli
