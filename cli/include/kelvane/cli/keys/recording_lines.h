#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::cli {

// The consent plan the "recording" settings give with the posture chosen for the account: the
// configured announcement, or the shipped "recording-notice.wav" when none is configured; the shipped
// notice again as the second notice, tried when the first cannot be played; the shipped
// "recording-tone.wav" as the beep. A shipped sound that is not installed is empty.
core::RecordingController::ConsentPlan consentPlan(const core::RecordingSettings& settings,
                                                   core::ConsentPosture posture);

// Records the call with the "recording" settings in force and the consent of the run's account (the
// section's default for a call on another account); says where it records, or why it cannot.
void startRecording(const core::CallInfo& call, const core::StoredConfiguration& inEffect,
                    const core::AccountConfig& runAccount, core::CallController& calls,
                    core::RecordingController& recordings, std::ostream& out);

// Stops the call's recording and says what it came to: length, bytes, gaps, an early end, the file and
// its stems. Nothing for a call that is not recorded.
void stopRecording(const std::string& callId, core::RecordingController& recordings, std::ostream& out);

// A recording the controller ended by itself (its conversation over, whichever side ended it) is described
// as stopRecording describes one, also when it was cut short, its file unable to take it all.
void reportEndedRecording(const core::RecordingController::Finished& finished,
                          const std::filesystem::path& directory, std::ostream& out);

// "  cannot record into <directory>: <status>"
void sayCannotRecord(const std::filesystem::path& directory, core::EncoderStatus status, std::ostream& out);

}  // namespace kelvane::cli
