#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/settings/config_model.h"

namespace kelvane::core {

// What differs between two configurations.
enum class SettingArea : std::int32_t {
    microphone = 0,
    speakers = 1,
    ringer = 2,
    ringtone = 3,
    volumes = 4,
    codecs = 5,
    dialAccount = 6,
    redial = 7,
    callWaiting = 8,
    accountOrder = 9,  // the same accounts in another order
    account = 10,      // one account added, changed or removed
    owned = 11,        // one settings group added, changed or removed
};

// When a change may take effect.
enum class ApplySchedule : std::int32_t { now = 0, nextCall = 1, whenCallsEnd = 2, nextStart = 3 };

// "microphone", ..., "dial-account", "call-waiting", "account-order", "owned"; "unknown" outside the list.
std::string_view toString(SettingArea area);
// "now", "next-call", "when-calls-end", "next-start"; "unknown" outside the list.
std::string_view toString(ApplySchedule schedule);

// One difference the running phone has to act on.
struct SettingChange {
    SettingArea area = SettingArea::microphone;
    ApplySchedule schedule = ApplySchedule::now;
    // The account id for account changes, the group name for owned ones, otherwise empty.
    std::string account;
    // For a removal waiting for calls to end: the ids of those calls, ascending.
    std::vector<std::string> calls;

    bool operator==(const SettingChange&) const = default;
};

// The differences from `inEffect` to `wanted`, judged against the calls that are up: audio devices,
// ringtone, volumes, codecs, redial, call waiting, dial account, account order, settings groups by name,
// then accounts by id. Schema version, next account number and history days never count.
std::vector<SettingChange> settingChanges(const StoredConfiguration& inEffect,
                                          const StoredConfiguration& wanted, std::span<const CallInfo> calls);

}  // namespace kelvane::core
