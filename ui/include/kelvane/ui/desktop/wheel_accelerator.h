#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QPointingDevice>
#include <QTimer>
#include <QWindow>

#include <cstdint>
#include <deque>

// Makes quick notches of a mouse wheel in one direction scroll further: an event filter for the application
// that takes each plain vertical wheel event of a window and sends the window its own, the angle scaled by
// how much turned within the last 200 ms (1 to 5 times). A high-resolution wheel's parts are gathered into
// whole notches; a remainder goes on 40 ms after the last event, or before an event in the other direction
// or over another window. Horizontal, phased and touchpad scrolling pass untouched. GUI thread only.
namespace kelvane::ui {

class WheelAccelerator : public QObject {
    Q_OBJECT

public:
    explicit WheelAccelerator(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Notch {
        std::uint64_t at = 0;  // the events' own milliseconds
        int size = 0;          // absolute angle delta
    };

    void flush();
    void send(int delta, std::uint64_t timestamp);
    double factorFor(int delta, std::uint64_t timestamp);

    std::deque<Notch> notches_;
    int direction_ = 0;
    QPointer<QWindow> target_;
    QPointF position_;
    QPointF globalPosition_;
    Qt::MouseButtons buttons_;
    Qt::KeyboardModifiers modifiers_;
    bool inverted_ = false;
    QPointer<const QPointingDevice> device_;
    std::uint64_t timestamp_ = 0;
    int pending_ = 0;  // in the wheel's units of 1/8 degree, not yet sent on
    QTimer timer_;
    bool sending_ = false;
};

}  // namespace kelvane::ui
