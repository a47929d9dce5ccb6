/*
 * Starts a detached copy of a program after checking that it is an absolute path to an executable
 * regular file. It releases the single-instance hold first. Each refusal or failed start is logged
 * with its reason.
 */
#include "kelvane/app/window/relaunch.h"

#include <QProcess>

#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

void logFailure(const std::string& why) {
    const core::LogAttribute attributes[] = {{"why", why}};
    core::Logger::instance().log(core::LogLevel::error, "ui", kRelaunchFailed, attributes);
}

}  // namespace

// Returns an empty string when the program passes, otherwise the first failed check. A filesystem
// error while testing the file counts as not a file.
std::string relaunchRefusal(const QString& program) {
    const std::filesystem::path path(program.toStdString());
    if (!path.is_absolute()) return "the program to start is not an absolute path";
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return "the program to start is not a file";
    if (::access(path.c_str(), X_OK) != 0) return "the program to start may not be run";
    return {};
}

bool relaunch(const RelaunchCommand& command, SingleInstance* instance) {
    // An empty program means no relaunch was asked for, so it returns false without logging.
    if (command.program.isEmpty()) return false;
    if (const std::string refusal = relaunchRefusal(command.program); !refusal.empty()) {
        logFailure(refusal);
        return false;
    }
    // The hold is released before starting; if the start then fails, it stays released.
    if (instance != nullptr) instance->release();
    if (!QProcess::startDetached(command.program, command.arguments, QString())) {
        logFailure("it did not start");
        return false;
    }
    return true;
}

}  // namespace kelvane::ui
