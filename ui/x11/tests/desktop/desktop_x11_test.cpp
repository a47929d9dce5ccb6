/*
 * Drives ui::Desktop against a real X server and reads back the window properties it writes, for
 * the taskbar entry, edge reservation through a partial strut and a dock window type, and bringing
 * a window forward. The helpers talk straight to the server through Qt's xcb connection: atom
 * interns names, property fetches 32-bit values and holds searches an atom list. The fixture
 * captures log lines in a LineCatcher for each test, so tests can assert the exact messages
 * Desktop logs.
 */
#include "kelvane/ui/desktop/desktop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"

using namespace kelvane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

xcb_connection_t* connection() {
    // Valid only on the xcb platform, which SetUp asserts before any test body runs.
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t atom(const char* name) {
    xcb_connection_t* c = connection();
    // xcb allocates the reply with malloc, so std::free releases it at scope end. The zero
    // argument makes the server create the atom if it does not exist yet.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                              nullptr),
        &std::free);
    // A failed request yields XCB_ATOM_NONE instead of reading through a null reply.
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

// A 32-bit property of the window as the X server holds it; empty when it has none.
std::vector<std::uint32_t> property(const QWindow& window, const char* name, xcb_atom_t type) {
    xcb_connection_t* c = connection();
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, static_cast<xcb_window_t>(window.winId()), atom(name),
                                                   type, 0, 1024),
                               nullptr),
        &std::free);
    // A property of another format or type, or no property at all, reads as empty, so an ATOM list
    // cannot be mistaken for CARDINAL values.
    if (!reply || reply->format != 32 || reply->type != type) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, divided by four for the count of 32-bit items. At most 1024
    // items are requested.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

bool holds(const std::vector<std::uint32_t>& atoms, const char* name) {
    // Interns the name on each call and reports whether that atom appears in the list.
    return std::find(atoms.begin(), atoms.end(), atom(name)) != atoms.end();
}

// The xcb platform on Xvfb's 1280 × 800 screen, with no window manager: a work area that never shrinks.
class X11DesktopPeer : public ::testing::Test {
protected:
    // Every test needs xcb; a failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        core::Logger::instance().setSink(lines);
    }
    // Detaches the sink so the process-wide logger keeps no reference to this fixture's catcher.
    void TearDown() override { core::Logger::instance().setSink(nullptr); }

    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& line : lines->lines) texts.push_back(line.message);
        return texts;
    }

    std::shared_ptr<core::testing::LineCatcher> lines = std::make_shared<core::testing::LineCatcher>();
};

