/*
 * Compares the configuration in effect with a wanted one and lists each differing area as a
 * SettingChange. Each change carries a schedule for when it may be applied, the account id or
 * owned-group name it concerns, and the ids of any calls it must wait for. Areas are checked in a
 * fixed order: audio fields, call settings, account order, owned groups by name, then accounts by
 * id. Live calls affect only two cases: codec changes wait for the next call while any call is up,
 * and a removed account waits until its calls end.
 */
#include "kelvane/core/settings/setting_changes.h"

#include <algorithm>
#include <array>
#include <set>

#include "kelvane/core/settings/configuration_edits.h"
#include "model_text.h"

namespace kelvane::core {

namespace {
constexpr std::array<std::string_view, 12> kAreas{"microphone",   "speakers",      "ringer",       "ringtone",
                                                  "volumes",      "codecs",        "dial-account", "redial",
                                                  "call-waiting", "account-order", "account",      "owned"};
constexpr std::array<std::string_view, 4> kSchedules{"now", "next-call", "when-calls-end", "next-start"};

// Keeps the configuration's own order, which the account-order test relies on to notice a
// reshuffle.
std::vector<std::string> accountIds(const StoredConfiguration& config) {
    std::vector<std::string> ids;
    ids.reserve(config.accounts.size());
    for (const AccountConfig& account : config.accounts) ids.push_back(account.id);
    return ids;
}

// Takes its argument by value, so callers can compare two id lists as multisets without disturbing
// the originals.
std::vector<std::string> sorted(std::vector<std::string> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The ids of the calls up on an account, ascending.
std::vector<std::string> callsUpOn(std::string_view accountId, std::span<const CallInfo> calls) {
    // The result is sorted, so the same calls always give the same waitingFor list; the controller
    // compares pending lists with != and would otherwise report changes that did not happen.
    std::vector<std::string> ids;
    for (const CallInfo& call : calls)
        if (onTheLine(call) && call.accountId == accountId) ids.push_back(call.id);
    return sorted(std::move(ids));
}

}  // namespace

std::string_view toString(SettingArea area) {
    return model_text::textOf(kAreas, area, "unknown");
}

std::string_view toString(ApplySchedule schedule) {
    return model_text::textOf(kSchedules, schedule, "unknown");
}

// Returns an empty vector when every compared field matches. Owned groups and accounts come out in
// ascending name and id order because they are walked through std::set.
std::vector<SettingChange> settingChanges(const StoredConfiguration& inEffect,
                                          const StoredConfiguration& wanted,
                                          std::span<const CallInfo> calls) {
    std::vector<SettingChange> changes;
    // By default a change applies now and names no account and no calls.
    auto note = [&](SettingArea area, ApplySchedule schedule = ApplySchedule::now, std::string account = {},
                    std::vector<std::string> waitingFor = {}) {
        changes.push_back({area, schedule, std::move(account), std::move(waitingFor)});
    };

    const AudioSettings& audioBefore = inEffect.settings.audio;
    const AudioSettings& audioAfter = wanted.settings.audio;
    if (audioBefore.microphone != audioAfter.microphone) note(SettingArea::microphone);
    if (audioBefore.speakers != audioAfter.speakers) note(SettingArea::speakers);
    if (audioBefore.ringer != audioAfter.ringer) note(SettingArea::ringer);
    if (audioBefore.ringtone != audioAfter.ringtone) note(SettingArea::ringtone);
    if (audioBefore.volumes != audioAfter.volumes) note(SettingArea::volumes);

    const CallSettings& callsBefore = inEffect.settings.calls;
    const CallSettings& callsAfter = wanted.settings.calls;
    // A running call keeps the codecs it negotiated.
    if (callsBefore.codecs != callsAfter.codecs)
        note(SettingArea::codecs, aCallIsUp(calls) ? ApplySchedule::nextCall : ApplySchedule::now);
    // Both redial values form one area, so a difference in either one makes the controller copy
    // both.
    if (callsBefore.redialIntervalSeconds != callsAfter.redialIntervalSeconds ||
        callsBefore.redialGiveUpMinutes != callsAfter.redialGiveUpMinutes)
        note(SettingArea::redial);
    if (callsBefore.callWaiting != callsAfter.callWaiting) note(SettingArea::callWaiting);
    if (callsBefore.dialAccount != callsAfter.dialAccount) note(SettingArea::dialAccount);

    const std::vector<std::string> idsBefore = accountIds(inEffect);
    const std::vector<std::string> idsAfter = accountIds(wanted);
    // An order change is noted only when the same ids appear in a different sequence. For example,
    // [a,b] against [b,a] notes one. [a,b] against [b] notes none, because the per-account change
    // for a covers it.
    if (idsBefore != idsAfter && sorted(idsBefore) == sorted(idsAfter)) note(SettingArea::accountOrder);

    // The union of both sides' names makes added and removed groups show up as well as edited
    // ones; the group name travels in the change's account slot.
    std::set<std::string> groups;
    for (const auto& [name, group] : inEffect.owned) groups.insert(name);
    for (const auto& [name, group] : wanted.owned) groups.insert(name);
    for (const std::string& name : groups) {
        auto before = inEffect.owned.find(name);
        auto after = wanted.owned.find(name);
        bool onBoth = before != inEffect.owned.end() && after != wanted.owned.end();
        // The onBoth test runs first, so a group present on only one side is noted without
        // dereferencing an end iterator.
        if (!onBoth || before->second != after->second) note(SettingArea::owned, ApplySchedule::now, name);
    }

    // Every id from either side, visited once in ascending order.
    std::set<std::string> ids(idsBefore.begin(), idsBefore.end());
    ids.insert(idsAfter.begin(), idsAfter.end());
    for (const std::string& id : ids) {
        const AccountConfig* before = find(inEffect, id);
        const AccountConfig* after = find(wanted, id);
        if (before && after) {
            if (!(*before == *after)) note(SettingArea::account, ApplySchedule::now, id);
        } else if (after) {
            // An account that exists only in the wanted configuration is added at once.
            note(SettingArea::account, ApplySchedule::now, id);
        } else {
            // A line goes away only once nobody is talking on it.
            std::vector<std::string> waitingFor = callsUpOn(id, calls);
            // For example, with calls c2 and c1 up on account x, removing x gives whenCallsEnd
            // with waitingFor [c1,c2]. With no calls on x, the removal applies now.
            ApplySchedule schedule = waitingFor.empty() ? ApplySchedule::now : ApplySchedule::whenCallsEnd;
            note(SettingArea::account, schedule, id, std::move(waitingFor));
        }
    }
    return changes;
}

}  // namespace kelvane::core
