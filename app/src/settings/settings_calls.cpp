// The calls page of the settings view model: redial timing, how long the history is kept, call waiting.
#include <algorithm>

#include "kelvane/app/settings/settings_view_model.h"

namespace kelvane::ui {

// Takes a pointer to member and applies it to calls_. An unchanged value neither emits nor asks.
// calls_ is updated first, so askForCalls sends the new value.
template <typename Value>
void SettingsViewModel::editCalls(Value core::CallSettings::*field, Value value) {
    if (calls_.*field == value) return;
    calls_.*field = value;
    Q_EMIT redialSettingsChanged();
    askForCalls();
}

// The four values are copied into the closure, so the runner works on a snapshot even if calls_
// changes meanwhile.
void SettingsViewModel::askForCalls() {
    if (!runner_ || !callsRequester_) return;
    runner_([requester = callsRequester_, interval = calls_.redialIntervalSeconds,
             giveUp = calls_.redialGiveUpMinutes, days = calls_.historyDays,
             waiting = calls_.callWaiting] { requester(interval, giveUp, days, waiting); });
}

void SettingsViewModel::chooseRedialInterval(int seconds) {
    editCalls(&core::CallSettings::redialIntervalSeconds,
              std::clamp(seconds, minRedialIntervalSeconds(), maxRedialIntervalSeconds()));
}

void SettingsViewModel::chooseRedialGiveUp(int minutes) {
    editCalls(&core::CallSettings::redialGiveUpMinutes,
              std::clamp(minutes, minRedialGiveUpMinutes(), maxRedialGiveUpMinutes()));
}

// Days are clamped to the range 0 through historyDaysLimit().
void SettingsViewModel::chooseHistoryDays(int days) {
    editCalls(&core::CallSettings::historyDays, std::clamp(days, 0, historyDaysLimit()));
}

// Any value other than Busy maps to allowed.
void SettingsViewModel::chooseCallWaiting(CallWaiting waiting) {
    editCalls(&core::CallSettings::callWaiting,
              waiting == CallWaiting::Busy ? core::CallWaiting::busy : core::CallWaiting::allowed);
}

// Incoming values are clamped with the same limits as edits, so a stored value out of range is
// shown within bounds. Nothing is asked back.
void SettingsViewModel::showCalls(int intervalSeconds, int giveUpMinutes, int historyDays,
                                  core::CallWaiting callWaiting) {
    intervalSeconds = std::clamp(intervalSeconds, minRedialIntervalSeconds(), maxRedialIntervalSeconds());
    giveUpMinutes = std::clamp(giveUpMinutes, minRedialGiveUpMinutes(), maxRedialGiveUpMinutes());
    historyDays = std::clamp(historyDays, 0, historyDaysLimit());
    if (intervalSeconds == calls_.redialIntervalSeconds && giveUpMinutes == calls_.redialGiveUpMinutes &&
        historyDays == calls_.historyDays && callWaiting == calls_.callWaiting)
        return;
    calls_.redialIntervalSeconds = intervalSeconds;
    calls_.redialGiveUpMinutes = giveUpMinutes;
    calls_.historyDays = historyDays;
    calls_.callWaiting = callWaiting;
    Q_EMIT redialSettingsChanged();
}

}  // namespace kelvane::ui
