/*
 * Filters plain mouse-wheel events on windows and sends them on sped up. Vertical deltas are
 * gathered into whole notches of 120, and each notch is sent as a new wheel event, scaled by how
 * much wheel turning in the same direction arrived in the last 200 ms. A leftover part of a notch
 * is sent 40 ms after the last event by the timer, or earlier when the direction or the window
 * changes. The fields copied from the latest event build each new event, and sending_ lets those
 * events pass through the filter untouched.
 */
#include "kelvane/ui/desktop/wheel_accelerator.h"

#include <QCoreApplication>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kelvane::ui {

namespace {

constexpr int kNotch = 120;
constexpr int kRemainderWait = 40;  // ms after the last event before a part of a notch goes on
constexpr std::uint64_t kMemory = 200;  // ms of notches that speed the next one up

bool positive(int delta) { return delta > 0; }

}  // namespace

WheelAccelerator::WheelAccelerator(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setInterval(kRemainderWait);
    connect(&timer_, &QTimer::timeout, this, &WheelAccelerator::flush);
}

bool WheelAccelerator::eventFilter(QObject* watched, QEvent* event) {
    if (sending_ || event->type() != QEvent::Wheel) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint angle = wheel->angleDelta();
    // Only events with a vertical delta alone and no scroll phase are taken. Events with phases,
    // horizontal movement or a touchpad device pass through unchanged.
    if (angle.y() == 0 || angle.x() != 0 || wheel->phase() != Qt::NoScrollPhase) return false;
    if (wheel->device() != nullptr && wheel->device()->type() == QInputDevice::DeviceType::TouchPad) return false;

    // A leftover part of a notch is sent to its own window, in its own direction, before the new
    // event is counted.
    if (pending_ != 0 && (positive(pending_) != positive(angle.y()) || window != target_)) flush();

    target_ = window;
    position_ = wheel->position();
    globalPosition_ = wheel->globalPosition();
    buttons_ = wheel->buttons();
    modifiers_ = wheel->modifiers();
    inverted_ = wheel->inverted();
    device_ = wheel->pointingDevice();
    timestamp_ = wheel->timestamp();

    pending_ += angle.y();
    // For example, 30 pending plus a delta of 240 sends two notches of 120 and leaves 30, which
    // starts the timer.
    while (std::abs(pending_) >= kNotch) {
        const int step = pending_ > 0 ? kNotch : -kNotch;
        pending_ -= step;
        send(step, timestamp_);
    }
    if (pending_ != 0)
        timer_.start();
    else
        timer_.stop();
    // The original event is consumed, so the window only sees the events sent by send.
    wheel->accept();
    return true;
}

void WheelAccelerator::flush() {
    timer_.stop();
    if (pending_ == 0) return;
    const int delta = pending_;
    pending_ = 0;
    // The leftover's timestamp is moved on by the timer's wait, so its factor counts from the
    // moment it is sent.
    send(delta, timestamp_ + kRemainderWait);
}

void WheelAccelerator::send(int delta, std::uint64_t timestamp) {
    // With no target window, the delta is dropped without any event being sent.
    if (target_.isNull()) return;
    const double factor = factorFor(delta, timestamp);
    const int scaled = static_cast<int>(std::lround(delta * factor));
    // When no device was stored, the primary pointing device is used.
    const QPointingDevice* device = device_ ? device_.data() : QPointingDevice::primaryPointingDevice();
    QWheelEvent accelerated(position_, globalPosition_, QPoint(0, 0), QPoint(0, scaled), buttons_, modifiers_,
                            Qt::NoScrollPhase, inverted_, Qt::MouseEventNotSynthesized, device);
    accelerated.setTimestamp(timestamp);
    sending_ = true;
    QCoreApplication::sendEvent(target_.data(), &accelerated);
    sending_ = false;
}

// The factor is the total size of this turn plus the recent ones, measured in notches, mapped as
// (n − 1) × 2 + 1 and clamped to the range 1 to 5. One notch gives 1, two give 3, and three or
// more give 5. A 60-unit leftover on its own gives −0, which is clamped to 1.
double WheelAccelerator::factorFor(int delta, std::uint64_t timestamp) {
    if (delta == 0) return 1.0;
    const int direction = delta > 0 ? 1 : -1;
    // Reversing direction forgets the recent notches, so the first notch after a reversal is never
    // sped up.
    if (direction != direction_) {
        notches_.clear();
        direction_ = direction;
    }
    while (!notches_.empty() && timestamp - notches_.front().at >= kMemory) notches_.pop_front();
    notches_.push_back({timestamp, std::abs(delta)});
    int sum = 0;
    for (const Notch& notch : notches_) sum += notch.size;
    return std::clamp((sum / static_cast<double>(kNotch) - 1.0) * 2.0 + 1.0, 1.0, 5.0);
}

}  // namespace kelvane::ui
