/*
 * Tests Desktop's window placement, taskbar and edge control, frame offsets, shortcut text and
 * bring-to-front logging on Qt's offscreen platform. Each test gets a fresh Desktop, a phone
 * window and a plain QObject that is passed wherever a window is expected, to check how
 * non-windows are handled. The Logger singleton is pointed at a LineCatcher at debug level, so
 * tests can compare exactly what Desktop logs. TearDown restores the level, the sink and the
 * layout direction, which are process-wide and would otherwise carry into later tests.
 */
#include "kelvane/ui/desktop/desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeySequence>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"

using namespace kelvane;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

// The offscreen platform: one 800 × 800 screen, no X11. A phone window 300 wide, never shown.
class Desktop : public ::testing::Test {
protected:
    void SetUp() override {
        phone.resize(300, 600);
        core::Logger::instance().setSink(lines);
        core::Logger::instance().setLevel(core::LogLevel::debug);
    }
    void TearDown() override {
        core::Logger::instance().setLevel(core::LogLevel::info);
        core::Logger::instance().setSink(nullptr);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // Only the message texts are compared, not levels or other fields of a line.
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& line : lines->lines) texts.push_back(line.message);
        return texts;
    }

    ui::Desktop desktop;
    QWindow phone;
    QObject notAWindow;
    std::shared_ptr<core::testing::LineCatcher> lines = std::make_shared<core::testing::LineCatcher>();
};

TEST_F(Desktop, OffX11NeitherTaskBarNorEdgesAreControlled) {
    // Off X11 neither is controlled, so the calls below change nothing, refuse a reservation of 40
    // and of 0 alike, and log nothing.
    EXPECT_FALSE(desktop.controlsTaskbarEntry());
    EXPECT_FALSE(desktop.edgesReservable());
    EXPECT_FALSE(desktop.property("edgesReservable").toBool());
    phone.create();
    desktop.setTaskbarEntry(&phone, false);
    EXPECT_FALSE(desktop.reserveEdge(&phone, "top", 40));
    EXPECT_FALSE(desktop.reserveEdge(&phone, "top", 0));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Desktop, NoticesStandInTheCornerOfTheWorkArea) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 800, 800));
    // Bottom-right corner of the work area: 800 − 400 = 400 across and 800 − 300 = 500 down.
    EXPECT_EQ(desktop.noticePlace(400, 300), QRect(400, 500, 400, 300));
    // A notice larger than the work area is cut down to the work area itself.
    EXPECT_EQ(desktop.noticePlace(1000, 900), QRect(0, 0, 800, 800));
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    // Right-to-left moves it to the bottom-left corner at x = 0; a width of 1000 is cut to 800
    // while a height of 300 still sits at y = 500.
    EXPECT_EQ(desktop.noticePlace(400, 300), QRect(0, 500, 400, 300));
    EXPECT_EQ(desktop.noticePlace(1000, 300), QRect(0, 500, 800, 300));
}

TEST_F(Desktop, SidePanelsGoWhereTheyFit) {
    struct Case {
        const char* name;
        int phoneX, panelWidth, takenRight, takenLeft;
        QVariantMap place;
    };
    const auto at = [](int x, bool right, bool stuck) {
        return QVariantMap{{"x", x}, {"y", 30}, {"right", right}, {"stuck", stuck}};
    };
    // Case 1: the phone ends at 100 + 300 = 400, past 50 taken is 450, and 450 + 200 fits in 800,
    // so it is stuck right at 450. Case 3: 550 + 100 + 200 = 850 overflows, so it touches the
    // phone at 550. Case 4, on the left: 350 − 200 − 200 is below 0, so it touches at 150.
    const std::vector<Case> cases = {
        {"right, past what is taken", 100, 200, 50, 0, at(450, true, true)},
        {"at the right edge: left, past what is taken", 450, 200, 100, 20, at(230, false, true)},
        {"right, touching the phone", 250, 200, 100, 100, at(550, true, true)},
        {"left, touching the phone", 350, 200, 100, 200, at(150, false, true)},
        {"no room, phone on the left half: against the right edge", 240, 300, 0, 0, at(500, true, false)},
        {"no room, phone on the right half: against the left edge", 250, 300, 0, 0, at(0, false, false)},
    };
    // When neither side fits, moving the phone from 240 to 250 flips the panel from the right
    // edge, 800 − 300 = 500, to the left edge, 0, and it is not stuck.
    for (const auto& c : cases)
        EXPECT_EQ(desktop.panelPlace(&phone, c.phoneX, 30, c.panelWidth, c.takenRight, c.takenLeft), c.place)
            << c.name;
    // Anything that is not a window gets an empty map.
    EXPECT_EQ(desktop.panelPlace(&notAWindow, 100, 30, 200, 0, 0), QVariantMap());
}

