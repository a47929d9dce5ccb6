#pragma once

#include <functional>
#include <string>

#include "kelvane/app/settings/shell_settings_sink.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::ui {

// Where the applied groups go. The sink calls its listeners on the engine thread; "GUI" members run on the
// GUI thread through `toGui`, the others where noted. Any member may be empty.
struct SettingsListenerTargets {
    using Job = std::function<void()>;
    std::function<void(Job)> toGui;     // a queued hand-over; nothing waits for it
    std::function<void(Job)> toEngine;  // the engine host's post

    // Buttons: the dial account of the applied configuration (engine thread), the engine host's buttons
    // (engine thread), the buttons view model (GUI).
    std::function<std::string()> dialAccount;
    std::function<void(const core::ButtonSettings&, const std::string& account)> setButtons;
    std::function<void(const core::ButtonSettings&)> showButtons;
    // The local API. Moving the server waits for the requests it serves, one of which may be the very
    // request that changed the port and waits on the engine thread: so it moves on the GUI thread.
    std::function<void(const core::ApiSettings&)> applyApi;
    std::function<void(const core::ApiSettings&)> showApi;
    // Updates (GUI): the settings window, then the update view model's automatic check.
    std::function<void(const core::UpdateSettings&)> showUpdates;
    std::function<void(bool automatic)> autoCheck;
    // Recording: applied on the applying thread, shown on the GUI thread.
    std::function<void(const core::RecordingSettings&)> recordingApplied;
    std::function<void(const core::RecordingSettings&)> showRecording;
    // Webhooks: the notifier's copy is replaced by a job on the engine thread; the integration plugin's
    // at once.
    std::function<void(const core::WebhookSettings&)> notifierSettings;
    std::function<void(const core::WebhookSettings&)> applyWebhooks;
    std::function<void(const core::WebhookSettings&)> showWebhooks;
    // Diagnostics: the stack's log level at once, the window on the GUI thread.
    std::function<void(core::LogLevel)> stackLogLevel;
    std::function<void(const core::DiagnosticsSettings&)> showDiagnostics;
};

// Sets the sink's buttons, api, updates, recording, webhooks and diagnostics listeners.
void installSettingsListeners(ShellSettingsSink& sink, SettingsListenerTargets targets);

}  // namespace kelvane::ui
