#pragma once

#include <string>
#include <vector>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::plugins::recording {

// How the program hands the recording plugin the "recording" settings and the accounts: offered as
// "recording.consent". Called on the telephone engine thread only.
class IConsentPolicy {
public:
    virtual ~IConsentPolicy() = default;
    // The settings with the spoken notice to play, the tone and the notice shipped with the program.
    virtual void apply(const core::RecordingSettings& settings, std::string notice, std::string tone,
                       std::string shippedNotice) = 0;
    virtual void accountsChanged(std::vector<core::AccountConfig> accounts) = 0;
};

}  // namespace kelvane::plugins::recording
