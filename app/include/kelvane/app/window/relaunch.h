#pragma once

#include <QString>

#include <string>

#include "kelvane/ui/desktop/phone_shape.h"
#include "kelvane/ui/desktop/single_instance.h"

// Starting a new copy of the program at the end of this one: after a change of layout (the program's own
// file) or an update (the image the update service replaced after its checks). No shell is involved: the
// arguments go over as a list, exactly as given.
namespace kelvane::ui {

inline constexpr char kRelaunchFailed[] =
    "the new version is installed but would not start; it will be there at the next start";

// Why the program text cannot be started: empty when it is an absolute path to a regular, executable file.
std::string relaunchRefusal(const QString& program);

// Nothing for an empty program text. Else, when it may be started, releases the single-instance name (so
// the new copy becomes the one copy) and starts it detached with no working directory of its own. A
// refusal or a start that fails logs kRelaunchFailed at error with the source "ui". True when it started.
bool relaunch(const RelaunchCommand& command, SingleInstance* instance);

}  // namespace kelvane::ui
