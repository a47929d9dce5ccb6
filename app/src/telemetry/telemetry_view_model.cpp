/*
 * Backs the telemetry and feedback screen: the reporting mode, the first-run notice, the fixed
 * lists of what is and is not sent, a manual send, and the feedback form with its attachment
 * summary. Actions leave through hooks set from outside. Results come back through reportSent and
 * feedbackSent, which queue them onto this object's thread before any state changes. changed,
 * reportChanged, feedbackChanged and languageChanged tell the view what to read again.
 */
#include "kelvane/app/telemetry/telemetry_view_model.h"

#include <QMetaObject>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <system_error>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/services/telemetry_service.h"

namespace kelvane::ui {
namespace {

namespace fs = std::filesystem;

// A symbolic link is never followed, as the attachments never send one.
bool regularFile(const fs::path& path) {
    // A failed lookup yields a status that is not regular, so missing or unreadable paths count as
    // not regular files.
    std::error_code failed;
    return fs::symlink_status(path, failed).type() == fs::file_type::regular;
}

// Estimates the log attachment size. It is the file size capped at core::kLogTailBytes, 0 when
// there is no regular file, and the cap itself when the size cannot be read.
std::uintmax_t logBytes(const fs::path& file) {
    if (file.empty() || !regularFile(file)) return 0;
    std::error_code failed;
    const std::uintmax_t size = fs::file_size(file, failed);
    if (failed) return core::kLogTailBytes;
    return std::min<std::uintmax_t>(size, core::kLogTailBytes);
}

// Returns the largest size among regular files named crash-*.dmp directly inside the directory. A
// directory that cannot be opened, or a failed step, ends the scan with the largest size found so
// far; a dump whose size cannot be read is skipped.
std::uintmax_t largestCrashDump(const fs::path& directory) {
    if (directory.empty()) return 0;
    std::uintmax_t largest = 0;
    std::error_code failed;
    for (fs::directory_iterator it(directory, failed), end; !failed && it != end; it.increment(failed)) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (path.extension() != ".dmp" || !name.starts_with("crash-") || !regularFile(path)) continue;
        std::error_code unread;
        const std::uintmax_t size = fs::file_size(path, unread);
        if (!unread) largest = std::max(largest, size);
    }
    return largest;
}

// Rounds to the nearest whole kilobyte: 1536 bytes is 1.5, which llround makes 2, and 500 bytes
// gives 0.
QString kilobytes(std::uintmax_t bytes) { return QString::number(std::llround(static_cast<double>(bytes) / 1024)); }

}  // namespace

TelemetryViewModel::TelemetryViewModel(QObject* parent) : QObject(parent) {}

void TelemetryViewModel::attach(core::TelemetryStore* store, ModeHook onMode, ModeHook onSaveMode) {
    store_ = store;
    onMode_ = std::move(onMode);
    onSaveMode_ = std::move(onSaveMode);
    // The notice is wanted when there is no store, or when the stored seen version differs from
    // kNoticeVersion. The hooks are replaced even when the flag stays the same.
    const bool wanted = store_ == nullptr || store_->state().noticeSeen != kNoticeVersion;
    if (wanted == noticeWanted_) return;
    noticeWanted_ = wanted;
    Q_EMIT changed();
}

void TelemetryViewModel::setMode(core::TelemetryMode mode, bool save) {
    // An unchanged mode calls no hook and emits nothing. A change always reaches onMode_, and
    // reaches onSaveMode_ only when save is set.
    if (mode == mode_) return;
    mode_ = mode;
    if (onMode_) onMode_(mode_);
    if (save && onSaveMode_) onSaveMode_(mode_);
    Q_EMIT changed();
}

void TelemetryViewModel::applyMode(int mode) {
    // An integer that is not a known mode falls back to off; a mode applied here is never saved.
    const auto wanted = static_cast<core::TelemetryMode>(mode);
    setMode(core::isTelemetryMode(wanted) ? wanted : core::TelemetryMode::off, false);
}

void TelemetryViewModel::chooseMode(const QString& wanted) {
    const core::TelemetryMode mode = core::parseTelemetryMode(wanted.toStdString());
    // Text that parses to off is ignored, so this path only moves between the other modes and
    // saves each change.
    if (mode == core::TelemetryMode::off) return;
    setMode(mode, true);
}

void TelemetryViewModel::setOnOverviewDone(std::function<void(int)> hook) { onOverviewDone_ = std::move(hook); }
void TelemetryViewModel::setOnSendNow(std::function<void()> hook) { onSendNow_ = std::move(hook); }
void TelemetryViewModel::setOnSendFeedback(std::function<void(core::FeedbackReport, bool)> hook) {
    onSendFeedback_ = std::move(hook);
}

// feedbackChanged makes the view read the attachment summary again from the new sources.
void TelemetryViewModel::setAttachmentSources(std::filesystem::path logFile, std::filesystem::path stateDirectory) {
    logFile_ = std::move(logFile);
    stateDirectory_ = std::move(stateDirectory);
    Q_EMIT feedbackChanged();
}

QString TelemetryViewModel::modeText() const { return QString::fromUtf8(core::toString(mode_)); }
// sendNow does nothing unless the package format is "source".
bool TelemetryViewModel::fromSource() const { return core::packageFormat() == "source"; }
bool TelemetryViewModel::reportsOnItsOwn() const { return core::thisBuildReportsOnItsOwn(); }

