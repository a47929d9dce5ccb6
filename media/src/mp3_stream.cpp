/*
 * Plays an MP3 file at a fixed rate through a worker thread. start opens the file and launches
 * run. run decodes the audio, resamples it linearly, mixes the chosen channels to mono, passes it
 * through the speed stretcher and cuts the result into kFrameSamples frames in a ring. The audio
 * side calls pull to take frames without the mutex. start, seek and stop take the mutex and empty
 * the ring through restartRing, which coordinates with pull through the emptying_ and pulling_
 * flags.
 */
#include "kelvane/media/mp3_stream.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "kelvane/media/mp3_decoder.h"

namespace kelvane::media {

namespace {

// Falls back to 16000, so the divisions by rate_ in positionMs and elsewhere always have a nonzero
// divisor.
std::uint32_t orDefault(std::uint32_t rate) {
    return rate == 0 ? 16000 : rate;
}

}  // namespace

Mp3Stream::Mp3Stream(std::filesystem::path file, std::uint32_t playbackRate)
    : file_(std::move(file)),
      rate_(orDefault(playbackRate)),
      reader_(std::make_unique<Reader>()),
      ring_(2 * std::uint64_t(rate_), 2 * std::uint64_t(rate_) / kFrameSamples + 8),
      block_(kFrameSamples),
      frame_(kFrameSamples),
      stretch_(rate_) {}

Mp3Stream::~Mp3Stream() {
    stop();
}

bool Mp3Stream::start() {
    std::unique_lock lock(mutex_);
    // Calling start while the worker is already running reports success and changes nothing.
    if (thread_.joinable()) return true;
    try {
        if (!succeeded(reader_->open(file_))) return false;
    } catch (const std::filesystem::filesystem_error&) {
        return false;
    }
    const auto& info = reader_->info();
    if (info.sampleRate == 0 || info.channels == 0) {
        reader_->close();
        return false;
    }
    fileRate_ = info.sampleRate;
    channels_ = info.channels;
    // For example, 441000 frames at 44100 Hz is 10000 ms.
    durationMs_ = info.frames * 1000 / fileRate_;
    readPosition_ = 0;
    played_ = 0;
    ended_ = false;
    stopping_ = false;
    restartRing();
    decoded_.clear();
    frameFill_ = 0;
    stretch_.reset();
    stretch_.setSpeed(speed_);
    thread_ = std::thread([this] { run(); });
    return true;
}

// stopping_ is set under the mutex so run's wait predicate sees it. The join happens without the
// mutex held, because run needs to take the mutex again before it can exit.
void Mp3Stream::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    reader_->close();
}

void Mp3Stream::seek(std::uint64_t ms) {
    std::lock_guard lock(mutex_);
    // Clamps the target to the duration, then converts milliseconds to file frames. A target at or
    // past the end makes the decoder report end of file.
    if (reader_->isOpen()) reader_->seek(std::min(ms, durationMs_) * fileRate_ / 1000);
    readPosition_ = 0;
    decoded_.clear();
    frameFill_ = 0;
    restartRing();
    stretch_.reset();
    stretch_.setSpeed(speed_);
    // Position is counted in output-rate samples: 1500 ms at 16000 Hz is 24000.
    played_ = ms * rate_ / 1000;
    ended_ = false;
    wake_.notify_all();
}

void Mp3Stream::setSpeed(double speed) {
    speed_ = std::clamp(speed, 0.25, 4.0);
}

void Mp3Stream::setChannels(bool near, bool far) {
    // Choosing neither side means both are played.
    if (!near && !far) near = far = true;
    near_ = near;
    far_ = far;
}

std::uint64_t Mp3Stream::positionMs() const {
    return played_ * 1000 / rate_;
}

// Runs on the consumer thread without the mutex. pulling_ is raised before emptying_ is checked,
// so restartRing either sees the read in progress or pull sees the emptying.
std::uint64_t Mp3Stream::pull(std::span<std::int16_t> into) {
    pulling_ = true;
    if (emptying_) {
        pulling_ = false;
        return 0;
    }
    core::RecordingRing::Frame frame;
    const bool got = ring_.read(frame, into);
    pulling_ = false;
    if (!got) return 0;
    // Advances by source time, not by samples handed out: 160 samples at speed 2 add 320.
    played_ += std::uint64_t(std::llround(double(frame.samples) * speed_));
    return frame.samples;
}

