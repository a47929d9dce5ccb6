// The diagnostics page of the settings view model: the log level and the system log, where the log, the
// configuration and the database live and how large they are, and the log's own actions. The clipboard
// and the readable path serve every window.
#include <QClipboard>
#include <QGuiApplication>

#include <filesystem>
#include <system_error>

#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::ui {

namespace {

// 0 for an empty path and for anything that is not a regular file whose size can be read.
qlonglong bytesOf(const QString& path) {
    if (path.isEmpty()) return 0;
    const auto file = core::fromUtf8(path.toStdString());
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return 0;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<qlonglong>(size);
}

}  // namespace

SettingsViewModel::Verbosity SettingsViewModel::normalised(core::LogLevel level) {
    const int value = static_cast<int>(level);
    return value >= 0 && value <= 4 ? static_cast<Verbosity>(value) : Verbosity::Info;
}

QString SettingsViewModel::systemLogCommand() { return QStringLiteral("journalctl -t %1 -f").arg("kelvane"); }

bool SettingsViewModel::systemLogAvailable() { return core::SystemLogSink::available(); }

qlonglong SettingsViewModel::configBytes() const { return bytesOf(configPath_); }

qlonglong SettingsViewModel::databaseBytes() const { return bytesOf(databasePath_); }

void SettingsViewModel::chooseLogLevel(Verbosity level) {
    const auto wanted = static_cast<core::LogLevel>(normalised(static_cast<core::LogLevel>(level)));
    if (wanted == diagnostics_.level) return;
    diagnostics_.level = wanted;
    Q_EMIT diagnosticsChanged();
    askForDiagnostics();
}

void SettingsViewModel::setSystemLog(bool wanted) {
    if (wanted == diagnostics_.systemLog) return;
    diagnostics_.systemLog = wanted;
    Q_EMIT diagnosticsChanged();
    askForDiagnostics();
}

void SettingsViewModel::showDiagnostics(core::DiagnosticsSettings settings) {
    if (settings == diagnostics_) return;
    diagnostics_ = settings;
    Q_EMIT diagnosticsChanged();
}

void SettingsViewModel::setPaths(QString log, QString config, QString database) {
    logPath_ = std::move(log);
    configPath_ = std::move(config);
    databasePath_ = std::move(database);
    Q_EMIT pathsChanged();
    refreshLog();
}

void SettingsViewModel::refreshLog() {
    const qlonglong bytes = bytesOf(logPath_);
    if (bytes == logBytes_) return;
    logBytes_ = bytes;
    Q_EMIT logChanged();
}

void SettingsViewModel::openLog() {
    if (!logPath_.isEmpty()) Q_EMIT logOpenRequested(logPath_);
}

void SettingsViewModel::clearLog() {
    core::Logger::instance().clear();
    refreshLog();
}

void SettingsViewModel::copyToClipboard(const QString& text) const {
    // Only a graphical application has a clipboard.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (auto* clipboard = QGuiApplication::clipboard()) clipboard->setText(text, QClipboard::Clipboard);
}

QString SettingsViewModel::readablePath(const QString& path) const {
    if (path.isEmpty()) return {};
    return QString::fromStdString(core::readablePath(core::fromUtf8(path.toStdString())));
}

}  // namespace kelvane::ui
