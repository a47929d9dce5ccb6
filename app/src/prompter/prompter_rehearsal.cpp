/*
 * Keeps the rehearsal side of the prompter view model: the chosen recording, its waves, the play
 * position and whether it is loading. The UI's requests go out through actions installed by
 * setRehearsalActions: rehearse, play, seek, list and end. Reports come back through
 * showRehearsalLoading or showRehearsal, then updateRehearsalWave and setRehearsalPosition.
 * stopRehearsing and rehearsalFailed both reset state through closeRehearsal. waveRevision_ is
 * bumped on every wave replacement or clearing.
 */
#include <utility>

#include "kelvane/app/prompter/prompter_view_model.h"

namespace kelvane::ui {

void PrompterViewModel::setRehearsalActions(RehearseAction rehearse, Job end, std::function<void(bool)> play,
                                            std::function<void(qint64)> seek, Job list) {
    rehearseAction_ = std::move(rehearse);
    endAction_ = std::move(end);
    playAction_ = std::move(play);
    seekAction_ = std::move(seek);
    listAction_ = std::move(list);
}

void PrompterViewModel::listRehearsals() {
    if (listAction_) listAction_();
}

void PrompterViewModel::rehearse(const QString& recordingId) {
    // A rehearsal cannot start while a live session runs or waits for an answer. An empty second
    // argument marks a stored recording, and rehearseFile passes the reverse pair.
    if (!rehearseAction_ || recordingId.isEmpty() || running_ || waiting_) return;
    rehearseAction_(recordingId, QString());
}

void PrompterViewModel::rehearseFile(const QString& fileUrl) {
    if (!rehearseAction_ || fileUrl.isEmpty() || running_ || waiting_) return;
    rehearseAction_(QString(), fileUrl);
}

void PrompterViewModel::playRehearsal(bool wanted) {
    if (!rehearsing_ || !playAction_) return;
    // playing_ takes the wish at once so the view follows without delay. The player's later report
    // through setRehearsalPosition overwrites it.
    playing_ = wanted;
    Q_EMIT rehearsalAtChanged();
    playAction_(wanted);
}

void PrompterViewModel::seekRehearsal(qlonglong positionMs) {
    if (!rehearsing_ || !seekAction_) return;
    // Clamps into [0, lengthMs_]. For a 60000 ms rehearsal, 75000 becomes 60000 and -300 becomes
    // 0. With lengthMs_ at 0, every seek lands on 0.
    qint64 at = positionMs;
    if (at > lengthMs_) at = lengthMs_;
    if (at < 0) at = 0;
    atMs_ = at;
    Q_EMIT rehearsalAtChanged();
    seekAction_(at);
}

void PrompterViewModel::stopRehearsing() {
    if (begun() && runner_ && stopAction_) stopPrompting();
    closeRehearsal();
    Q_EMIT rehearsalChanged();
    Q_EMIT rehearsalAtChanged();
    Q_EMIT readyChanged();
    // The end action runs last, after the view already shows the rehearsal closed.
    if (endAction_) endAction_();
}

void PrompterViewModel::closeRehearsal() {
    rehearsing_ = false;
    loading_ = false;
    rehearsalName_.clear();
    noteKey_.clear();
    playing_ = false;
    atMs_ = 0;
    lengthMs_ = 0;
    nearWave_.clear();
    farWave_.clear();
    ++waveRevision_;
    stereo_ = false;
}

QVariantList PrompterViewModel::rehearsalWaveNow(const QString& side) const {
    // Any side other than "far" reads the near wave.
    const Wave& wave = side == QLatin1String("far") ? farWave_ : nearWave_;
    QVariantList points;
    points.reserve(static_cast<qsizetype>(wave.size()));
    for (float point : wave) points.push_back(QVariant(point));
    return points;
}

QString PrompterViewModel::rehearsalNote() const {
    // Only the "one-room" key has a note; any other key gives no text.
    if (noteKey_ == QLatin1String("one-room"))
        return tr("One room, so the prompter hears all of it as the other party.");
    return {};
}

void PrompterViewModel::showRehearsalChoices(const QVariantList& choices) {
    // An unchanged list emits nothing, so repeated identical listings cause no refresh.
    if (choices == choices_) return;
    choices_ = choices;
    Q_EMIT rehearsalChoicesChanged();
}

void PrompterViewModel::showRehearsalLoading(const QString& name, const QString& noteKey, qint64 lengthMs,
                                             Wave near, Wave far, bool stereo) {
    // Same as showRehearsal, except the rehearsal is marked as still loading.
    openRehearsal(true, name, noteKey, lengthMs, std::move(near), std::move(far), stereo);
}

void PrompterViewModel::showRehearsal(const QString& name, const QString& noteKey, qint64 lengthMs, Wave near,
                                      Wave far, bool stereo) {
    openRehearsal(false, name, noteKey, lengthMs, std::move(near), std::move(far), stereo);
}

void PrompterViewModel::openRehearsal(bool loading, const QString& name, const QString& noteKey,
                                      qint64 lengthMs, Wave near, Wave far, bool stereo) {
    // Opening always starts at position 0, paused, and emits all three signals, even when a
    // rehearsal was already open.
    rehearsing_ = true;
    loading_ = loading;
    rehearsalName_ = name;
    noteKey_ = noteKey;
    lengthMs_ = lengthMs;
    atMs_ = 0;
    playing_ = false;
    nearWave_ = std::move(near);
    farWave_ = std::move(far);
    stereo_ = stereo;
    ++waveRevision_;
    Q_EMIT rehearsalChanged();
    Q_EMIT rehearsalAtChanged();
    Q_EMIT readyChanged();
}

void PrompterViewModel::updateRehearsalWave(Wave near, Wave far, bool stereo) {
    // A wave arriving after the rehearsal closed is dropped, so it cannot reopen the view.
    if (!rehearsing_) return;
    nearWave_ = std::move(near);
    farWave_ = std::move(far);
    stereo_ = stereo;
    ++waveRevision_;
    Q_EMIT rehearsalChanged();
}

void PrompterViewModel::rehearsalFailed(const QString& code) {
    // Closed as by a stop, so nothing of the failed rehearsal (a position, playing, a wave) is left showing.
    const bool movedAt = atMs_ != 0 || playing_;
    closeRehearsal();
    Q_EMIT rehearsalChanged();
    if (movedAt) Q_EMIT rehearsalAtChanged();
    Q_EMIT readyChanged();
    setTrouble(code, QString());
}

void PrompterViewModel::setRehearsalPosition(qint64 positionMs, bool playing) {
    // Identical reports are ignored so the player's frequent ticks do not flood the view with
    // signals.
    if (!rehearsing_ || (positionMs == atMs_ && playing == playing_)) return;
    atMs_ = positionMs;
    playing_ = playing;
    Q_EMIT rehearsalAtChanged();
}

}  // namespace kelvane::ui
