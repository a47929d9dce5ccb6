/*
 * Tests WheelAccelerator as an application event filter by sending built QWheelEvents to two
 * windows and recording what each one finally receives. Both WheelWindows append to one shared
 * journal, so order across windows is checked too, and each keeps the remaining event fields in
 * details. The expected values follow the accelerator's behaviour: quick notches one way grow,
 * parts of a notch are held until whole or until a pause, and horizontal, phased and touchpad
 * events pass unchanged.
 */
#include "kelvane/ui/desktop/wheel_accelerator.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

using namespace kelvane;

namespace {

struct Received {
    std::string window;
    QPoint angle;
    quint64 at = 0;

    bool operator==(const Received&) const = default;
};

// The rest of what a window was handed.
struct Details {
    Qt::ScrollPhase phase = Qt::NoScrollPhase;
    QPointF position;
    QPoint pixels;
    Qt::KeyboardModifiers modifiers;
};

// Lets gtest print a Received when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Received& got) {
    return out << got.window << " (" << got.angle.x() << "," << got.angle.y() << ") at " << got.at;
}

// A window that writes down every wheel event that reaches it.
class WheelWindow : public QWindow {
public:
    // The journal is kept by reference, so it must outlive the window.
    WheelWindow(std::string name, std::vector<Received>& journal) : name_(std::move(name)), journal_(journal) {}

    std::vector<Details> details;

protected:
    void wheelEvent(QWheelEvent* event) override {
        journal_.push_back({name_, event->angleDelta(), event->timestamp()});
        details.push_back({event->phase(), event->position(), event->pixelDelta(), event->modifiers()});
        event->accept();
    }

private:
    std::string name_;
    std::vector<Received>& journal_;
};

// The accelerator on the application, as start-up installs it, and two windows that are never shown.
class WheelAccelerator : public ::testing::Test {
protected:
    void SetUp() override { qApp->installEventFilter(&accelerator); }
    void TearDown() override { qApp->removeEventFilter(&accelerator); }

    void turn(QWindow& window, QPoint angle, quint64 at, Qt::ScrollPhase phase = Qt::NoScrollPhase,
              const QPointingDevice* device = QPointingDevice::primaryPointingDevice()) {
        // Position (40, 50), global position (140, 150) and pixel delta (3, 3) are fixed so the
        // test can see which fields survive the filter.
        QWheelEvent event(QPointF(40, 50), QPointF(140, 150), QPoint(3, 3), angle, Qt::NoButton,
                          Qt::ControlModifier, phase, false, Qt::MouseEventNotSynthesized, device);
        event.setTimestamp(at);
        // sendEvent delivers at once, so the filter has run when turn returns; only held parts
        // wait for its timer.
        QCoreApplication::sendEvent(&window, &event);
    }
    void notch(QWindow& window, int delta, quint64 at) { turn(window, QPoint(0, delta), at); }

    std::vector<Received> got;
    WheelWindow list{"list", got};
    WheelWindow other{"other", got};
    ui::WheelAccelerator accelerator;
};

TEST_F(WheelAccelerator, QuickNotchesInOneDirectionScrollFurther) {
    notch(list, 120, 1000);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (Received{"list", {0, 120}, 1000}));
    EXPECT_EQ(list.details[0].position, QPointF(40, 50));
    EXPECT_EQ(list.details[0].modifiers, Qt::ControlModifier);
    // The pixel delta of (3, 3) arrives as (0, 0), while position and modifiers are kept.
    EXPECT_EQ(list.details[0].pixels, QPoint(0, 0));

    // At 50 ms apart the second notch arrives as 3 × 120 and the third as 5 × 120; turning back
    // resets to 120, as does a notch 350 ms later.
    notch(list, 120, 1050);
    notch(list, 120, 1100);
    notch(list, -120, 1150);
    notch(list, -120, 1500);
    EXPECT_EQ(got, (std::vector<Received>{{"list", {0, 120}, 1000},
                                          {"list", {0, 360}, 1050},
                                          {"list", {0, 600}, 1100},
                                          {"list", {0, -120}, 1150},
                                          {"list", {0, -120}, 1500}}));
}

TEST_F(WheelAccelerator, GathersPartsOfANotchAndSendsTheRestAfterAPause) {
    // Three 30s make 90 and are all held; the fourth completes 120, sent with its own time 1030,
    // and the fifth is held again.
    notch(list, 30, 1000);
    notch(list, 30, 1010);
    notch(list, 30, 1020);
    EXPECT_TRUE(got.empty());
    notch(list, 30, 1030);
    notch(list, 30, 1040);
    ASSERT_EQ(got, (std::vector<Received>{{"list", {0, 120}, 1030}}));
    // The 40 ms timer sends the remainder, 1.5 times as large after the whole notch 50 ms before.
    EXPECT_TRUE(QTest::qWaitFor([&] { return got.size() == 2; }, 2000));
    // The remainder is stamped 1040 + 40 = 1080 and grows to 30 × 1.5 = 45.
    EXPECT_EQ(got, (std::vector<Received>{{"list", {0, 120}, 1030}, {"list", {0, 45}, 1080}}));
}

TEST_F(WheelAccelerator, ARemainderGoesToItsOwnWindowFirst) {
    notch(list, 30, 1000);
    notch(other, 120, 1500);
    // list's held 30 goes out first, unscaled and stamped 1000 + 40, before other's notch.
    EXPECT_EQ(got, (std::vector<Received>{{"list", {0, 30}, 1040}, {"other", {0, 120}, 1500}}));
    // And one in the other direction goes before the turn.
    notch(other, 60, 1600);
    notch(other, -120, 1610);
    EXPECT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2], (Received{"other", {0, 120}, 1640}));  // 60, twice as large after a notch 140 ms before
    EXPECT_EQ(got[3], (Received{"other", {0, -120}, 1610}));
}

TEST_F(WheelAccelerator, HorizontalPhasedAndTouchpadScrollingPassUnchanged) {
    const QPointingDevice touchpad("pad", 4711, QInputDevice::DeviceType::TouchPad,
                                   QPointingDevice::PointerType::Finger,
                                   QInputDevice::Capability::Position | QInputDevice::Capability::Scroll, 2, 0);
    turn(list, {120, 0}, 1000);
    turn(list, {0, 120}, 1001, Qt::ScrollUpdate);
    turn(list, {0, 120}, 1002, Qt::NoScrollPhase, &touchpad);
    turn(list, {40, 120}, 1003);
    // Passed events start no run: this notch, 4 ms after them, still arrives as 120.
    notch(list, 120, 1004);
    EXPECT_EQ(got, (std::vector<Received>{{"list", {120, 0}, 1000},
                                          {"list", {0, 120}, 1001},
                                          {"list", {0, 120}, 1002},
                                          {"list", {40, 120}, 1003},
                                          {"list", {0, 120}, 1004}}));
    EXPECT_EQ(list.details[1].phase, Qt::ScrollUpdate);
}

TEST_F(WheelAccelerator, AWindowGoneBeforeItsRemainderGetsNothing) {
    {
        std::vector<Received> lost;
        // lost is declared first, so it outlives brief.
        WheelWindow brief("brief", lost);
        notch(brief, 30, 1000);
    }
    // 80 ms covers the 40 ms timer that would have sent brief's remainder after brief was gone.
    QTest::qWait(80);
    notch(list, 120, 2000);
    // Only list's notch is recorded, unscaled, as list had no notch before it.
    EXPECT_EQ(got, (std::vector<Received>{{"list", {0, 120}, 2000}}));
}

}  // namespace
