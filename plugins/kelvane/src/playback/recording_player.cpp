/*
 * Plays one recording at a time into the playback device and remembers, per caller-chosen key,
 * where each one stood. The public calls only post; the *Here methods run on the loop's thread and
 * share stream_, playing_, openKey_ and standings_. openHere records the old recording's position,
 * closes it, and opens a new stream with the key's speed and sides; the device pulls from it only
 * while playing. While playing, a 50 ms playhead timer reports the position and detects the end,
 * after which the stream is rewound and the timer stops until a resume.
 */
#include "kelvane/plugins/kelvane/playback/recording_player.h"

#include <chrono>
#include <utility>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/media/mp3_stream.h"

namespace kelvane::plugins::kelvane {

namespace {

constexpr std::string_view kSource = "ui";
constexpr std::chrono::milliseconds kPlayheadPeriod{50};
// Used when the device reports a rate of 0.
constexpr std::uint32_t kFallbackRate = 16000;

void log(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, kSource, message);
}

std::string keyOrNobody(const std::string& key) {
    // An empty key shows as "nobody" in log lines.
    return key.empty() ? "nobody" : key;
}

}  // namespace

RecordingPlayer::RecordingPlayer(core::EventLoop& loop, core::IPlaybackDevice& device)
    : loop_(loop), device_(device) {}

// Cancels a pending tick and detaches the device if stopHere did not already.
RecordingPlayer::~RecordingPlayer() {
    // Normally closed by stopHere already; the clock thread must never pull from a freed stream.
    if (playheadTimer_ != 0) loop_.cancel(playheadTimer_);
    if (stream_) device_.playFrom(nullptr);
}

void RecordingPlayer::playRecording(std::filesystem::path file, bool autoplay, std::string key) {
    // A new open always starts at 0 ms; remembered positions are picked up only by resumeHere.
    loop_.post([this, file = std::move(file), autoplay, key = std::move(key)] { openHere(file, autoplay, key, 0); });
}

void RecordingPlayer::pausePlaying(std::string key) {
    loop_.post([this, key = std::move(key)] { pauseHere(key); });
}

void RecordingPlayer::resumePlaying(std::string key) {
    loop_.post([this, key = std::move(key)] { resumeHere(key); });
}

void RecordingPlayer::seekPlayback(std::uint64_t positionMs, std::string key) {
    loop_.post([this, positionMs, key = std::move(key)] { seekHere(positionMs, key); });
}

void RecordingPlayer::setPlaybackSpeed(double speed, std::string key) {
    loop_.post([this, speed, key = std::move(key)] { speedHere(speed, key); });
}

void RecordingPlayer::setPlaybackChannels(bool nearSide, bool farSide, std::string key) {
    loop_.post([this, nearSide, farSide, key = std::move(key)] { sidesHere(nearSide, farSide, key); });
}

void RecordingPlayer::stopPlaying(std::string key) {
    loop_.post([this, key = std::move(key)] { forgetHere(key); });
}

void RecordingPlayer::setPlaybackListener(PlaybackListener listener) {
    playbackListener_ = std::move(listener);
}

void RecordingPlayer::setPlaybackFailureListener(FailureListener listener) {
    playbackFailureListener_ = std::move(listener);
}

void RecordingPlayer::stopHere() {
    stopPlayingHere();
}

bool RecordingPlayer::isOpen(const std::string& key) const {
    return stream_ && key == openKey_;
}

void RecordingPlayer::openHere(const std::filesystem::path& file, bool autoplay, const std::string& key,
                               std::uint64_t positionMs) {
    // Before the close, which clears the stream and openKey_ that the position is read from.
    rememberWhereItWas();
    stopPlayingHere();
    openPath_ = file;
    openKey_ = key;
    // operator[] keeps the key's speed and sides if any were stored; the path and position are
    // overwritten.
    Standing& standing = standings_[key];
    standing.path = file;
    standing.positionMs = positionMs;

    const std::uint32_t deviceRate = device_.playbackRate();
    stream_ = std::make_unique<media::Mp3Stream>(file, deviceRate == 0 ? kFallbackRate : deviceRate);
    // Before the decoder starts, so not even its first second is made at another speed or with both sides.
    stream_->setSpeed(standing.speed);
    stream_->setChannels(standing.nearSide, standing.farSide);
    // On failure the key's standing is erased, the listener gets a report with nothing open, and
    // the failure listener gets the path.
    if (!stream_->start()) {
        log(core::LogLevel::warning, "the recording would not open: " + core::readablePath(file));
        stream_.reset();
        openPath_.clear();
        openKey_.clear();
        standings_.erase(key);
        publishPlayback(false);
        if (playbackFailureListener_) playbackFailureListener_(file);
        return;
    }
    // Seeking needs a started stream, so it comes after start.
    if (positionMs != 0) stream_->seek(positionMs);

    std::string line = "opened for playback: " + core::readablePath(file.filename()) + ", " +
                       std::to_string(stream_->durationMs()) + " ms, for " + keyOrNobody(key);
    if (positionMs != 0) line += ", from " + std::to_string(positionMs) + " ms";
    line += autoplay ? ", playing" : ", standing at the beginning";
    log(core::LogLevel::info, line);

    if (autoplay) {
        device_.playFrom(stream_.get());
        playing_ = true;
        publishPlayback(false);
        armThePlayhead();
    } else {
        playing_ = false;
        publishPlayback(false);
    }
}

