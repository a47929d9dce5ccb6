#pragma once

#include <string>

// Which window-system platform the program asks Qt for, decided before the application object exists. In a
// Wayland session a client may not place, raise or alert its own windows, which the notices, the edge bar and
// the side panels need; where XWayland is there, the program asks for xcb, unless the person chose a platform.
namespace kelvane::ui {

struct SessionFacts {
    std::string sessionType;        // XDG_SESSION_TYPE
    bool waylandDisplay = false;    // WAYLAND_DISPLAY set
    bool display = false;           // DISPLAY set: an X server (XWayland) to reach
    std::string platformVariable;   // QT_QPA_PLATFORM
    bool platformArgument = false;  // a "-platform" argument
};

// The facts of this process: its environment and its arguments.
SessionFacts readSession(int argc, const char* const* argv);

// True for a Wayland session with an X server and no platform chosen (an empty QT_QPA_PLATFORM chooses none).
bool asksForXcb(const SessionFacts& session);

// The log's line when xcb was asked for.
inline constexpr char kAskedForXcb[] = "a Wayland session: asking for the xcb platform";

}  // namespace kelvane::ui
