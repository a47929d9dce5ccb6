/*
 * Turns the update service's status reports into state for the interface, paces automatic checks
 * and decides when to announce an offered or downloaded release. Reports arrive on the service's
 * worker and are queued onto this object's thread, where showStatus copies them in and may start
 * an install that downloadAndInstall asked for. An announcement waits while a call or capture is
 * going on, and for kQuietMs after one was shown or dismissed, measured with clock_. Installing
 * goes through the service's apply: success emits restartWanted with the image path, and failure
 * turns the state to Failed with the service's reason.
 */
#include "kelvane/app/updates/update_view_model.h"

#include <QDesktopServices>
#include <QLocale>
#include <QNetworkInformation>
#include <QUrl>

#include <string>
#include <utility>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

namespace {

constexpr int kDailyMs = 86400000;
// The quiet period that scheduleAnnouncement compares against the time since quietSince_, which
// both announce and notNow set.
constexpr qint64 kQuietMs = 86400000;
constexpr const char* kSource = "updates";

void updateViewModelLog(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, kSource, message);
}

// Only the release's pages on https are handed to the desktop.
void openIfHttps(const QString& address) {
    // Anything that does not parse as a URL, or uses any scheme other than https, is dropped
    // without a word.
    const QUrl url(address);
    if (url.isValid() && url.scheme() == QLatin1String("https")) QDesktopServices::openUrl(url);
}

}  // namespace

UpdateViewModel::UpdateViewModel(core::UpdateService* service, QObject* parent)
    : QObject(parent), service_(service), clock_([] { return QDateTime::currentDateTime(); }) {
    // Neither check timer starts here; setAutoCheck starts them. The single-shot one gives an
    // early check and the repeating one paces the rest, and both go to check.
    checkTimer_.setInterval(kDailyMs);
    firstCheckTimer_.setInterval(5000);
    firstCheckTimer_.setSingleShot(true);
    announcementTimer_.setSingleShot(true);
    connect(&checkTimer_, &QTimer::timeout, this, &UpdateViewModel::check);
    connect(&firstCheckTimer_, &QTimer::timeout, this, &UpdateViewModel::check);
    connect(&announcementTimer_, &QTimer::timeout, this, &UpdateViewModel::announce);

    // The instance the call side's address watch loaded, if any; without one the network counts as there.
    if (QNetworkInformation* information = QNetworkInformation::instance())
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                &UpdateViewModel::networkReachableChanged);

    if (service_ != nullptr) {
        // Shows the service's current status at once, so the interface is not blank until the
        // first report arrives.
        showStatus(service_->status());
        // Called on the service's worker; a report still queued when this model goes is dropped with it.
        service_->observe([this](const core::UpdateStatus& status) {
            // The status is copied into the queued call, so the reference the worker passed need
            // not outlive it.
            QMetaObject::invokeMethod(
                this, [this, copy = status] { showStatus(copy); }, Qt::QueuedConnection);
        });
    }
}

UpdateViewModel::~UpdateViewModel() {
    // Handing the service an empty observer stops further callbacks that capture this object.
    if (service_ != nullptr) service_->observe({});
}

void UpdateViewModel::setClock(std::function<QDateTime()> clock) {
    // An empty function is ignored, so clock_ can always be called.
    if (clock) clock_ = std::move(clock);
}

void UpdateViewModel::setTimings(int firstCheckMs, int dailyMs, int announcementMs) {
    firstCheckTimer_.setInterval(firstCheckMs);
    checkTimer_.setInterval(dailyMs);
    // Used only as the delay after a busy flag clears; reports schedule with no delay.
    announcementDelayMs_ = announcementMs;
}

// Without a service no timer starts. The early check runs only while the state is still Idle; once
// a report has moved it on, the repeating timer alone paces checks.
void UpdateViewModel::setAutoCheck(bool on) {
    if (service_ == nullptr) return;
    if (!on) {
        checkTimer_.stop();
        firstCheckTimer_.stop();
        return;
    }
    if (!checkTimer_.isActive()) checkTimer_.start();
    if (state_ == State::Idle && !firstCheckTimer_.isActive()) firstCheckTimer_.start();
}

void UpdateViewModel::setInCall(bool on) { setBusy(inCall_, on); }

void UpdateViewModel::setCapturing(bool on) { setBusy(capturing_, on); }

// Repeating the same value does nothing. Becoming busy cancels a pending announcement, and
// becoming free asks for one after announcementDelayMs_, still subject to scheduleAnnouncement's
// conditions.
void UpdateViewModel::setBusy(bool& flag, bool on) {
    if (flag == on) return;
    flag = on;
    if (on)
        announcementTimer_.stop();
    else
        scheduleAnnouncement(announcementDelayMs_);
}

