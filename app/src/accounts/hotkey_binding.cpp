/*
 * Keeps the global hotkeys grabbed to match the settings. connect binds once and again on every
 * hotkeysChanged, and pressed hands a fired action back to the settings.
 */
#include "kelvane/app/accounts/hotkey_binding.h"

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

HotkeyBinding::HotkeyBinding(SettingsViewModel& settings, IGlobalHotkeys& hotkeys)
    : settings_(&settings), hotkeys_(hotkeys) {}

void HotkeyBinding::connect() {
    if (settings_ == nullptr) return;
    QObject::connect(settings_.data(), &SettingsViewModel::hotkeysChanged, settings_.data(), [this] { bind(); });
    bind();
}

void HotkeyBinding::bind() {
    // busy_ turns away a call to bind made while bind is still running.
    if (busy_ || settings_ == nullptr) return;
    busy_ = true;
    if (settings_->capturingKeys()) {
        // Released while the person types a new sequence.
        (void)hotkeys_.bind({});
    } else {
        const std::vector<HotkeyGrab> outcomes = hotkeys_.bind(settings_->bindings());
        settings_->showHotkeyRegistration(outcomes, hotkeys_.available());
    }
    busy_ = false;
}

void HotkeyBinding::pressed(core::HotkeyAction action) {
    core::Logger::instance().log(core::LogLevel::debug, "ui", "hotkey pressed: " + std::string(core::toString(action)));
    if (settings_ != nullptr) settings_->fireHotkey(action);
}

}  // namespace kelvane::ui
