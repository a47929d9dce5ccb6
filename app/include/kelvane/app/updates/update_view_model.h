#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>

#include "kelvane/core/services/update_service.h"

namespace kelvane::ui {

// The update banner and the updates page over the update service: its state mirrored, the daily check, a
// found release announced at most once a day and never during a call or a capture, and installing when the
// phone is free. Downloading and checking are the service's; this model opens nothing itself but the
// release's https pages. GUI thread only; the service's reports are queued to it.
class UpdateViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString offered READ offered NOTIFY changed)
    Q_PROPERTY(bool selfReplacing READ selfReplacing NOTIFY changed)
    Q_PROPERTY(bool hasDownload READ hasDownload NOTIFY changed)
    Q_PROPERTY(bool hasNotes READ hasNotes NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString complaint READ complaint NOTIFY changed)
    Q_PROPERTY(QString lastChecked READ lastChecked NOTIFY changed)
    Q_PROPERTY(bool networkReachable READ networkReachable NOTIFY networkReachableChanged)
    Q_PROPERTY(bool announcing READ announcing NOTIFY changed)
    Q_PROPERTY(bool heldBack READ heldBack NOTIFY changed)

public:
    // The numbers of the service's states.
    enum class State : int {
        Unconfigured = 0,
        Idle = 1,
        Checking = 2,
        UpToDate = 3,
        Available = 4,
        Downloading = 5,
        Ready = 6,
        Failed = 7,
    };
    Q_ENUM(State)

    // The service is borrowed and may be null: then nothing is checked or installed.
    explicit UpdateViewModel(core::UpdateService* service, QObject* parent = nullptr);
    // Takes the observer back first, so no report arrives afterwards.
    ~UpdateViewModel() override;
    UpdateViewModel(const UpdateViewModel&) = delete;
    UpdateViewModel& operator=(const UpdateViewModel&) = delete;

    // "Now" for the 24 hours between two offers.
    void setClock(std::function<QDateTime()> clock);
    // The first check's delay, the daily period and the delay of an announcement after a call or capture.
    void setTimings(int firstCheckMs, int dailyMs, int announcementMs);

    void setAutoCheck(bool on);
    void setInCall(bool on);
    void setCapturing(bool on);

    // A report of the service; the observer queues it here.
    void showStatus(const core::UpdateStatus& status);

    State state() const { return state_; }
    QString offered() const { return offered_; }
    bool selfReplacing() const { return selfReplacing_; }
    bool hasDownload() const { return !downloadAddress_.isEmpty(); }
    bool hasNotes() const { return !notesAddress_.isEmpty(); }
    double progress() const;
    QString complaint() const { return complaint_; }
    QString lastChecked() const { return lastChecked_; }
    bool networkReachable() const;
    bool announcing() const { return announcing_; }
    bool heldBack() const { return heldBack_; }

    Q_INVOKABLE void check();
    Q_INVOKABLE void fetch();
    Q_INVOKABLE void install();
    Q_INVOKABLE void downloadAndInstall();
    Q_INVOKABLE void notNow();
    Q_INVOKABLE void openDownload();
    Q_INVOKABLE void openNotes();

Q_SIGNALS:
    void changed();
    void networkReachableChanged();
    // Restart into this image, or close for the installer when it is empty.
    void restartWanted(const QString& image);

private:
    void scheduleAnnouncement(int delayMs);
    void announce();
    void installWhenFree();
    void setBusy(bool& flag, bool on);

    core::UpdateService* service_;
    std::function<QDateTime()> clock_;
    State state_ = State::Unconfigured;
    QString offered_;
    QString notesAddress_;
    QString downloadAddress_;
    QString complaint_;
    QString lastChecked_;
    bool selfReplacing_ = false;
    std::int64_t received_ = 0;
    std::int64_t total_ = 0;
    bool inCall_ = false;
    bool capturing_ = false;
    bool announcing_ = false;
    bool installWhenReady_ = false;
    bool heldBack_ = false;
    QDateTime quietSince_;
    int announcementDelayMs_ = 5000;
    QTimer checkTimer_;
    QTimer firstCheckTimer_;
    QTimer announcementTimer_;
};

}  // namespace kelvane::ui
