#pragma once

#include <QStringList>

#include <optional>
#include <string>

#include "kelvane/core/runtime/logging.h"

// The graphical program's command line. It is read twice: once on the raw arguments before any Qt object
// exists (what ends the program at once, the link to dial, the quit request) and once through the Qt
// application's argument list (what shapes the run).
namespace kelvane::ui {

struct FirstPass {
    enum class Ending { none, version, help };

    Ending ending = Ending::none;  // the first "--version" or "--help" met
    std::string linkToDial;        // the first call link's target; empty when there was none
    bool quit = false;             // "--quit"
};

// argv[1] to argv[argc - 1]; a call link is never taken for an option, comparisons are exact.
FirstPass readFirstPass(int argc, const char* const* argv);

// "kelvane <version>\n".
std::string versionText();
// The version line, an empty line and the options.
std::string helpText();

struct SecondPass {
    bool minimised = false;
    std::optional<core::LogLevel> level;  // the last "--log-level"
    bool refused = false;                 // a "--log-level" without an accepted value
};

// The Qt application's arguments from index 1. The value after "--log-level" is also looked at as an
// argument of its own, which changes nothing: no level is an option.
SecondPass readSecondPass(const QStringList& arguments);

inline constexpr char kLogLevelRefusal[] = "--log-level takes one of: error, warning, info, debug, trace\n";

}  // namespace kelvane::ui