TEST_F(Desktop, ASidePanelStandsOnItsSideAsFarAsItFits) {
    struct Case {
        const char* name;
        int phoneX, panelWidth, taken;
        bool right;
        int x;
    };
    // Right against the edge: 300 + 300 = 600 and 600 + 300 overflows 800, so it stands at 800 −
    // 300 = 500. Left touching the phone: 250 − 100 − 200 is below 0, so it stands at 250 − 200 =
    // 50.
    const std::vector<Case> cases = {
        {"right, past what is taken", 100, 200, 50, true, 450},
        {"right, touching the phone", 250, 200, 100, true, 550},
        {"right, against the edge", 300, 300, 0, true, 500},
        {"left, past what is taken", 450, 200, 20, false, 230},
        {"left, touching the phone", 250, 200, 100, false, 50},
        {"left, against the edge", 100, 200, 0, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktop.panelStand(&phone, c.phoneX, 30, c.panelWidth, c.taken, c.right), c.x) << c.name;
    // For a non-window the phone's x comes back unchanged.
    EXPECT_EQ(desktop.panelStand(&notAWindow, 123, 30, 200, 0, true), 123);
}

TEST_F(Desktop, FrameOffsetIsNothingBeforeAFrameIsLearnt) {
    EXPECT_EQ(desktop.frameOffset(), QPoint(0, 0));
    desktop.learnFrame(&notAWindow);
    EXPECT_EQ(desktop.frameOffset(), QPoint(0, 0));
    desktop.learnFrame(&phone);
    QWindow framed;
    framed.setFlags(phone.flags());
    framed.create();
    // The learnt offset is the left and top frame margins of a created window with the phone's
    // flags.
    EXPECT_EQ(desktop.frameOffset(), QPoint(framed.frameMargins().left(), framed.frameMargins().top()));
    // One probe serves every caller.
    QWindow bare;
    bare.setFlags(Qt::FramelessWindowHint);
    desktop.learnFrame(&bare);
    EXPECT_EQ(desktop.frameOffset(), QPoint(framed.frameMargins().left(), framed.frameMargins().top()));
}

TEST_F(Desktop, ShortcutsPointerAndPlaces) {
    // The text is the platform's native text for the key sequence; an unknown key gives an empty
    // string.
    EXPECT_EQ(desktop.shortcutText(QKeySequence::Copy), QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    EXPECT_FALSE(desktop.shortcutText(QKeySequence::Copy).isEmpty());
    EXPECT_EQ(desktop.shortcutText(QKeySequence::UnknownKey), "");
    EXPECT_FALSE(desktop.pointerHeld());

    // keepPlace moves the window at once, and placeNow then overrides that place.
    desktop.keepPlace(&phone, 40, 50);
    EXPECT_EQ(phone.position(), QPoint(40, 50));
    desktop.placeNow(&phone, 60, 70);
    EXPECT_EQ(phone.position(), QPoint(60, 70));
    QTest::qWait(200);
    EXPECT_EQ(phone.position(), QPoint(60, 70));  // the stopped check moved nothing back
    // A non-window is neither moved nor logged.
    desktop.keepPlace(&notAWindow, 1, 2);
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(Desktop, BringingForwardAWindowClosedWithinHalfASecondTouchesItNoMore) {
    auto window = std::make_unique<QWindow>();
    window->setTitle("Phone");
    window->resize(300, 600);
    window->show();
    // One line is logged at once, ending with the window's frame as x,y widthxheight.
    desktop.bringToFront(window.get());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_THAT(messages()[0], StartsWith("brought \"Phone\" forward: every step, and it "));
    const QRect frame = window->frameGeometry();
    EXPECT_THAT(messages()[0], ::testing::EndsWith(" at " + std::to_string(frame.x()) + "," +
                                                   std::to_string(frame.y()) + " " + std::to_string(frame.width()) +
                                                   "x" + std::to_string(frame.height())));
    // The window is destroyed before the half-second follow-up, so after 700 ms there is still
    // only one line.
    window.reset();
    QTest::qWait(700);
    EXPECT_EQ(messages().size(), 1u);

    QWindow hidden;
    hidden.setTitle("Hidden");
    desktop.bringToFront(&hidden);
    // A hidden window's line is marked HIDDEN, and its follow-up line arrives within 2 s, making
    // three lines in all.
    EXPECT_THAT(messages().back(), ::testing::HasSubstr(", HIDDEN"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return messages().size() == 3; }, 2000));
    EXPECT_THAT(messages().back(), StartsWith("half a second later: "));
    // A non-window adds no line.
    desktop.bringToFront(&notAWindow);
    EXPECT_EQ(messages().size(), 3u);
}

}  // namespace
