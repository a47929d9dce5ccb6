/*
 * Reads the session environment and the command line to decide whether to ask Qt for xcb. The
 * answer is yes only under Wayland with an X display also present, when neither QT_QPA_PLATFORM
 * nor a -platform argument already chooses a platform.
 */
#include "kelvane/app/startup/platform_choice.h"

#include <cstdlib>
#include <string_view>

namespace kelvane::ui {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both give an empty string, so an empty QT_QPA_PLATFORM
    // counts as not chosen.
    return value != nullptr ? std::string(value) : std::string();
}

bool isSet(const char* name) { return std::getenv(name) != nullptr; }

}  // namespace

SessionFacts readSession(int argc, const char* const* argv) {
    SessionFacts facts;
    facts.sessionType = variable("XDG_SESSION_TYPE");
    facts.waylandDisplay = isSet("WAYLAND_DISPLAY");
    facts.display = isSet("DISPLAY");
    facts.platformVariable = variable("QT_QPA_PLATFORM");
    // The loop starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view word(argv[i]);
        // Qt reads "-platform <name>" and "-platform=<name>", with one dash or two.
        if (word == "-platform" || word == "--platform" || word.rfind("-platform=", 0) == 0 ||
            word.rfind("--platform=", 0) == 0)
            facts.platformArgument = true;
    }
    return facts;
}

bool asksForXcb(const SessionFacts& session) {
    // For example, XDG_SESSION_TYPE "x11" with WAYLAND_DISPLAY set still counts as Wayland.
    const bool wayland = session.sessionType == "wayland" || session.waylandDisplay;
    const bool chosen = !session.platformVariable.empty() || session.platformArgument;
    return wayland && session.display && !chosen;
}

}  // namespace kelvane::ui
