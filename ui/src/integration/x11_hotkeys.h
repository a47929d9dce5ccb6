#pragma once

#include <memory>

#include "kelvane/ui/integration/global_hotkeys.h"

namespace kelvane::ui::x11 {

// Hotkeys grabbed on the root window through Qt's own xcb connection, their presses read by a native event
// filter on the application. Nothing when Qt's connection is not there.
std::unique_ptr<IGlobalHotkeys> makeHotkeys(HotkeyPressed pressed);

}  // namespace kelvane::ui::x11
