#pragma once

#include <ostream>
#include <string>

#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"

namespace kelvane::cli {

// Records the call with the "recording" settings in force and the consent of the run's account (the
// section's default for a call on another account); says where it records, or why it cannot.
void startRecording(const core::CallInfo& call, const core::StoredConfiguration& inEffect,
                    const core::AccountConfig& runAccount, core::CallController& calls,
                    core::RecordingController& recordings, std::ostream& out);

// Stops the call's recording and says what it came to: length, bytes, gaps, an early end, the file and
// its stems. Nothing for a call that is not recorded.
void stopRecording(const std::string& callId, core::RecordingController& recordings, std::ostream& out);

}  // namespace kelvane::cli
