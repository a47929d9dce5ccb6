/*
 * Exercises the X11 global hotkey binder end to end. It binds lists of hotkeys, presses keys on
 * the X server with xdotool, and checks both the actions called back and the grab code returned
 * for each entry. OtherClient opens a second X connection to probe which key grabs are still held,
 * since the server refuses a grab another client already holds. PressCounter watches raw key
 * presses reaching this program, to show the server repeats a held key while the binder reports
 * one action. The fixture's environment lookup finds nothing, so the binder sees a plain X
 * session.
 */
#include "kelvane/ui/integration/global_hotkeys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/testkit/child_process.h"
#include "line_catcher.h"

using namespace kelvane;
using core::Hotkey;
using core::HotkeyAction;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Presses keys on the test's own X server through XTest.
void xdotool(std::vector<std::string> arguments) {
    // Puts the program name first so the vector becomes the whole command line.
    arguments.insert(arguments.begin(), "xdotool");
    testkit::Peer run(arguments);
    ASSERT_TRUE(run.started());
    int status = -1;
    // The run must end and exit with status zero. A failed ASSERT here leaves only this helper,
    // while the test goes on recording the failure.
    ASSERT_TRUE(run.waitForExit(15, &status));
    ASSERT_EQ(status, 0) << "xdotool failed (package xdotool)";
}

// Another X client: a connection of its own that grabs a combination on the root window first.
class OtherClient {
public:
    // Connects to the display named by DISPLAY; a failed connection is caught in grab.
    OtherClient() : c_(xcb_connect(nullptr, nullptr)) {}
    ~OtherClient() { xcb_disconnect(c_); }

    // True when the grab of the key with that keysym and modifier mask was granted.
    bool grab(std::uint32_t keysym, std::uint16_t modifiers) {
        if (xcb_connection_has_error(c_) != 0) return false;
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c_);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        // Only the first keycode mapped to the keysym is grabbed; a keysym with no key gives
        // false.
        const xcb_keycode_t key = codes != nullptr ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        if (key == 0) return false;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        // The checked request returns the server's refusal here as an error, and a combination
        // another client holds is refused, so a null error means the grab was granted.
        xcb_generic_error_t* error = xcb_request_check(
            c_, xcb_grab_key_checked(c_, 0, root, modifiers, key, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }

private:
    xcb_connection_t* c_;
};

// Counts the presses of one key that the X server sends this program, whoever takes them.
class PressCounter : public QAbstractNativeEventFilter {
public:
    // Resolves the keysym to a keycode once on Qt's own connection, then installs the filter so
    // every native event passes through it.
    explicit PressCounter(std::uint32_t keysym) {
        xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(c);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
        key_ = codes != nullptr ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~PressCounter() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_key_press_event_t*>(message);
        // Masking with 0x7f drops the bit the X protocol sets on events sent by another client, so
        // those presses count as well.
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_KEY_PRESS && event->detail == key_)
            ++presses;
        // Returning false leaves every event to Qt, so counting never keeps a press from the
        // binder.
        return false;
    }
    int presses = 0;

private:
    xcb_keycode_t key_ = 0;
};

constexpr std::uint32_t kLetterA = 0x61;
// Lock and Mod2 are added to this mask below to probe the Caps Lock and NumLock forms of Ctrl+Alt.
constexpr std::uint16_t kControlAlt = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;

class X11HotkeysPeer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        core::Logger::instance().setSink(lines);
        // Each press appends its action to pressed. The second lambda is the environment lookup,
        // which finds no name, so the binder is not in a Wayland session.
        hotkeys = ui::makeGlobalHotkeys([this](HotkeyAction action) { pressed.push_back(action); },
                                        [](const char*) { return std::optional<std::string>(); });
    }
    void TearDown() override {
        // The binder goes before the sink is detached, so anything it logs while letting go still
        // reaches this test's catcher.
        hotkeys.reset();
        core::Logger::instance().setSink(nullptr);
    }

    // Keeps each outcome's grab code in order. In these tests 0 means taken and 1 comes from a
    // Wayland session. 2 comes for a combination another client holds, and for the second entry of
    // a combination already in the list. 3 comes for the other refused entries.
    std::vector<std::int32_t> grabs(const std::vector<Hotkey>& list) {
        std::vector<std::int32_t> outcomes;
        for (const auto& outcome : hotkeys->bind(list)) outcomes.push_back(outcome.grab);
        return outcomes;
    }
    // Lets the X server's events arrive; true when `count` presses were reported by then.
    bool reported(std::size_t count, int milliseconds = 3000) {
        // qWaitFor runs the event loop, which is how X events reach the binder at all, and returns
        // as soon as enough presses are in.
        return QTest::qWaitFor([&] { return pressed.size() >= count; }, milliseconds);
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> texts;
        for (const auto& line : lines->lines) texts.push_back(line.message);
        return texts;
    }

    std::unique_ptr<ui::IGlobalHotkeys> hotkeys;
    std::vector<HotkeyAction> pressed;
    std::shared_ptr<core::testing::LineCatcher> lines = std::make_shared<core::testing::LineCatcher>();
};

