#pragma once

#include <string>

#include "kelvane/core/runtime/crash_handler.h"

// What the start says about a run before it that did not end cleanly.
namespace kelvane::ui {

// "the previous run ended unexpectedly", then where its report is or that it left nothing, then the dump.
std::string previousRunLine(const core::CrashReport& report);

// Logs the line at warning with the source "ui" when the previous run crashed; nothing otherwise.
void reportPreviousRun();

}  // namespace kelvane::ui
