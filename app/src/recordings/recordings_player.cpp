/*
 * Keeps the state of the one open recording and its two panels, player and reading, and turns
 * button presses into calls on the playback hooks. The engine answers through playbackState,
 * playbackFailed and setWaves, and only reports about the open id are used. starting_ marks a
 * start that was asked for but not yet confirmed by the engine, and inPlayer_ marks that the
 * engine's report concerns the open recording. The open-record getters all read openRecording and
 * give empty or zero values when nothing is open.
 */
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <utility>

#include "kelvane/app/recordings/recordings_view_model.h"
#include "kelvane/ui/text/interface_text.h"

namespace kelvane::ui {

namespace {

// Playback speed bounds, and the smallest change that counts as a new speed.
constexpr double kSlowest = 0.25;
constexpr double kFastest = 4.0;
constexpr double kSameSpeed = 0.001;

QString recordingsPlayerQt(const std::string& text) { return QString::fromStdString(text); }

qint64 recordingsPlayerMsOf(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

QVariantList recordingsPlayerAsList(const std::vector<double>& values) {
    QVariantList out;
    out.reserve(static_cast<qsizetype>(values.size()));
    for (double v : values) out.push_back(v);
    return out;
}

}  // namespace

// A record plays only when it has audio and is finished; null is never playable.
bool RecordingsViewModel::playable(const core::Recording* recording) const {
    return recording != nullptr && recording->hasAudio() && !recording->unfinished;
}

QString RecordingsViewModel::openSeance() const {
    const core::Recording* r = openRecording();
    return r == nullptr ? QString() : recordingsPlayerQt(r->seance_id);
}

// Falls back from the party list to the contact name, the remote name and finally the number.
QString RecordingsViewModel::openLabel() const {
    const core::Recording* r = openRecording();
    if (r == nullptr) return {};
    QString label = partyNames(*r);
    if (label.isEmpty()) label = bookName(r->remote_number);
    if (label.isEmpty()) label = recordingsPlayerQt(r->remote_name);
    if (label.isEmpty()) label = recordingsPlayerQt(r->remote_number);
    return label;
}

QString RecordingsViewModel::openTitle() const {
    const core::Recording* r = openRecording();
    return r == nullptr ? QString() : recordingsPlayerQt(r->title);
}

// Shows the number under the name, only for a call with one party, and only when a name exists
// that differs from the number.
QString RecordingsViewModel::openDetail() const {
    const core::Recording* r = openRecording();
    if (r == nullptr || !partyNames(*r).isEmpty()) return {};
    QString name = bookName(r->remote_number);
    if (name.isEmpty()) name = recordingsPlayerQt(r->remote_name);
    const QString number = recordingsPlayerQt(r->remote_number);
    return !name.isEmpty() && name != number ? number : QString();
}

qlonglong RecordingsViewModel::openStartedAtMs() const {
    const core::Recording* r = openRecording();
    return r == nullptr ? 0 : recordingsPlayerMsOf(r->started_at);
}

QString RecordingsViewModel::exportName() const {
    const core::Recording* r = openRecording();
    if (r == nullptr) return {};
    // The number before the contact's name: the copy is named after whom the call went to.
    QString text = partyNames(*r);
    if (text.isEmpty()) text = recordingsPlayerQt(r->remote_number);
    if (text.isEmpty()) text = recordingsPlayerQt(r->remote_name);
    // The start time and the chosen text are passed to exportFileName, and ".mp3" is appended.
    return exportFileName(QDateTime::fromMSecsSinceEpoch(recordingsPlayerMsOf(r->started_at)), text) + QStringLiteral(".mp3");
}

qlonglong RecordingsViewModel::openBytes() const {
    const core::Recording* r = openRecording();
    return r == nullptr ? 0 : static_cast<qlonglong>(r->bytes);
}

bool RecordingsViewModel::openHasAudio() const {
    const core::Recording* r = openRecording();
    return r != nullptr && r->hasAudio();
}

// True unless the layout is "near-far" with at least two channels, that is, unless the two sides
// can be played apart.
bool RecordingsViewModel::openMixed() const {
    const core::Recording* r = openRecording();
    return r != nullptr && (r->channel_layout != "near-far" || r->channels < 2);
}

bool RecordingsViewModel::openUnfinished() const {
    const core::Recording* r = openRecording();
    return r != nullptr && r->unfinished;
}

// Playback state is wiped for the new id before any hook runs; starting_ is set only when a play
// was asked, the record can play, and the player panel shows.
void RecordingsViewModel::openWith(const QString& id, bool play) {
    const core::Recording* r = loaded(id);
    openId_ = id;
    unreadable_ = false;
    inPlayer_ = false;
    starting_ = play && playable(r) && playerShown_;
    positionMs_ = 0;
    durationMs_ = 0;
    nearWave_.clear();
    farWave_.clear();
    bothWaves_.clear();
    Q_EMIT openChanged();
    Q_EMIT waveChanged();
    Q_EMIT playbackChanged();
    // An unfinished record is marked so that reopenWhenFinished opens it again once a page shows
    // it finished.
    reopenMark_ = r != nullptr && r->unfinished;
    // One that is listed but cannot play is only shown; one not listed yet may still play.
    if (r != nullptr && !playable(r)) return;
    // The engine is asked only while the player panel shows.
    if (playerShown_ && hooks_.open) hooks_.open(id, play);
}

// Called after each page; once the marked record is finished it is opened again without playing.
void RecordingsViewModel::reopenWhenFinished() {
    if (!reopenMark_ || openId_.isEmpty()) return;
    const core::Recording* r = openRecording();
    if (r == nullptr || r->unfinished) return;
    openWith(openId_, false);
}

// With no panel shown both panels open; the same id keeps its playback state.
void RecordingsViewModel::open(const QString& id) {
    if (!playerShown_ && !readingShown_) {
        playerShown_ = true;
        readingShown_ = true;
        Q_EMIT panelsChanged();
    }
    if (id == openId_) return;
    openWith(id, false);
}

// A hidden player never got the file, so the recording is opened again even when its id is already
// open; otherwise a press on the open one toggles.
void RecordingsViewModel::play(const QString& id) {
    const bool wasHidden = !playerShown_;
    if (wasHidden) {
        playerShown_ = true;
        Q_EMIT panelsChanged();
    }
    if (id != openId_ || wasHidden)
        openWith(id, true);
    else
        togglePlay();
}

// Playing pauses; a pending start is withdrawn; an engine that is not yet on the open file is told
// to resume, with starting_ set until it reports; otherwise it simply resumes.
void RecordingsViewModel::togglePlay() {
    if (openId_.isEmpty() || unreadable_ || !playable(openRecording())) return;
    if (playing_) {
        starting_ = false;
        if (hooks_.pause) hooks_.pause();
    } else if (starting_) {
        // A second press before the engine answered takes the start back.
        starting_ = false;
        Q_EMIT playbackChanged();
    } else if (!inPlayer_) {
        starting_ = true;
        if (hooks_.resume) hooks_.resume();
        Q_EMIT playbackChanged();
    } else if (hooks_.resume) {
        hooks_.resume();
    }
}

// Does nothing while playing, while a start is pending, or with nothing open.
void RecordingsViewModel::startPlaying() {
    if (!playing_ && !starting_ && !openId_.isEmpty()) play(openId_);
}

void RecordingsViewModel::clearPlayback() {
    unreadable_ = false;
    playing_ = false;
    starting_ = false;
    inPlayer_ = false;
    positionMs_ = 0;
    durationMs_ = 0;
    nearWave_.clear();
    farWave_.clear();
    bothWaves_.clear();
}

void RecordingsViewModel::callStop(const QString& id) const {
    if (hooks_.stopPlayback) hooks_.stopPlayback(id);
}

// openId_ is cleared before the signals, so listeners see nothing open, and the stop hook gets the
// old id last.
void RecordingsViewModel::stop() {
    const bool panelShown = playerShown_ || readingShown_;
    const QString id = std::exchange(openId_, QString());
    playerShown_ = false;
    readingShown_ = false;
    clearPlayback();
    Q_EMIT openChanged();
    Q_EMIT waveChanged();
    Q_EMIT playbackChanged();
    if (panelShown) Q_EMIT panelsChanged();
    callStop(id);
}

// The reading panel and the open id stay when only the player closes.
void RecordingsViewModel::closePlayer() {
    if (!playerShown_) return;
    // Closed by `stop` while the panel still shows, so QML hears that the panels changed.
    if (!readingShown_) {
        stop();
        return;
    }
    playerShown_ = false;
    clearPlayback();
    Q_EMIT panelsChanged();
    Q_EMIT waveChanged();
    Q_EMIT playbackChanged();
    callStop(openId_);
}

// Closing the last shown panel goes through stop, which also clears the open id.
void RecordingsViewModel::closeReading() {
    if (!readingShown_) return;
    if (!playerShown_) {
        stop();
        return;
    }
    readingShown_ = false;
    Q_EMIT panelsChanged();
}

// The reading panel opens only while something is open.
void RecordingsViewModel::showReading() {
    if (readingShown_ || openId_.isEmpty()) return;
    readingShown_ = true;
    Q_EMIT panelsChanged();
}

// The position is clamped to the known duration: with 60000 ms known, 90000 becomes 60000, and
// before the engine reports a duration every seek becomes 0.
void RecordingsViewModel::seek(qlonglong positionMs) {
    if (openId_.isEmpty()) return;
    positionMs_ = std::clamp<qint64>(positionMs, 0, std::max<qint64>(durationMs_, 0));
    Q_EMIT playbackChanged();
    Q_EMIT sought();
    if (hooks_.seek) hooks_.seek(positionMs_);
}

// A speed of 8.0 becomes 4.0, and nothing is sent when the clamped speed is already the current
// one.
void RecordingsViewModel::setSpeed(double speed) {
    const double clamped = std::clamp(speed, kSlowest, kFastest);
    if (std::abs(clamped - speed_) < kSameSpeed) return;
    speed_ = clamped;
    Q_EMIT playbackChanged();
    if (hooks_.speed) hooks_.speed(speed_);
}

void RecordingsViewModel::listenTo(bool nearSide, bool farSide) {
    // Silence on both sides is no choice: both play then.
    if (!nearSide && !farSide) nearSide = farSide = true;
    if (nearSide == nearSide_ && farSide == farSide_) return;
    nearSide_ = nearSide;
    farSide_ = farSide;
    Q_EMIT playbackChanged();
    if (hooks_.channels) hooks_.channels(nearSide_, farSide_);
}

// Turning off the only side that plays switches to the other: near only becomes far only, both
// becomes far only, far only becomes both.
void RecordingsViewModel::toggleNear() {
    if (nearSide_ && !farSide_)
        listenTo(false, true);
    else
        listenTo(!nearSide_, farSide_);
}

void RecordingsViewModel::toggleFar() {
    if (farSide_ && !nearSide_)
        listenTo(true, false);
    else
        listenTo(nearSide_, !farSide_);
}

void RecordingsViewModel::saveAs(const QUrl& target) {
    // The copy goes only to a file of the person's own choosing on this machine.
    if (openId_.isEmpty() || !hooks_.saveCopy || !target.isLocalFile()) return;
    const QString path = target.toLocalFile();
    if (path.isEmpty()) return;
    hooks_.saveCopy(openId_, path);
}

QVariantList RecordingsViewModel::nearWaveNow() const { return recordingsPlayerAsList(nearWave_); }
QVariantList RecordingsViewModel::farWaveNow() const { return recordingsPlayerAsList(farWave_); }
QVariantList RecordingsViewModel::bothWavesNow() const { return recordingsPlayerAsList(bothWaves_); }

// A report about another file clears inPlayer_ but keeps the open position and duration; an end
// puts the position back at 0 and always notifies.
void RecordingsViewModel::playbackState(bool playing, qint64 positionMs, qint64 durationMs, bool ended,
                                        bool concernsOpen) {
    const bool wasPlaying = playing_;
    const bool wasInPlayer = inPlayer_;
    const qint64 wasPosition = positionMs_;
    const qint64 wasDuration = durationMs_;
    const bool wasStarting = starting_;

    inPlayer_ = concernsOpen;
    playing_ = playing;
    if (concernsOpen) {
        durationMs_ = durationMs;
        positionMs_ = ended ? 0 : positionMs;
    }
    // A pending start on a paused engine that holds the open file gets one resume, and starting_
    // is cleared so it is not sent again.
    if (starting_ && concernsOpen && !playing) {
        // The engine has the file open and waits to be told to go.
        starting_ = false;
        if (hooks_.resume) hooks_.resume();
    }
    if (playing_) starting_ = false;

    if (ended || wasPlaying != playing_ || wasInPlayer != inPlayer_ || wasPosition != positionMs_ ||
        wasDuration != durationMs_ || wasStarting != starting_)
        Q_EMIT playbackChanged();
}

// Only the first failure of the open recording marks it unreadable; reports about other ids are
// ignored.
void RecordingsViewModel::playbackFailed(const QString& id) {
    if (id.isEmpty() || id != openId_ || unreadable_) return;
    unreadable_ = true;
    starting_ = false;
    Q_EMIT playbackChanged();
}

// The combined wave takes the larger value at each index, with the shorter side read as 0: near
// [0.2, 0.5] and far [0.4] give [0.4, 0.5].
void RecordingsViewModel::setWaves(const QString& id, std::vector<double> nearWave, std::vector<double> farWave) {
    if (id.isEmpty() || id != openId_) return;
    nearWave_ = std::move(nearWave);
    farWave_ = std::move(farWave);
    bothWaves_.assign(std::max(nearWave_.size(), farWave_.size()), 0.0);
    for (std::size_t i = 0; i < bothWaves_.size(); ++i) {
        const double n = i < nearWave_.size() ? nearWave_[i] : 0.0;
        const double f = i < farWave_.size() ? farWave_[i] : 0.0;
        bothWaves_[i] = std::max(n, f);
    }
    Q_EMIT waveChanged();
}

}  // namespace kelvane::ui
