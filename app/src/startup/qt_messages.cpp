/*
 * Routes Qt's log messages into the program's logger, keeps the most recent Qt warnings for later
 * display, and chains on to whatever handler was installed before. The known tray-menu complaint
 * is logged at debug level and is never kept as a warning. A fatal message is handed to the crash
 * reporter.
 */
#include "kelvane/app/startup/qt_messages.h"

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "kelvane/core/runtime/crash_handler.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

// Desktops without a global menu say this about every tray menu; it is no fault of ours.
const QString kMenuComplaint = QStringLiteral("No native Menu implementation available");

// Recent warnings behind a mutex, because Qt may call the handler from any thread that logs.
struct Kept {
    std::mutex lock;
    QStringList warnings;
};

Kept& kept() {
    static Kept instance;
    return instance;
}

// The handler that was in place before ours. It stays null when there was none, and the filter
// then stops after its own work.
std::atomic<QtMessageHandler> previousHandler{nullptr};

// Info messages, and any type not listed, map to the info level.
core::LogLevel qtMessagesLevelFor(QtMsgType type) {
    switch (type) {
        case QtDebugMsg:
            return core::LogLevel::debug;
        case QtWarningMsg:
            return core::LogLevel::warning;
        case QtCriticalMsg:
        case QtFatalMsg:
            return core::LogLevel::error;
        default:
            return core::LogLevel::info;
    }
}

}  // namespace

void filterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool menuComplaint = message.contains(kMenuComplaint);
    const auto level = menuComplaint ? core::LogLevel::debug : qtMessagesLevelFor(type);
    core::Logger::instance().log(level, "qt", message.toStdString());

    // Only warnings, critical and fatal messages are kept; the oldest are dropped so the list
    // never holds more than kRecentQtWarnings.
    if (!menuComplaint && (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)) {
        std::lock_guard guard(kept().lock);
        auto& warnings = kept().warnings;
        warnings.append(message);
        while (warnings.size() > kRecentQtWarnings) warnings.removeFirst();
    }
    // A fatal message ends the run with a crash report that names it.
    if (type == QtFatalMsg) core::reportAndEnd(message.toStdString());
    if (const QtMessageHandler previous = previousHandler.load()) previous(type, context, message);
}

// Returns a copy taken under the lock, so callers never touch the shared list.
QStringList recentQtWarnings() {
    std::lock_guard guard(kept().lock);
    return kept().warnings;
}

void installQtMessageFilter() {
    const QtMessageHandler previous = qInstallMessageHandler(filterQtMessages);
    // Installing twice would return the filter itself as "previous"; storing that would make the
    // filter call itself without end.
    if (previous != filterQtMessages) previousHandler.store(previous);
}

}  // namespace kelvane::ui