TEST_F(X11DesktopPeer, ControlsTheTaskBarEntryOfAWindowNotYetMapped) {
    ui::Desktop desktop;
    EXPECT_TRUE(desktop.controlsTaskbarEntry());
    EXPECT_TRUE(desktop.edgesReservable());

    QWindow window;
    window.setFlag(Qt::WindowStaysOnTopHint);
    window.create();
    // What the window had stays beside it.
    const xcb_atom_t above = atom("_NET_WM_STATE_ABOVE");
    // Writes an ABOVE state directly on the unmapped window, so the test can see that
    // setTaskbarEntry adds to the state list instead of replacing it.
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &above);
    desktop.setTaskbarEntry(&window, false);
    auto state = property(window, "_NET_WM_STATE", XCB_ATOM_ATOM);
    EXPECT_TRUE(holds(state, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(holds(state, "_NET_WM_STATE_ABOVE"));

    desktop.setTaskbarEntry(&window, false);
    // Asking a second time does not add the skip atom again, so the list stays at two atoms.
    EXPECT_EQ(property(window, "_NET_WM_STATE", XCB_ATOM_ATOM).size(), 2u);
    desktop.setTaskbarEntry(&window, true);
    state = property(window, "_NET_WM_STATE", XCB_ATOM_ATOM);
    EXPECT_FALSE(holds(state, "_NET_WM_STATE_SKIP_TASKBAR"));
    EXPECT_TRUE(holds(state, "_NET_WM_STATE_ABOVE"));

    // Mapped, it survives Qt's own state and the request goes to the window manager (there is none here).
    desktop.setTaskbarEntry(&window, false);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(holds(property(window, "_NET_WM_STATE", XCB_ATOM_ATOM), "_NET_WM_STATE_SKIP_TASKBAR"));
    desktop.setTaskbarEntry(&window, true);
    // A null window is passed too; the test only needs the call to return.
    desktop.setTaskbarEntry(nullptr, true);
}

TEST_F(X11DesktopPeer, AStripAlongAnEdgeIsAStrutThatThisServerNeverHonours) {
    ui::Desktop desktop;
    QWindow bar;
    bar.resize(600, 30);
    EXPECT_FALSE(desktop.reserveEdge(&bar, "top", 40));  // no native window yet
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));

    ASSERT_TRUE(desktop.reserveEdge(&bar, "top", 40));
    // The twelve CARDINALs follow _NET_WM_STRUT_PARTIAL order: left, right, top, bottom, then
    // start and end pairs per edge. A top strip of 40 gives top 40 and an x range from 0 to 1279,
    // the screen width 1280 less one.
    EXPECT_THAT(property(bar, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL),
                ElementsAre(0, 0, 40, 0, 0, 0, 0, 0, 0, 1279, 0, 0));
    EXPECT_THAT(property(bar, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM), ElementsAre(atom("_NET_WM_WINDOW_TYPE_DOCK")));
    // The bar is also moved and resized to fill the reserved strip, replacing the 600 × 30 it was
    // given.
    EXPECT_EQ(bar.geometry(), QRect(0, 0, 1280, 40));

    ASSERT_TRUE(desktop.reserveEdge(&bar, "Bottom", 40));  // only "bottom" itself is the bottom
    EXPECT_THAT(property(bar, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL),
                ElementsAre(0, 0, 40, 0, 0, 0, 0, 0, 0, 1279, 0, 0));
    ASSERT_TRUE(desktop.reserveEdge(&bar, "bottom", 30));
    // For the bottom, the height sits in the fourth slot and the x range in the last pair. The bar
    // moves to y 770, which is 800 minus 30.
    EXPECT_THAT(property(bar, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL),
                ElementsAre(0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 1279));
    EXPECT_EQ(bar.geometry(), QRect(0, 770, 1280, 30));

    ASSERT_TRUE(desktop.reserveEdge(&bar, "bottom", 0));
    // A height of zero removes the strut property entirely.
    EXPECT_THAT(property(bar, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL), IsEmpty());
    ASSERT_TRUE(desktop.reserveEdge(&bar, "top", 40));

    // Without a window manager the work area stays whole: three checks, then edges are given up.
    ASSERT_EQ(bar.screen()->availableGeometry(), QRect(0, 0, 1280, 800));
    const std::string givenUp =
        "this session keeps no room for a strip along an edge, so the phone stops standing above other windows";
    // Giving up is decided over several seconds, so the test waits up to eight for the one
    // message.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages().empty(); }, 8000));
    EXPECT_THAT(messages(), ElementsAre(givenUp));
    EXPECT_THAT(property(bar, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL), IsEmpty());
    // Once edges are given up, reserving is refused and writes nothing.
    EXPECT_FALSE(desktop.reserveEdge(&bar, "top", 40));
    EXPECT_THAT(property(bar, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL), IsEmpty());
    // The other chains of checks found it settled and said nothing more.
    QTest::qWait(1600);
    EXPECT_THAT(messages(), ElementsAre(givenUp));
}

TEST_F(X11DesktopPeer, TheStripIsGivenBackWhenItsWindowGoes) {
    auto desktop = std::make_unique<ui::Desktop>();
    auto bar = std::make_unique<QWindow>();
    bar->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    ASSERT_TRUE(desktop->reserveEdge(bar.get(), "top", 40));
    // Destroying the native window is what triggers the give-back, logged once.
    bar->destroy();
    EXPECT_THAT(messages(), ElementsAre("giving the desktop back the room the strip reserved"));
    bar.reset();
    desktop.reset();  // nothing left to give back
    // Deleting the Desktop after its window has gone adds no second message.
    EXPECT_EQ(messages().size(), 1u);
}

TEST_F(X11DesktopPeer, BringingForwardAsksTheWindowManagerToo) {
    // Debug level lets the bring-forward report through; the level belongs to the shared Logger
    // instance, so it is set back at the end.
    core::Logger::instance().setLevel(core::LogLevel::debug);
    ui::Desktop desktop;
    QWindow window;
    window.setTitle("Phone");
    window.setGeometry(100, 100, 300, 400);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    desktop.bringToFront(&window);
    ASSERT_FALSE(messages().empty());
    // The first message is logged during the call; a second arrives later through the event loop,
    // which the wait allows two seconds for.
    EXPECT_THAT(messages()[0], ::testing::StartsWith("brought \"Phone\" forward: every step, and it "));
    EXPECT_TRUE(QTest::qWaitFor([&] { return messages().size() == 2; }, 2000));
    core::Logger::instance().setLevel(core::LogLevel::info);
}

}  // namespace
