#pragma once

#include <QRect>
#include <QWindow>

// What the desktop does to a window under X11, through libxcb on Qt's own connection. Each function does
// nothing when the program does not run on the xcb platform or the window has no native window yet.
namespace kelvane::ui::x11 {

// The program runs on the xcb platform and Qt's connection is there.
bool available();

// Adds or removes _NET_WM_STATE_SKIP_TASKBAR: the property itself while the window is not mapped, the
// EWMH request to the root window once it is.
void setSkipTaskbar(QWindow& window, bool skip);

// Types the window as a dock and reserves the strip `bar` (device pixels, root-window coordinates) along
// the top or bottom of the screen with _NET_WM_STRUT_PARTIAL. False without a connection.
bool reserveStrip(QWindow& window, const QRect& bar, bool bottom);

// Deletes the window's _NET_WM_STRUT_PARTIAL.
void freeStrip(QWindow& window);

// Asks the window manager to activate the window (_NET_ACTIVE_WINDOW to the root window).
void askToActivate(QWindow& window);

}  // namespace kelvane::ui::x11