TEST_F(X11HotkeysPeer, APressAnywhereCallsBackWithTheAction) {
    ASSERT_TRUE(hotkeys->available());
    EXPECT_THAT(grabs({{HotkeyAction::answer, "Ctrl+Alt+A", true}, {HotkeyAction::hangUp, "Ctrl+Alt+E", false}}),
                ElementsAre(0));
    EXPECT_THAT(messages(), ElementsAre("hotkey Ctrl+Alt+A taken from the desktop"));

    xdotool({"key", "ctrl+alt+a"});
    ASSERT_TRUE(reported(1));
    // A combination not taken (Ctrl+Alt+E is not global) and the key alone call nothing.
    xdotool({"key", "ctrl+alt+e", "a", "ctrl+a"});
    QTest::qWait(300);
    EXPECT_THAT(pressed, ElementsAre(HotkeyAction::answer));

    // With NumLock on, and with Caps Lock on too.
    xdotool({"key", "Num_Lock", "ctrl+alt+a"});
    ASSERT_TRUE(reported(2));
    // The closing Caps_Lock and Num_Lock presses turn both locks off again for later tests.
    xdotool({"key", "Caps_Lock", "ctrl+alt+a", "Caps_Lock", "Num_Lock"});
    ASSERT_TRUE(reported(3));
    QTest::qWait(300);
    EXPECT_THAT(pressed, ElementsAre(HotkeyAction::answer, HotkeyAction::answer, HotkeyAction::answer));
}

TEST_F(X11HotkeysPeer, AKeyHeldDownCallsBackOnce) {
    ASSERT_THAT(grabs({{HotkeyAction::mute, "Ctrl+Alt+A", true}}), ElementsAre(0));
    PressCounter counter(kLetterA);
    // Holding the letter for a second lets the server repeat it, and the letter goes up before the
    // modifiers.
    xdotool({"keydown", "ctrl+alt+a", "sleep", "1", "keyup", "a", "sleep", "0.1", "keyup", "ctrl+alt"});
    QTest::qWait(500);
    // More than one raw press shows repeats arrived, while pressed below holds a single action.
    EXPECT_GT(counter.presses, 1) << "the server repeated the held key";
    EXPECT_THAT(pressed, ElementsAre(HotkeyAction::mute));
    // Released with the modifiers going up first, the next press counts again.
    xdotool({"keydown", "ctrl+alt+a", "keyup", "ctrl", "sleep", "0.1", "keyup", "alt+a", "sleep", "0.1",
             "key", "ctrl+alt+a"});
    // Three actions in all: the held press, then the separate full press after the modifiers went
    // up first.
    ASSERT_TRUE(reported(3));
    EXPECT_THAT(pressed, ElementsAre(HotkeyAction::mute, HotkeyAction::mute, HotkeyAction::mute));
}

TEST_F(X11HotkeysPeer, AfterAnEmptyBindNothingIsHeld) {
    ASSERT_THAT(grabs({{HotkeyAction::answer, "Ctrl+Alt+A", true}}), ElementsAre(0));
    // An empty list gives no outcomes and releases the earlier grab.
    EXPECT_THAT(grabs({}), IsEmpty());
    xdotool({"key", "ctrl+alt+a"});
    QTest::qWait(500);
    EXPECT_THAT(pressed, IsEmpty());
    // Given back to the desktop: another client may take it, with NumLock and Caps Lock too.
    OtherClient other;
    // Each form being granted to another client shows this binder holds none of them: plain, with
    // Caps Lock, or with NumLock.
    EXPECT_TRUE(other.grab(kLetterA, kControlAlt));
    EXPECT_TRUE(other.grab(kLetterA, kControlAlt | XCB_MOD_MASK_LOCK));
    EXPECT_TRUE(other.grab(kLetterA, kControlAlt | XCB_MOD_MASK_2));
}

