#pragma once

#include <QPointer>

#include <memory>

#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/ui/integration/global_hotkeys.h"

namespace kelvane::ui {

class SettingsViewModel;

// Keeps the desktop-wide hotkeys in step with the settings window's list: bound once at start and again at
// every change; while the window captures a new key sequence nothing is held, so no hotkey swallows the keys
// being typed. A press is logged and handed to the window. GUI thread only.
class HotkeyBinding {
public:
    // Both borrowed; the hotkeys object is the one made with `pressed` below as its callback.
    HotkeyBinding(SettingsViewModel& settings, IGlobalHotkeys& hotkeys);
    HotkeyBinding(const HotkeyBinding&) = delete;
    HotkeyBinding& operator=(const HotkeyBinding&) = delete;

    // Binds now and after every `hotkeysChanged` of the settings view model.
    void connect();
    // One binding; a change raised while a binding runs (its outcomes being shown) returns at once.
    void bind();
    // The hotkeys object's press callback.
    void pressed(core::HotkeyAction action);

private:
    QPointer<SettingsViewModel> settings_;
    IGlobalHotkeys& hotkeys_;
    bool busy_ = false;
};

}  // namespace kelvane::ui
