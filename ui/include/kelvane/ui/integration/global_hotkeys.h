#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/settings_groups.h"

// Hotkeys taken from the whole desktop, so that they work while another program has the focus. Only an X11
// session can give them: under Wayland (XWayland included, which sees keys only while its own windows have
// the focus) and off X11 `available` is false and nothing is taken. GUI thread only.
namespace kelvane::ui {

// One global hotkey's outcome, numbered as the settings show it.
struct HotkeyGrab {
    core::HotkeyAction action = core::HotkeyAction::answer;
    std::int32_t grab = 0;  // 0 taken, 1 unsupported here, 2 another program holds it, 3 no such key or refused
};

class IGlobalHotkeys {
public:
    // Releases every hotkey taken.
    virtual ~IGlobalHotkeys() = default;
    // Releases all, then takes every global hotkey with a sequence: one outcome for each, in list order.
    virtual std::vector<HotkeyGrab> bind(const std::vector<core::Hotkey>& hotkeys) = 0;
    // Whether this desktop can give global hotkeys at all.
    virtual bool available() const = 0;
};

using HotkeyPressed = std::function<void(core::HotkeyAction)>;

// The X11 hotkeys on the xcb platform outside a Wayland session (XDG_SESSION_TYPE "wayland" or WAYLAND_DISPLAY
// set), else one that takes nothing. The Qt application must exist; `pressed` (may be empty) runs on the GUI
// thread once per press of a taken hotkey.
std::unique_ptr<IGlobalHotkeys> makeGlobalHotkeys(HotkeyPressed pressed, const core::EnvironmentLookup& environment);
// The same in the process environment.
std::unique_ptr<IGlobalHotkeys> makeGlobalHotkeys(HotkeyPressed pressed);

}  // namespace kelvane::ui
