/*
 * Logs a warning when the last run crashed, saying whether it left a report and a crash dump.
 */
#include "kelvane/app/window/previous_run.h"

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

// For example, an empty report path with a dump present gives the "left nothing behind" sentence
// followed by ", with a crash dump beside it".
std::string previousRunLine(const core::CrashReport& report) {
    std::string line = "the previous run ended unexpectedly";
    if (!report.report.empty())
        line += "; what it left is in " + report.report.string();
    else
        line += " and left nothing behind, which is what a power cut or a killed process looks like";
    if (!report.dump.empty()) line += ", with a crash dump beside it";
    return line;
}

void reportPreviousRun() {
    if (const auto report = core::lastRunCrashed())
        core::Logger::instance().log(core::LogLevel::warning, "ui", previousRunLine(*report));
}

}  // namespace kelvane::ui
