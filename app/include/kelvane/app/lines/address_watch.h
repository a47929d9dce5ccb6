#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>

namespace kelvane::ui {

// Tells the telephone its addresses may have moved when the network comes back or the machine wakes: the
// network through Qt's network information, the waking through a 20 s tick whose gap on the wall clock
// shows an absence (60 s or more). Lives on the GUI thread.
class AddressWatch : public QObject {
    Q_OBJECT

public:
    using Moved = std::function<void()>;
    using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch

    static constexpr int kTickMs = 20000;
    static constexpr std::int64_t kAwayMs = 60000;

    // An empty clock reads the wall clock.
    explicit AddressWatch(Moved moved, Clock clock = {}, QObject* parent = nullptr);

    // Once: the network watch (the platform's default backend, else GLib's monitor), then the tick.
    void install();
    // True when a network backend loaded.
    bool hearsTheNetwork() const { return hearsTheNetwork_; }
    bool ticking() const { return timer_.isActive(); }

public Q_SLOTS:
    void tick();
    void reachabilityChanged(QNetworkInformation::Reachability reachability);

private:
    Moved moved_;
    Clock clock_;
    QTimer timer_;
    std::int64_t lastTick_ = 0;
    bool hearsTheNetwork_ = false;
};

}  // namespace kelvane::ui
