/*
 * Decides whether the telephone plugin should run, starts its host, and reports the outcome back
 * on the application's thread.
 */
#include "kelvane/app/startup/telephone_start.h"

#include <algorithm>
#include <optional>
#include <string>

#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

// With no settings object the telephone is wanted; otherwise it is wanted unless the telephone
// plugin's name is among the disabled plugins.
bool telephoneWanted(container::Host& host) {
    const container::Settings* settings = host.settings();
    if (settings == nullptr) return true;
    const auto disabled = settings->disabledPlugins();
    return std::find(disabled.begin(), disabled.end(), "kelvane") == disabled.end();
}

// host->start() runs on the calling thread. Its result reaches telephoneOff, telephoneFailed or
// telephoneStarted only as a queued call on record->application's thread. state and clock travel
// as raw pointers and must outlive that call, while the record itself is destroyed on return.
void startTelephone(std::unique_ptr<StartRecord> record) {
    StartupState* state = record->state;
    StartClock* clock = record->clock;
    if (!record->wanted) {
        QMetaObject::invokeMethod(
            record->application, [state, clock] { telephoneOff(*state, *clock); }, Qt::QueuedConnection);
        return;
    }
    const std::optional<std::string> error = record->host->start();
    QMetaObject::invokeMethod(
        record->application,
        [state, clock, error] {
            if (error)
                telephoneFailed(*state, *clock, *error);
            else
                telephoneStarted(*state, *clock);
        },
        Qt::QueuedConnection);
}

}  // namespace kelvane::ui
