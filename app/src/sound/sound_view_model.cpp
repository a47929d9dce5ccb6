/*
 * Keeps sound meters for the call or capture named by a source, and tells the screen when to
 * redraw. A visualisation and a non-empty source make it "showing". A precise 16 ms timer runs
 * only while it is showing and the window is on screen. Each tick polls the near and far channels
 * through the feed and recomputes their noise floors and gated trails. The level, peak, wave and
 * spectrum getters read that state back and return zero or empty spans when nothing is being read.
 */
#include "kelvane/app/sound/sound_view_model.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <string>

#include "kelvane/app/sound/signal_gating.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {
namespace {

constexpr int kFrameMs = 16;
constexpr double kSliceMs = 50;
constexpr qint64 kLogEveryMs = 1000;

qint64 steadyMs() {
    // Started once, on the first call; every later call measures from that same start, so readings
    // only grow.
    static const QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

QString fixed(double v) { return QString::number(v, 'f', 2); }

QString sideText(const core::SignalChannel& channel) {
    const double level = channel.meter().reading();
    // Maps a linear reading onto a 60 dB scale: 1.0 gives 0 dBFS, 0.5 gives -30, and any reading
    // at or below 0 is pinned to -60.
    const double db = level <= 0 ? -60 : (level - 1) * 60;
    const auto& values = channel.trail().values();
    // Lowest and highest of the recent trail values, shown as the "second" range in the log line.
    const auto [least, most] = recentRange(std::span<const double>(values.data(), values.size()));
    return fixed(level) + " (" + fixed(db) + " dBFS) peak " + fixed(channel.peakHold()) + " second " + fixed(least) +
           ".." + fixed(most);
}

}  // namespace

SoundViewModel::SoundViewModel(core::ISignalTaps* feed, Post post, QObject* parent)
    : QObject(parent), feed_(feed), post_(std::move(post)), clock_(steadyMs) {
    frames_.setInterval(kFrameMs);
    frames_.setTimerType(Qt::PreciseTimer);
    connect(&frames_, &QTimer::timeout, this, &SoundViewModel::tick);
}

int SoundViewModel::height() const {
    using enum Drawing;
    switch (drawing_) {
        case Histogram:
        case Wave:
        // Pixel height wanted by the drawing; any other drawing, Nothing included, takes no room.
        case Spectrum: return 64;
        case Halo: return 132;
        default: return 0;
    }
}

void SoundViewModel::setClock(std::function<qint64()> clock) {
    // An empty function is ignored, so clock_ is always callable.
    if (clock) clock_ = std::move(clock);
}

core::SignalChannel& SoundViewModel::channel(bool near) const {
    core::CallSignals& signals = feed_->feed();
    // near selects the local side of the call signals, otherwise the remote side.
    return near ? signals.local() : signals.remote();
}

void SoundViewModel::setDrawing(core::Visualisation drawing) {
    const int number = static_cast<int>(drawing);
    // Only values 1 to 7 name a drawing; anything outside that range becomes Nothing instead of an
    // unnamed enum value.
    const Drawing wanted = number >= 1 && number <= 7 ? static_cast<Drawing>(number) : Drawing::Nothing;
    if (wanted == drawing_) return;
    drawing_ = wanted;
    Q_EMIT drawingChanged();
    // Retargeting comes before updateShowing, so the feed is told what to watch before frames
    // start.
    retarget();
    updateShowing();
}

void SoundViewModel::setSource(const QString& source) {
    if (source == source_) return;
    source_ = source;
    retarget();
    updateShowing();
}

void SoundViewModel::retarget() {
    if (!post_) return;
    // An empty name while nothing is drawn asks the feed to watch no signals.
    std::string name = drawing_ == Drawing::Nothing ? std::string() : source_.toStdString();
    core::ISignalTaps* feed = feed_;
    // The job captures the feed pointer and a copied name, not this, so it does not touch the view
    // model when it runs later through post_.
    post_([feed, name = std::move(name)] {
        if (feed != nullptr) feed->watchSignals(name);
    });
}

void SoundViewModel::startFrames() {
    // Resetting both times means the first tick measures its step from now, not from whenever the
    // frames last stopped.
    lastStep_ = clock_();
    lastFrame_ = lastStep_;
    frames_.start();
}

void SoundViewModel::updateShowing() {
    const bool now = drawing_ != Drawing::Nothing && !source_.isEmpty();
    if (now == showing_) return;
    showing_ = now;
    // The timer runs only when showing and on screen at once; losing either one stops it.
    if (showing_ && onScreen_)
        startFrames();
    else
        frames_.stop();
    Q_EMIT showingChanged();
}

void SoundViewModel::watchWindow(bool onScreen) {
    if (onScreen == onScreen_) return;
    onScreen_ = onScreen;
    // While not showing, frames stay stopped whatever the window does; the new onScreen_ still
    // counts for the next updateShowing.
    if (!showing_) return;
    if (onScreen_)
        startFrames();
    else
        frames_.stop();
}

void SoundViewModel::tick() {
    if (feed_ == nullptr) return;
    const qint64 now = clock_();
    // A clock that steps backwards gives a zero step instead of a negative one.
    const std::chrono::milliseconds step(std::max<qint64>(now - lastStep_, 0));
    lastStep_ = now;
    const bool spectrum = core::needsSpectrum(static_cast<core::Visualisation>(drawing_));
    core::SignalChannel& near = channel(true);
    core::SignalChannel& far = channel(false);
    const std::uint64_t nearFrames = near.poll(step, spectrum);
    const std::uint64_t farFrames = far.poll(step, spectrum);
    // Floors and trails are recomputed only when a side produced new frames. lastFrame_ then
    // moves, which restarts stepProgress.
    if (nearFrames > 0 || farFrames > 0) {
        lastFrame_ = now;
        const auto gate = [](const core::SignalChannel& from, double& floor, Trail& into) {
            const auto& values = from.trail().values();
            floor = noiseFloor(std::span<const double>(values.data(), values.size()));
            // Each raw trail value is gated against the floor just measured, into a trail of the
            // view model's own.
            for (std::size_t i = 0; i < values.size(); ++i) into[i] = gateLevel(values[i], floor);
        };
        gate(near, nearFloor_, nearTrail_);
        gate(far, farFloor_, farTrail_);
    }
    logSignal();
    Q_EMIT advanced();
}

void SoundViewModel::logSignal() {
    if (feed_ == nullptr || source_.isEmpty()) return;
    const qint64 now = clock_();
    // Throttles logging to one line per 1000 ms; a negative lastLog_ counts as never logged.
    if (lastLog_ >= 0 && now - lastLog_ < kLogEveryMs) return;
    lastLog_ = now;
    const std::string message =
        ("signal: near " + sideText(channel(true)) + "; far " + sideText(channel(false))).toStdString();
    const std::string call = source_.toStdString();
    const std::array attributes{core::LogAttribute("call", call)};
    core::Logger::instance().log(core::LogLevel::debug, "ui", message, attributes);
}

double SoundViewModel::levelOf(bool near) const {
    if (!reading()) return 0;
    // The live meter reading is gated with the floor from the last tick that brought frames.
    return gateLevel(channel(near).meter().reading(), near ? nearFloor_ : farFloor_);
}

double SoundViewModel::peakOf(bool near) const {
    if (!reading()) return 0;
    return gateLevel(channel(near).peakHold(), near ? nearFloor_ : farFloor_);
}

std::span<const double> SoundViewModel::waveOf(bool near) const {
    if (!reading()) return {};
    const Trail& trail = near ? nearTrail_ : farTrail_;
    return {trail.data(), trail.size()};
}

std::span<const float> SoundViewModel::spectrumOf(bool near) const {
    // Bands are offered only for drawings that need a spectrum, matching what tick asks the
    // channels to compute.
    if (!reading() || !core::needsSpectrum(static_cast<core::Visualisation>(drawing_))) return {};
    const auto& bands = channel(near).spectrum().bands();
    return {bands.data(), bands.size()};
}

double SoundViewModel::stepProgress() const {
    if (!showing_ || lastFrame_ < 0) return 1;
    // Fraction of a 50 ms slice since the last new frame: 25 ms later gives 0.5, and anything past
    // 50 ms stays at 1.
    return std::clamp(static_cast<double>(clock_() - lastFrame_) / kSliceMs, 0.0, 1.0);
}

}  // namespace kelvane::ui