void UpdateViewModel::showStatus(const core::UpdateStatus& status) {
    const auto reported = static_cast<int>(status.state);
    // A reported value outside the range Unconfigured to Failed is shown as Idle rather than cast
    // into an unknown state.
    state_ = reported >= static_cast<int>(State::Unconfigured) && reported <= static_cast<int>(State::Failed)
                 ? static_cast<State>(reported)
                 : State::Idle;
    offered_ = QString::fromStdString(status.offered);
    notesAddress_ = QString::fromStdString(status.notes);
    downloadAddress_ = QString::fromStdString(status.url);
    complaint_ = QString::fromStdString(status.complaint);
    selfReplacing_ = status.selfReplacing;
    received_ = static_cast<std::int64_t>(status.received);
    total_ = static_cast<std::int64_t>(status.total);
    // The service counts 100-nanosecond ticks since 1970.
    lastChecked_ = status.lastChecked == 0
                       ? QString()
                       : QLocale().toString(QDateTime::fromMSecsSinceEpoch(status.lastChecked / 10000),
                                            QLocale::ShortFormat);
    // The first Ready report after downloadAndInstall starts the install through a queued call, so
    // it runs after this report has been shown and changed has been emitted.
    if (installWhenReady_ && state_ == State::Ready) {
        installWhenReady_ = false;
        QMetaObject::invokeMethod(this, &UpdateViewModel::installWhenFree, Qt::QueuedConnection);
    }
    // Each report gives an announcement a chance with no delay; scheduleAnnouncement decides
    // whether one is due.
    scheduleAnnouncement(0);
    Q_EMIT changed();
}

// Returns 0 outside Downloading and -1 when the total is unknown (0), which marks the progress as
// unmeasured. Otherwise it returns the fraction, for example 512 received of 2048 gives 0.25.
double UpdateViewModel::progress() const {
    if (state_ != State::Downloading) return 0;
    if (total_ == 0) return -1;
    return static_cast<double>(received_) / static_cast<double>(total_);
}

bool UpdateViewModel::networkReachable() const {
    const QNetworkInformation* information = QNetworkInformation::instance();
    return information == nullptr ||
           information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

// An announcement is scheduled only when none is showing or pending and the state is Available or
// Ready. A version must be offered, with either self-replacement or a download address, nothing
// must be busy, and the quiet period must be over.
void UpdateViewModel::scheduleAnnouncement(int delayMs) {
    if (announcing_ || announcementTimer_.isActive()) return;
    if (state_ != State::Available && state_ != State::Ready) return;
    if (offered_.isEmpty() || (!selfReplacing_ && downloadAddress_.isEmpty())) return;
    if (inCall_ || capturing_) return;
    if (quietSince_.isValid() && quietSince_.msecsTo(clock_()) < kQuietMs) return;
    announcementTimer_.start(delayMs);
}

void UpdateViewModel::announce() {
    announcing_ = true;
    // Starting the quiet period here means a shown announcement holds off the next one even if it
    // is never dismissed.
    quietSince_ = clock_();
    Q_EMIT changed();
}

void UpdateViewModel::check() {
    if (service_ != nullptr) service_->check();
}

void UpdateViewModel::fetch() {
    if (service_ != nullptr) service_->fetch();
}

// Also cancels a pending install-when-ready and restarts the quiet period. It emits changed only
// when an announcement was actually showing.
void UpdateViewModel::notNow() {
    announcementTimer_.stop();
    installWhenReady_ = false;
    quietSince_ = clock_();
    if (!announcing_) return;
    announcing_ = false;
    Q_EMIT changed();
}

void UpdateViewModel::downloadAndInstall() {
    // notNow clears installWhenReady_, so the flag has to be set after this call rather than
    // before it.
    notNow();
    if (state_ == State::Ready) {
        installWhenFree();
        return;
    }
    if (service_ == nullptr) return;
    installWhenReady_ = true;
    service_->fetch();
}

// When a call or capture is going on, heldBack_ is set and the restart is not made. Only install
// clears that flag again.
void UpdateViewModel::installWhenFree() {
    if (!inCall_ && !capturing_) {
        install();
        return;
    }
    heldBack_ = true;
    updateViewModelLog(core::LogLevel::info, "the new version is downloaded and the phone is busy; not restarting");
    Q_EMIT changed();
}

void UpdateViewModel::install() {
    if (service_ == nullptr) return;
    heldBack_ = false;
    // The image is read before apply. An empty image is logged as an installer having been started
    // rather than as a restart into the new version.
    const QString image = QString::fromStdString(service_->image().string());
    std::string why;
    if (service_->apply(why)) {
        updateViewModelLog(core::LogLevel::info, image.isEmpty() ? "the installer has been started; closing so it can work"
                                                  : "installed; restarting into the new version");
        Q_EMIT restartWanted(image);
        return;
    }
    // The Failed state is set locally; the next report from the service overwrites it.
    complaint_ = QString::fromStdString(why);
    state_ = State::Failed;
    updateViewModelLog(core::LogLevel::error, "the update was not installed: " + why);
    Q_EMIT changed();
}

void UpdateViewModel::openDownload() { openIfHttps(downloadAddress_); }

void UpdateViewModel::openNotes() { openIfHttps(notesAddress_); }

}  // namespace kelvane::ui
