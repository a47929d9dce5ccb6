/*
 * Chooses the global hotkey backend. The X11 backend is used when Qt runs on xcb and the session
 * is not Wayland. Otherwise NoGlobalHotkeys is used: it grabs nothing and reports each global
 * hotkey that has a sequence as an outcome paired with 1. The one-argument overload reads the
 * process environment.
 */
#include "kelvane/ui/integration/global_hotkeys.h"

#include <QGuiApplication>

#include <utility>

#include "integration/x11_hotkeys.h"

namespace kelvane::ui {

namespace {

// Where the desktop gives no global hotkeys: the person keeps the in-window ones and is told.
class NoGlobalHotkeys final : public IGlobalHotkeys {
public:
    std::vector<HotkeyGrab> bind(const std::vector<core::Hotkey>& hotkeys) override {
        std::vector<HotkeyGrab> outcomes;
        for (const auto& hotkey : hotkeys)
            if (hotkey.global && !hotkey.sequence.empty()) outcomes.push_back({hotkey.action, 1});
        return outcomes;
    }
    bool available() const override { return false; }
};

bool waylandSession(const core::EnvironmentLookup& environment) {
    // Either marker is enough: XDG_SESSION_TYPE set to wayland, or any non-empty WAYLAND_DISPLAY.
    // An xcb client inside a Wayland session therefore gets no grabs.
    return environment("XDG_SESSION_TYPE").value_or(std::string()) == "wayland" ||
           !environment("WAYLAND_DISPLAY").value_or(std::string()).empty();
}

}  // namespace

std::unique_ptr<IGlobalHotkeys> makeGlobalHotkeys(HotkeyPressed pressed, const core::EnvironmentLookup& environment) {
    if (qGuiApp != nullptr && QGuiApplication::platformName() == QLatin1String("xcb") && !waylandSession(environment))
        if (auto hotkeys = x11::makeHotkeys(std::move(pressed))) return hotkeys;
    return std::make_unique<NoGlobalHotkeys>();
}

std::unique_ptr<IGlobalHotkeys> makeGlobalHotkeys(HotkeyPressed pressed) {
    return makeGlobalHotkeys(std::move(pressed), core::processEnvironment());
}

}  // namespace kelvane::ui