QStringList TelemetryViewModel::always() const {
    return {tr("Application launch fact, version and interface language"),
            tr("Operating system version, locale, country and timezone")};
}

QStringList TelemetryViewModel::extended() const {
    return {tr("Calls and captured conversations counters"),
            tr("Connected softswitch vendor and version, never address"),
            tr("How many steps of the overview are done, and the chosen layout")};
}

QStringList TelemetryViewModel::never() const {
    return {tr("Numbers you dialled or were called from"), tr("Accounts, passwords, or anything from the keychain"),
            tr("Contacts, conversations, transcripts or recordings"),
            tr("Anything you typed, and any private data on this computer")};
}

QString TelemetryViewModel::identity() const {
    return tr("Each installation makes one random identifier for itself, so that reports from the same copy of the "
              "program can be recognised as one. It is not derived from anything about you or your computer, and "
              "it names nobody — but because it lasts, the reports it carries can be linked to each other. That "
              "makes them pseudonymous rather than anonymous, and we would rather say so than call them "
              "anonymous and be wrong.");
}

QString TelemetryViewModel::lawful() const {
    return tr("The basic report has a legitimate interest as its basis: knowing which versions are in use is what "
              "lets a fix reach the people who need it. Everything the extended report adds is there because you "
              "chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel "
              "feature.");
}

void TelemetryViewModel::retranslate() { Q_EMIT languageChanged(); }

void TelemetryViewModel::acceptNotice() {
    // The notice is hidden even without a store. Nothing records it then, so a later attach with
    // no store shows it again.
    if (store_ != nullptr) store_->noteNoticeSeen(kNoticeVersion);
    noticeWanted_ = false;
    Q_EMIT changed();
    Q_EMIT noticeAccepted();
}

void TelemetryViewModel::sendNow() {
    // Nothing is sent while a report is out, without a hook, or outside source packages. An
    // unanswered notice blocks the send and shows a message instead.
    if (reporting_ || !onSendNow_ || !fromSource()) return;
    if (noticeWanted_) {
        reportOutcome_ = tr("Not yet — the notice has not been answered.");
        Q_EMIT reportChanged();
        return;
    }
    reporting_ = true;
    reportOutcome_.clear();
    Q_EMIT reportChanged();
    onSendNow_();
}

void TelemetryViewModel::reportSent(bool accepted, const QString& host) {
    // The result is queued so it is taken on this object's thread, whatever thread reported it;
    // host is copied into the lambda.
    QMetaObject::invokeMethod(this, [this, accepted, host] { takeReportResult(accepted, host); }, Qt::QueuedConnection);
}

void TelemetryViewModel::takeReportResult(bool accepted, const QString& host) {
    reporting_ = false;
    // %1 is the host that accepted the report.
    reportOutcome_ = accepted ? tr("Accepted by %1").arg(host) : tr("No host took it.");
    Q_EMIT reportChanged();
}

// The log line is written only when the count changes, but the hook hears every call, including
// repeated counts.
void TelemetryViewModel::setOverviewDone(int done) {
    if (done != overviewDone_) {
        overviewDone_ = done;
        const std::string green = std::to_string(done);
        const std::array attributes{core::LogAttribute("green", green)};
        core::Logger::instance().log(core::LogLevel::info, "ui", "the summary counted its lamps", attributes);
    }
    if (onOverviewDone_) onOverviewDone_(done);
}

void TelemetryViewModel::sendFeedback(const QString& subject, const QString& message, const QString& name,
                                      const QString& email, bool attach) {
    // A send in flight or a missing hook stops here. The fields are trimmed before the message
    // check, so a message of only spaces sends nothing and leaves sending_ false.
    if (sending_ || !onSendFeedback_) return;
    core::FeedbackReport report;
    report.subject = subject.trimmed().toStdString();
    report.message = message.trimmed().toStdString();
    report.name = name.trimmed().toStdString();
    report.email = email.trimmed().toStdString();
    if (report.message.empty()) return;
    sending_ = true;
    outcome_.clear();
    Q_EMIT feedbackChanged();
    onSendFeedback_(report, attach);
}

void TelemetryViewModel::feedbackSent(bool delivered) {
    // Queued like reportSent, so sending_ and outcome_ change only on this object's thread.
    QMetaObject::invokeMethod(this, [this, delivered] { takeFeedbackResult(delivered); }, Qt::QueuedConnection);
}

void TelemetryViewModel::takeFeedbackResult(bool delivered) {
    sending_ = false;
    delivered_ = delivered;
    outcome_ = delivered ? tr("Thank you — your message has been sent.")
                         : tr("The message could not be sent just now. Nothing was lost — try again in a little "
                              "while.");
    Q_EMIT feedbackChanged();
}

// Recomputed from disk on each call, and empty when there is neither a log nor a crash dump. For
// example, a 2048-byte log under the cap and a 10240-byte dump read as about 2 kB and 10 kB.
QString TelemetryViewModel::attachments() const {
    const std::uintmax_t log = logBytes(logFile_);
    const std::uintmax_t crash = largestCrashDump(stateDirectory_);
    if (log == 0 && crash == 0) return {};
    // When a dump exists, the log figure is shown even if it is 0.
    if (crash > 0) return tr("The end of the log, about %1 kB, and the last crash report, %2 kB").arg(kilobytes(log), kilobytes(crash));
    return tr("The end of the log, about %1 kB").arg(kilobytes(log));
}

}  // namespace kelvane::ui
