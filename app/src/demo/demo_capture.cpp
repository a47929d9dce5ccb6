/*
 * Makes up a two-voice conversation as 16-bit samples on a timer and writes them to the local or
 * remote signal channel. capturing resets the clock and the seeded generator and starts the timer,
 * so each run plays the same conversation. quiet stops it. Each tick moves the clock on, switches
 * between talking and pausing and between syllables and gaps, and writes one buffer when the
 * signals are watched and someone is sounding. lastSoundMs_ records when each voice last sounded,
 * for bothVoicesInTheTrail.
 */
#include "kelvane/app/demo/demo_capture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace kelvane::ui {

namespace {

// The same conversation in every run.
constexpr std::uint32_t kSeed = 20260909;

}  // namespace

DemoCapture::DemoCapture(QObject* parent) : QObject(parent), generator_(kSeed) {
    timer_.setInterval(kTickMs);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &DemoCapture::tick);
}

void DemoCapture::capturing(const QString& what, int secondsIn) {
    what_ = what;
    capturing_ = true;
    headStartMs_ = static_cast<std::int64_t>(secondsIn) * 1000;
    elapsedMs_ = 0;
    resetClock();
    // Minus one means that voice has not sounded yet, so the trail check fails until both have
    // spoken.
    lastSoundMs_ = {-1, -1};
    generator_.seed(kSeed);
    clearSignals();
    timer_.start();
    Q_EMIT changed();
}

void DemoCapture::quiet() {
    if (!capturing_) return;
    capturing_ = false;
    what_.clear();
    timer_.stop();
    clearSignals();
    Q_EMIT changed();
}

bool DemoCapture::bothVoicesInTheTrail(int seconds) const {
    const std::int64_t window = static_cast<std::int64_t>(seconds) * 1000;
    // Example: with seconds 5, elapsed 12,000 and last sounds at 8,000 and 6,500, the gaps are
    // 4,000 and 5,500, so the second voice fails and the result is false.
    return std::all_of(lastSoundMs_.begin(), lastSoundMs_.end(),
                       [&](std::int64_t at) { return at >= 0 && elapsedMs_ - at <= window; });
}

void DemoCapture::watchSignals(const std::string& callId) {
    const bool watch = !callId.empty();
    // Only a change acts, and stopping the watch empties the signals.
    if (watch == watched_) return;
    watched_ = watch;
    if (!watch) clearSignals();
}

void DemoCapture::resetClock() {
    nextTurnMs_ = 0;
    // Starting in a pause with the first voice means the first tick switches to the second voice,
    // so the second voice speaks first.
    pausing_ = true;
    talking_ = first;
    nextSyllableMs_ = 0;
    inGap_ = false;
    loudness_ = 1.0;
    envelopePhase_ = 0;
    voicePhase_ = 0;
}

void DemoCapture::clearSignals() { signals_.clear(); }

int DemoCapture::draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator_); }

void DemoCapture::tick() {
    elapsedMs_ += kTickMs;

    if (elapsedMs_ >= nextTurnMs_) {
        int length = 0;
        if (pausing_) {
            pausing_ = false;
            talking_ = talking_ == first ? second : first;
            // A turn talks for 1,800 to 5,200 ms, and a pause between turns lasts 220 to 700 ms.
            length = draw(1800, 5200);
            nextSyllableMs_ = 0;
        } else {
            pausing_ = true;
            length = draw(220, 700);
        }
        nextTurnMs_ = elapsedMs_ + length;
    }

    if (!pausing_ && elapsedMs_ >= nextSyllableMs_) {
        // Sound and gap alternate within a turn: sound lasts 140 to 460 ms with a fresh loudness
        // from 0.06 to 1.0, and a gap lasts 60 to 220 ms.
        inGap_ = !inGap_;
        int length = 0;
        if (!inGap_) {
            length = draw(140, 460);
            loudness_ = 0.06 + 0.94 * std::generate_canonical<double, std::numeric_limits<double>::digits>(generator_);
        } else {
            length = draw(60, 220);
        }
        nextSyllableMs_ = elapsedMs_ + length;
    }

    // The clock and the random draws move on even when nobody watches, so the conversation is the
    // same whether it is watched or not.
    if (!watched_ || pausing_ || inGap_) return;

    constexpr double kTwoPi = 2 * std::numbers::pi;
    // The three harmonic weights add up to 1 and the envelope and loudness stay at or below 1, so
    // a sample never exceeds about 0.34 × 32767 ≈ 11,141, well inside the clamp.
    const double frequency = talking_ == first ? 190.0 : 115.0;
    for (auto& sample : buffer_) {
        envelopePhase_ += kTwoPi * 4.5 / kRate;
        voicePhase_ += kTwoPi * frequency / kRate;
        const double e = std::pow(std::abs(std::sin(envelopePhase_)), 0.6);
        const double v = voicePhase_;
        const double value = (0.75 * e + 0.25) * (0.34 * loudness_) *
                             (0.62 * std::sin(v) + 0.26 * std::sin(2 * v) + 0.12 * std::sin(3 * v)) * 32767;
        sample = static_cast<std::int16_t>(std::clamp(value, -32767.0, 32767.0));
    }
    lastSoundMs_[talking_] = elapsedMs_;
    core::SignalChannel& channel = talking_ == first ? signals_.local() : signals_.remote();
    channel.ring().write(buffer_.data(), buffer_.size());
}

}  // namespace kelvane::ui