bool Mp3Stream::finished() const {
    // Finished only when decoding has ended and the ring has been drained as well.
    return ended_ && ring_.waiting() == 0;
}

void Mp3Stream::restartRing() {
    // Both flags are sequentially consistent, so either the puller sees `emptying_` or this thread
    // sees it pulling and waits the few instructions its read takes.
    emptying_ = true;
    while (pulling_) std::this_thread::yield();
    ring_.restart();
    emptying_ = false;
}

void Mp3Stream::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Pauses while the ring holds at least a second of audio, waking every 20 ms or at once
        // when stopping.
        if (ended_ || ring_.waiting() >= rate_) {
            wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopping_; });
            continue;
        }
        if (fill() == Step::audio) {
            deliver(false);
        } else {
            // At the end, flushes the stretcher's remaining audio into the ring, including a
            // partial last frame.
            stretch_.finish();
            deliver(true);
            ended_ = true;
        }
    }
}

Mp3Stream::Step Mp3Stream::fill() {
    stretch_.setSpeed(speed_);
    // Source frames per output sample. 44100 to 16000 gives 2.75625.
    const double step = double(fileRate_) / double(rate_);
    // Enough frames for a whole block, plus two so the last sample still has a neighbour to
    // interpolate with.
    const std::size_t wanted = std::size_t(std::ceil(step * double(kFrameSamples))) + 2;
    while (decoded_.size() / channels_ < wanted) {
        const std::size_t had = decoded_.size();
        decoded_.resize(had + wanted * channels_);
        const std::uint64_t got = reader_->read(std::span(decoded_.data() + had, wanted * channels_));
        decoded_.resize(had + got);
        if (got == 0) break;
    }
    const std::size_t frames = decoded_.size() / channels_;
    // Interpolation needs at least two frames, so a single leftover frame counts as the end.
    if (frames <= 1) return Step::end;

    const bool near = near_;
    const bool far = far_;
    std::size_t made = 0;
    while (made < kFrameSamples) {
        const std::size_t at = std::size_t(readPosition_);
        if (at + 1 >= frames) break;
        const double part = readPosition_ - double(at);
        auto sample = [&](unsigned channel) {
            const double a = decoded_[at * channels_ + channel];
            const double b = decoded_[(at + 1) * channels_ + channel];
            // Linear interpolation between neighbouring frames at the fractional position.
            return a + (b - a) * part;
        };
        double value;
        if (channels_ == 1) {
            value = sample(0);
        } else {
            value = (near ? sample(0) : 0.0) + (far ? sample(1) : 0.0);
            // With both sides chosen they are averaged; a single side is passed at full level.
            if (near && far) value /= 2;
        }
        block_[made++] = static_cast<std::int16_t>(std::clamp(value, -32768.0, 32767.0));
        readPosition_ += step;
    }
    // Drops the frames already passed and keeps only the fractional part of the read position.
    const std::size_t behind = std::min(std::size_t(readPosition_), frames);
    decoded_.erase(decoded_.begin(), decoded_.begin() + std::ptrdiff_t(behind * channels_));
    readPosition_ -= double(behind);
    if (made == 0) return Step::end;
    stretch_.write(std::span<const std::int16_t>(block_.data(), made));
    return Step::audio;
}

void Mp3Stream::deliver(bool final) {
    for (;;) {
        const std::uint64_t got = stretch_.read(std::span(frame_.data() + frameFill_, kFrameSamples - frameFill_));
        if (got == 0) break;
        frameFill_ += got;
        if (frameFill_ == kFrameSamples) {
            // During normal running, only full frames go into the ring; a partial frame waits in
            // frame_.
            ring_.write(0, frame_.data(), kFrameSamples);
            frameFill_ = 0;
        }
    }
    if (final && frameFill_ > 0) {
        ring_.write(0, frame_.data(), frameFill_);
        frameFill_ = 0;
    }
}

}  // namespace kelvane::media