TEST_F(X11HotkeysPeer, ACombinationAnotherClientHoldsIsTakenAndNoneOfItsFormsAreKept) {
    OtherClient other;
    // The other client takes only the Caps Lock form, yet the whole showWindow entry gets 2, while
    // the Ctrl+Alt+H entry is still taken.
    ASSERT_TRUE(other.grab(kLetterA, kControlAlt | XCB_MOD_MASK_LOCK));
    EXPECT_THAT(grabs({{HotkeyAction::showWindow, "Ctrl+Alt+A", true}, {HotkeyAction::holdResume, "Ctrl+Alt+H", true}}),
                ElementsAre(2, 0));
    EXPECT_THAT(messages(), ElementsAre("hotkey Ctrl+Alt+H taken from the desktop"));
    // The forms that were granted went back at once.
    OtherClient third;
    // Had the binder kept the plain or NumLock form of Ctrl+Alt+A, these grabs would be refused.
    EXPECT_TRUE(third.grab(kLetterA, kControlAlt));
    EXPECT_TRUE(third.grab(kLetterA, kControlAlt | XCB_MOD_MASK_2));
}

TEST_F(X11HotkeysPeer, ADuplicateAnUnknownKeyAndModifiersAloneAreRefused) {
    const std::vector<Hotkey> list = {
        {HotkeyAction::answer, "Ctrl+Alt+A", true},   {HotkeyAction::hangUp, "ctrl+alt+a", true},
        {HotkeyAction::holdResume, "Alt+F25", true},  {HotkeyAction::mute, "Ctrl+Alt", true},
        {HotkeyAction::mute, "", true},               {HotkeyAction::showWindow, "Ctrl+Alt+\xe1\xba\x9e", true},
        {HotkeyAction::showWindow, "Ctrl+Shift+F5", true},
    };
    const auto outcomes = hotkeys->bind(list);
    // Seven entries give six outcomes, so one entry yields none. The second outcome belongs to
    // hangUp, whose sequence differs from the first entry's only in case.
    ASSERT_EQ(outcomes.size(), 6u);
    EXPECT_EQ(outcomes[1].action, HotkeyAction::hangUp);
    std::vector<std::int32_t> codes;
    for (const auto& outcome : outcomes) codes.push_back(outcome.grab);
    // ẞ has no key on this keyboard.
    EXPECT_THAT(codes, ElementsAre(0, 2, 3, 3, 3, 0));
    // Only the two granted combinations are logged.
    EXPECT_THAT(messages(), ElementsAre("hotkey Ctrl+Alt+A taken from the desktop",
                                        "hotkey Ctrl+Shift+F5 taken from the desktop"));
    // Bound again, the same list gives the same answer: everything was let go first.
    EXPECT_THAT(grabs(list), ElementsAre(0, 2, 3, 3, 3, 0));
    // Ctrl+Shift+F5 was granted to the last showWindow entry, so the press reports showWindow.
    xdotool({"key", "ctrl+shift+F5"});
    ASSERT_TRUE(reported(1));
    EXPECT_THAT(pressed, ElementsAre(HotkeyAction::showWindow));
}

TEST_F(X11HotkeysPeer, ThisHotkeysObjectLetsGoWhenItGoes) {
    ASSERT_THAT(grabs({{HotkeyAction::answer, "Ctrl+Alt+A", true}}), ElementsAre(0));
    // The binder is destroyed with no empty bind first; the checks below show its grab went with
    // it.
    hotkeys.reset();
    xdotool({"key", "ctrl+alt+a"});
    QTest::qWait(300);
    EXPECT_THAT(pressed, IsEmpty());
    OtherClient other;
    EXPECT_TRUE(other.grab(kLetterA, kControlAlt));
}

TEST_F(X11HotkeysPeer, AWaylandSessionTakesNothing) {
    for (const char* name : {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY"}) {
        // Each pass makes only one of the two variables look like Wayland, so either one alone is
        // enough. No press callback is given, since nothing can be grabbed.
        auto wayland = ui::makeGlobalHotkeys({}, [name](const char* asked) -> std::optional<std::string> {
            if (std::string(asked) != name) return std::nullopt;
            return std::string(asked) == "XDG_SESSION_TYPE" ? "wayland" : "wayland-0";
        });
        EXPECT_FALSE(wayland->available()) << name;
        const auto outcomes = wayland->bind({{HotkeyAction::answer, "Ctrl+Alt+A", true}});
        ASSERT_EQ(outcomes.size(), 1u);
        // The entry still gets an outcome, with code 1, instead of being left out.
        EXPECT_EQ(outcomes[0].grab, 1) << name;
    }
    // Nothing was grabbed.
    OtherClient other;
    // Ctrl+Alt+A being free for another client shows that neither Wayland binder grabbed it.
    EXPECT_TRUE(other.grab(kLetterA, kControlAlt));
}

}  // namespace
