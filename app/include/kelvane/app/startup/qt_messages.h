#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Qt's own messages, through the core logger with the source "qt". The last warnings are kept for the
// apology window. Qt reports from any thread, so the kept list has a lock of its own.
namespace kelvane::ui {

// Writes the message through the logger: the menu complaint of desktops without a native menu at debug,
// else debug for debug, warning for warning, error for critical and fatal, info for the rest. Warnings,
// criticals and fatals but that complaint are kept, the last 20. A fatal message ends the process; every
// other one goes on to the handler installed before `installQtMessageFilter`, if any.
void filterQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message);

// A copy of the kept warnings, oldest first.
QStringList recentQtWarnings();

// Installs the filter, remembering the handler it replaces.
void installQtMessageFilter();

inline constexpr int kRecentQtWarnings = 20;

}  // namespace kelvane::ui
