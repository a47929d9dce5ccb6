/*
 * Tells the rest of the program that this machine's addresses may have changed, by calling the
 * moved callback on two occasions. The first is a timer that fires every kTickMs and compares the
 * clock with the previous tick. The second is a reachability report from QNetworkInformation that
 * the network is online again. The constructor only prepares the timer, and nothing is heard until
 * install() runs. The clock is a callback, so a test can replace it.
 */
#include "kelvane/app/lines/address_watch.h"

#include <QDateTime>

#include <string>
#include <utility>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::ui {

AddressWatch::AddressWatch(Moved moved, Clock clock, QObject* parent)
    : QObject(parent), moved_(std::move(moved)), clock_(std::move(clock)), timer_(this) {
    // Without a clock passed in, wall-clock milliseconds since the epoch are used.
    if (!clock_) clock_ = [] { return QDateTime::currentMSecsSinceEpoch(); };
    lastTick_ = clock_();
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &AddressWatch::tick);
}

void AddressWatch::install() {
    // Qt 6.4 tries only NetworkManager by default; GLib's monitor follows the kernel's routes without it.
    hearsTheNetwork_ = QNetworkInformation::loadDefaultBackend() || QNetworkInformation::loadBackendByName(u"glib");
    if (hearsTheNetwork_ && QNetworkInformation::instance() != nullptr)
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                &AddressWatch::reachabilityChanged);
    else
        core::Logger::instance().log(core::LogLevel::debug, "registration",
                                     "this system offers no way to hear about the network coming back; the lines "
                                     "will come back on the retry clock alone");
    // Restarting the measure here keeps the time between construction and install from counting as
    // a sleep at the first tick.
    lastTick_ = clock_();
    timer_.start();
}

void AddressWatch::tick() {
    const std::int64_t now = clock_();
    const std::int64_t gap = now - lastTick_;
    lastTick_ = now;
    // A gap shorter than kAwayMs is an ordinary tick, and only lastTick_ moves.
    if (gap < kAwayMs) return;
    // The tick's timer stops while the machine sleeps, the wall clock does not: the gap is the sleep.
    const std::string seconds = std::to_string(gap / 1000);
    const core::LogAttribute attributes[] = {{"seconds", seconds}};
    core::Logger::instance().log(core::LogLevel::info, "registration",
                                 "this machine was away for longer than a tick of ours; telling the stack its "
                                 "addresses may have moved",
                                 attributes);
    if (moved_) moved_();
}

void AddressWatch::reachabilityChanged(QNetworkInformation::Reachability reachability) {
    // Going offline or reaching only the local network does nothing; only a return to Online calls
    // moved.
    if (reachability == QNetworkInformation::Reachability::Online && moved_) moved_();
}

}  // namespace kelvane::ui
