#include "kelvane/app/settings/settings_listeners.h"

#include <memory>

namespace kelvane::ui {

namespace {

// Runs `work` with a copy of the value through `hand`, or at once without one; nothing when it is empty.
template <typename T>
void settingsListenersHandOver(const std::function<void(std::function<void()>)>& hand, const std::function<void(const T&)>& work,
              const T& value) {
    if (!work) return;
    if (hand)
        hand([work, value] { work(value); });
    else
        work(value);
}

}  // namespace

void installSettingsListeners(ShellSettingsSink& sink, SettingsListenerTargets targets) {
    auto t = std::make_shared<const SettingsListenerTargets>(std::move(targets));

    sink.setButtonsListener([t](core::ButtonSettings buttons) {
        const std::string account = t->dialAccount ? t->dialAccount() : std::string();
        if (t->setButtons) t->setButtons(buttons, account);
        settingsListenersHandOver(t->toGui, t->showButtons, buttons);
    });
    sink.setApiListener([t](core::ApiSettings api) {
        settingsListenersHandOver(t->toGui, t->applyApi, api);
        settingsListenersHandOver(t->toGui, t->showApi, api);
    });
    sink.setUpdatesListener([t](core::UpdateSettings updates) {
        settingsListenersHandOver(t->toGui, t->showUpdates, updates);
        if (t->autoCheck) settingsListenersHandOver<bool>(t->toGui, [t](const bool& on) { t->autoCheck(on); }, updates.automatic);
    });
    sink.setRecordingListener([t](core::RecordingSettings recording) {
        if (t->recordingApplied) t->recordingApplied(recording);
        settingsListenersHandOver(t->toGui, t->showRecording, recording);
    });
    sink.setWebhooksListener([t](core::WebhookSettings webhooks) {
        settingsListenersHandOver(t->toEngine, t->notifierSettings, webhooks);
        if (t->applyWebhooks) t->applyWebhooks(webhooks);
        settingsListenersHandOver(t->toGui, t->showWebhooks, webhooks);
    });
    sink.setDiagnosticsListener([t](core::DiagnosticsSettings diagnostics) {
        if (t->stackLogLevel) t->stackLogLevel(diagnostics.level);
        settingsListenersHandOver(t->toGui, t->showDiagnostics, diagnostics);
    });
}

}  // namespace kelvane::ui
