#pragma once

#include <string>

#include "kelvane/core/recording/consent.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/settings_enums.h"
#include "kelvane/core/settings/settings_groups.h"

// Rules several components share over the settings.
namespace kelvane::core {

// The account's own posture when its text names one (confirm included), else the recording default.
ConsentPosture consentFor(const RecordingSettings& recording, const AccountConfig& account);

// The recording policy, with theseAccounts resolved to always or never for this account.
RecordingPolicy recordingPolicyFor(const RecordingSettings& recording, const std::string& accountId);

// A volume percentage as a linear gain, 0.0 to 1.0; the percentage is clamped to 0 to 100.
float volumeGain(int percent);

}  // namespace kelvane::core