void RecordingPlayer::stopPlayingHere() {
    if (playheadTimer_ != 0) {
        loop_.cancel(playheadTimer_);
        playheadTimer_ = 0;
    }
    // The device lets go of the stream before it is freed.
    device_.playFrom(nullptr);
    stream_.reset();
    playing_ = false;
    openPath_.clear();
    openKey_.clear();
}

void RecordingPlayer::rememberWhereItWas() {
    // Nothing is remembered for an empty key or when nothing is open.
    if (!stream_ || openKey_.empty() || openPath_.empty()) return;
    standings_[openKey_] = Standing{openPath_, stream_->positionMs()};
}

void RecordingPlayer::armThePlayhead() {
    // Cancels any pending tick, so only one is ever armed.
    if (playheadTimer_ != 0) loop_.cancel(playheadTimer_);
    playheadTimer_ = loop_.scheduleAfter(kPlayheadPeriod, [this] { playhead(); });
}

void RecordingPlayer::playhead() {
    // The fired timer's id is cleared first, so a later cancel never uses it.
    playheadTimer_ = 0;
    if (!stream_) return;
    // At the end the device lets go, the stream and the key's stored position go back to 0, a
    // finished report goes out and no new tick is armed.
    if (stream_->finished()) {
        device_.playFrom(nullptr);
        playing_ = false;
        stream_->seek(0);
        if (auto found = standings_.find(openKey_); found != standings_.end()) found->second.positionMs = 0;
        publishPlayback(true);
        return;
    }
    publishPlayback(false);
    armThePlayhead();
}

void RecordingPlayer::publishPlayback(bool finished) {
    // Without a listener nothing is built; with nothing open the report has zero times and an
    // empty key.
    if (!playbackListener_) return;
    Playback report;
    report.playing = playing_;
    report.finished = finished;
    if (stream_) {
        report.positionMs = stream_->positionMs();
        report.durationMs = stream_->durationMs();
        report.key = openKey_;
    }
    playbackListener_(report);
}

// The stream stays open at its position; only the device lets go and the ticks stop.
void RecordingPlayer::pauseHere(const std::string& key) {
    if (!isOpen(key)) {
        log(core::LogLevel::debug, "nothing is open to pause for " + keyOrNobody(key));
        return;
    }
    if (playheadTimer_ != 0) {
        loop_.cancel(playheadTimer_);
        playheadTimer_ = 0;
    }
    device_.playFrom(nullptr);
    playing_ = false;
    publishPlayback(false);
}

void RecordingPlayer::resumeHere(const std::string& key) {
    // The open key just reattaches. Another remembered key is opened at its stored position and
    // played: with A open at 30000 ms and B stored at 12000 ms, A is remembered at 30000 and B
    // plays from 12000. Unknown keys are logged and ignored.
    if (isOpen(key)) {
        device_.playFrom(stream_.get());
        playing_ = true;
        armThePlayhead();
        publishPlayback(false);
        return;
    }
    if (auto found = standings_.find(key); found != standings_.end()) {
        log(core::LogLevel::info, "the player goes to " + key + ", from " + keyOrNobody(stream_ ? openKey_ : ""));
        // Copied: opening may replace the entry.
        const Standing standing = found->second;
        openHere(standing.path, true, key, standing.positionMs);
        return;
    }
    log(core::LogLevel::debug, "nothing is open to play yet for " + keyOrNobody(key));
}

void RecordingPlayer::seekHere(std::uint64_t positionMs, const std::string& key) {
    if (isOpen(key)) {
        const bool wasPlaying = playing_;
        // The device lets go while the stream seeks and gets it back only if it was playing.
        device_.playFrom(nullptr);
        stream_->seek(positionMs);
        if (wasPlaying) device_.playFrom(stream_.get());
        publishPlayback(false);
        return;
    }
    // For a key that is not open only the stored position changes; unknown keys are ignored.
    if (auto found = standings_.find(key); found != standings_.end()) found->second.positionMs = positionMs;
}

void RecordingPlayer::speedHere(double speed, const std::string& key) {
    // Stored for the key even when it is not open, so the speed applies when it next opens.
    standings_[key].speed = speed;
    if (isOpen(key)) stream_->setSpeed(speed);
}

void RecordingPlayer::sidesHere(bool nearSide, bool farSide, const std::string& key) {
    Standing& standing = standings_[key];
    standing.nearSide = nearSide;
    standing.farSide = farSide;
    if (isOpen(key)) stream_->setChannels(nearSide, farSide);
}

void RecordingPlayer::forgetHere(const std::string& key) {
    // The key's standing is dropped first; if it was open, the recording closes and the listener
    // learns that nothing is open.
    standings_.erase(key);
    if (!isOpen(key)) return;
    stopPlayingHere();
    publishPlayback(false);
}

}  // namespace kelvane::plugins::kelvane
