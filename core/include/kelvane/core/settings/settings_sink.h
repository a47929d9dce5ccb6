#pragma once

#include <string>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"

namespace kelvane::core {

// What the settings controller changes the running telephone through; each program implements it.
// Every operation is given the value now in effect.
class ISettingsSink {
public:
    virtual ~ISettingsSink() = default;

    // The microphone, speakers or ringer changed.
    virtual void applyAudio(const AudioSettings& audio) = 0;
    virtual void applyRingtone(const RingtoneChoice& ringtone) = 0;
    virtual void applyVolumes(const Volumes& volumes) = 0;
    // The codecs, the dial account, the redial timing or call waiting changed.
    virtual void applyCalls(const CallSettings& calls) = 0;
    // An account was added or changed.
    virtual void applyAccount(const AccountConfig& account) = 0;
    virtual void forgetAccount(const std::string& accountId) = 0;
    // An account was removed; given as it was, so what is filed under its user name and domain can go
    // too. By default only its id is forgotten.
    virtual void forgetRemovedAccount(const AccountConfig& account) { forgetAccount(account.id); }
    // A settings group was added or changed, or removed (empty text).
    virtual void applyOwned(const std::string& group, const std::string& text) = 0;
};

}  // namespace kelvane::core
