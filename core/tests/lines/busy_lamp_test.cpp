/*
 * Tests the busy-lamp feature at three levels: text conversions for watch troubles and line
 * states, WatchedLine folding dialog notices into one shown state, and BusyLampController choosing
 * which buttons to watch on which account. The fixture's lamp callback appends each lamp change to
 * the FakeBackend's request list. One take() therefore shows lamp updates and watch or
 * stopWatching requests in the order they happened. Line-state and watch-failure reports from the
 * backend go through the EventLoop, so tests call settle() before reading them. Calls to
 * setButtons and setAccountRegistered act at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "call_fixture.h"
#include "fake_backend.h"
#include "kelvane/core/lines/busy_lamp_controller.h"
#include "kelvane/core/lines/lamp_state.h"
#include "kelvane/core/lines/watched_line.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

using testing::FakeBackend;
using testing::LineCatcher;

TEST(LampTexts, TroublesAndLineStates) {
    EXPECT_EQ(toString(WatchTrouble::noSuchLine), "no-such-line");
    // A value outside the named troubles prints as silent. Parsing is case-sensitive: a wrongly
    // cased trouble gives nullopt, while a wrongly cased line-state text falls back to unknown
    // instead of failing.
    EXPECT_EQ(toString(static_cast<WatchTrouble>(9)), "silent");
    EXPECT_EQ(parseWatchTrouble("no-line"), WatchTrouble::noLine);
    EXPECT_EQ(parseWatchTrouble("No-line"), std::nullopt);
    EXPECT_EQ(lineStateFrom("busy"), LineState::busy);
    EXPECT_EQ(lineStateFrom("Busy"), LineState::unknown);
    EXPECT_EQ(lineStateFrom("unknown"), LineState::unknown);

    // The status table groups codes three ways: these count as refused, 404, 410 and 604 as no
    // such line, and every other code tried here, including 0 and 200, as silent.
    for (int status : {401, 403, 405, 407, 415, 489, 501})
        EXPECT_EQ(troubleFrom(status), WatchTrouble::refused);
    for (int status : {404, 410, 604}) EXPECT_EQ(troubleFrom(status), WatchTrouble::noSuchLine);
    for (int status : {0, 200, 408, 481, 500, 503}) EXPECT_EQ(troubleFrom(status), WatchTrouble::silent);
}

WatchedDialog dialog(std::string id, LineState state) {
    return WatchedDialog{std::move(id), state};
}

TEST(WatchedLine, FoldsFullAndPartialNotices) {
    WatchedLine line;
    EXPECT_EQ(line.showing(), LineState::idle);

    // The shown state ranks busy over ringing over idle. Here a is busy and b ringing, so the line
    // shows busy. When a turns idle it leaves the list, so ringing shows. When b turns busy, busy
    // shows again.
    EXPECT_EQ(line.heard({true, {dialog("a", LineState::busy)}}), LineState::busy);
    // A partial notice names only what changed.
    EXPECT_EQ(line.heard({false, {dialog("b", LineState::ringing)}}), LineState::busy);
    EXPECT_EQ(line.heard({false, {dialog("a", LineState::idle)}}), LineState::ringing);
    EXPECT_EQ(line.heard({false, {dialog("b", LineState::busy)}}), LineState::busy);
    EXPECT_EQ(line.dialogs(), std::vector<WatchedDialog>{dialog("b", LineState::busy)});

    // A dialog without a state is gone; a new one is appended after those known.
    EXPECT_EQ(line.heard({false, {dialog("c", LineState::ringing), dialog("b", LineState::unknown)}}),
              LineState::ringing);
    // c is ringing and the new d is busy, so busy wins. b was reported unknown on the previous
    // line and so is dropped, leaving c then d in arrival order.
    EXPECT_EQ(line.heard({false, {dialog("d", LineState::busy)}}), LineState::busy);
    EXPECT_EQ(line.dialogs(),
              (std::vector<WatchedDialog>{dialog("c", LineState::ringing), dialog("d", LineState::busy)}));

    // A full notice replaces everything known.
    EXPECT_EQ(line.heard({true, {dialog("e", LineState::ringing), dialog("f", LineState::busy)}}),
              LineState::busy);
    EXPECT_EQ(line.dialogs().size(), 2u);
    // A full notice with no dialogs empties the list, and an empty list shows idle.
    EXPECT_EQ(line.heard({true, {}}), LineState::idle);
    EXPECT_TRUE(line.dialogs().empty());

    line.heard({false, {dialog("g", LineState::ringing)}});
    // forget drops the ringing g, so the line reads idle again without any notice.
    line.forget();
    EXPECT_EQ(line.showing(), LineState::idle);
}

class BusyLampTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(log);
        // Lamps go into the backend's request list, so their order against the watches shows.
        controller = std::make_unique<BusyLampController>(
            backend,
            [this](const std::string& id, LampState lamp) {
                backend.requests.push_back("lamp " + id + " " + std::string(toString(lamp.state)) + " " +
                                           std::string(toString(lamp.trouble)));
            },
            [](const std::string& number, const std::string& account) {
                // Address builder: number 201 on account line-1 becomes
                // sip:201@line-1.example.org, as the watchLine requests below expect.
                return "sip:" + number + "@" + account + ".example.org";
            });
    }
    void TearDown() override {
        // The controller goes first, while the backend and log sink it uses still exist;
        // destroying it sends stopWatching requests to the backend.
        controller.reset();
        Logger::instance().setSink(nullptr);
    }

    // An empty account means the button falls back to the dialling account passed to setButtons;
    // watched defaults to true.
    static PhoneButton button(std::string id, std::string number, std::string account = "",
                              bool watched = true) {
        return PhoneButton{std::move(id), "", std::move(number), std::move(account), watched};
    }

    void settle() {
        // Four passes let reports that post further work drain; a fixed count keeps the tests
        // deterministic.
        for (int i = 0; i < 4; ++i) loop.runPending();
    }

    // A registered line-1 with the button watching 201 and the switch saying it is idle.
    void watchingIdle() {
        // Registers first so setButtons watches at once, then reports idle and clears the request
        // list so each test starts from a quiet, idle-lit button.
        controller->setAccountRegistered("line-1", true);
        controller->setButtons({button("button-1", "201")}, "line-1");
        backend.raiseLineState("button-1", LineState::idle);
        settle();
        backend.take();
    }

    EventLoop loop;
    FakeBackend backend{&loop};
    std::shared_ptr<LineCatcher> log = std::make_shared<LineCatcher>();
    std::unique_ptr<BusyLampController> controller;
};

TEST_F(BusyLampTest, WithoutALineTheLampSaysSo) {
    // button-1 names no account and the dialling account is empty; button-2 names line-2, which is
    // not registered. Both lamps read unknown with the no-line trouble.
    controller->setButtons({button("button-1", "201"), button("button-2", "202", "line-2")}, "");
    EXPECT_EQ(backend.take(),
              (std::vector<std::string>{"lamp button-1 unknown no-line", "lamp button-2 unknown no-line"}));
    auto line = log->find(
        "not watching 201 yet: the key names no line and there is no dialling account to fall "
        "back on");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->source, "buttons");
    EXPECT_EQ(line->level, LogLevel::info);
    EXPECT_TRUE(log->find("not watching 202 yet: line line-2 is not registered"));
    EXPECT_EQ(controller->stateOf("button-1"), (LampState{LineState::unknown, WatchTrouble::noLine}));
    // An id the controller does not hold reads as a default LampState.
    EXPECT_EQ(controller->stateOf("nothing"), LampState{});
}

TEST_F(BusyLampTest, AsksOnceRegisteredThenFollowsTheSwitch) {
    controller->setButtons({button("button-1", "201")}, "line-1");
    backend.take();

    // Registration turns the waiting button into a watch. The lamp switches to asking before the
    // watchLine request goes out.
    controller->setAccountRegistered("line-1", true);
    EXPECT_EQ(backend.take(),
              (std::vector<std::string>{"lamp button-1 unknown asking",
                                        "watchLine button-1 line-1 sip:201@line-1.example.org"}));

    // The second busy report repeats the lamp already shown, so three lamp updates come from four
    // reports.
    for (LineState state : {LineState::ringing, LineState::busy, LineState::busy, LineState::idle})
        backend.raiseLineState("button-1", state);
    settle();
    EXPECT_EQ(backend.take(),
              (std::vector<std::string>{"lamp button-1 ringing none", "lamp button-1 busy none",
                                        "lamp button-1 idle none"}));

    // The same standing again changes nothing; reports for ids that are not watched are dropped.
    controller->setAccountRegistered("line-1", true);
    // Registering an already registered line again and dropping an unknown line both send nothing.
    controller->setAccountRegistered("line-9", false);
    backend.raiseLineState("button-9", LineState::busy);
    settle();
    EXPECT_TRUE(backend.take().empty());
    EXPECT_EQ(controller->states().size(), 1u);
}

TEST_F(BusyLampTest, LosingTheLineStopsItsWatches) {
    watchingIdle();
    // Losing registration stops the watch before the lamp falls back to no-line.
    controller->setAccountRegistered("line-1", false);
    EXPECT_EQ(backend.take(),
              (std::vector<std::string>{"stopWatching button-1", "lamp button-1 unknown no-line"}));
}

TEST_F(BusyLampTest, AWatchTheSwitchEnds) {
    struct Case {
        int status;
        std::string trouble;
        bool stopped;
    };
    // 404 and 403 end the watch for good; 481 and status 0 map to silent and keep it. Each case
    // sets the lamp first, then sends stopWatching if needed.
    for (const Case& c : {Case{404, "no-such-line", true}, Case{403, "refused", true},
                          Case{481, "silent", false}, Case{0, "silent", false}}) {
        SCOPED_TRACE(c.status);
        watchingIdle();
        log->lines.clear();
        backend.raiseWatchFailed("button-1", c.status);
        settle();
        std::vector<std::string> expected{"lamp button-1 unknown " + c.trouble};
        if (c.stopped) expected.push_back("stopWatching button-1");
        EXPECT_EQ(backend.take(), expected);
        auto line = log->find("the switch will not report button-1: " + std::to_string(c.status) + " (" +
                              c.trouble + ")");
        ASSERT_TRUE(line);
        EXPECT_EQ(line->level, LogLevel::warning);

        // A stopped watch hears nothing more until the buttons or lines change; a kept one does.
        backend.raiseLineState("button-1", LineState::busy);
        settle();
        EXPECT_EQ(backend.take(), c.stopped ? std::vector<std::string>{}
                                            : std::vector<std::string>{"lamp button-1 busy none"});
        // Setting the same buttons again re-asks only for a stopped watch; a kept watch is left
        // alone.
        controller->setButtons({button("button-1", "201")}, "line-1");
        EXPECT_EQ(backend.take(), c.stopped ? (std::vector<std::string>{
                                                  "lamp button-1 unknown asking",
                                                  "watchLine button-1 line-1 sip:201@line-1.example.org"})
                                            : std::vector<std::string>{});
        // Clearing the buttons and the line returns the fixture to a clean state for the next
        // case.
        controller->setButtons({}, "");
        controller->setAccountRegistered("line-1", false);
        backend.take();
    }
}

TEST_F(BusyLampTest, ReconcilesWhenButtonsChange) {
    controller->setAccountRegistered("line-1", true);
    controller->setAccountRegistered("line-2", true);
    controller->setButtons({button("button-1", "201"), button("button-2", "202"), button("button-3", "203")},
                           "line-1");
    for (const char* id : {"button-1", "button-2", "button-3"}) backend.raiseLineState(id, LineState::busy);
    settle();
    backend.take();

    // button-1 unchanged keeps its lamp; button-2 gets a new number; button-3 goes; button-4 is not
    // watched and button-5 has nothing to dial.
    controller->setButtons({button("button-1", "201"), button("button-2", "212"),
                            button("button-4", "204", "", false), button("button-5", "")},
                           "line-1");
    // Stops come first, then the new watch and lamps in button order. button-1 sends nothing
    // because its number and account did not change. An unwatched button or one with no number
    // gets an unknown lamp with no trouble and no watch.
    EXPECT_EQ(backend.take(),
              (std::vector<std::string>{"stopWatching button-2", "stopWatching button-3",
                                        "lamp button-2 unknown asking",
                                        "watchLine button-2 line-1 sip:212@line-1.example.org",
                                        "lamp button-4 unknown none", "lamp button-5 unknown none"}));
    const auto states = controller->states();
    EXPECT_EQ(states.count("button-3"), 0u);
    EXPECT_EQ(states.at("button-1"), (LampState{LineState::busy, WatchTrouble::none}));

    // A new dialling account moves the buttons that name none.
    controller->setButtons({button("button-1", "201"), button("button-2", "212", "line-1")}, "line-2");
    EXPECT_EQ(backend.take(),
              (std::vector<std::string>{"stopWatching button-1", "lamp button-1 unknown asking",
                                        "watchLine button-1 line-2 sip:201@line-2.example.org"}));

    // Two buttons with one id: the first decides.
    controller->setButtons({button("button-1", "201", "", false), button("button-1", "299")}, "line-2");
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"stopWatching button-1", "stopWatching button-2",
                                                        "lamp button-1 unknown none"}));
    EXPECT_EQ(controller->find("button-1")->number, "201");
}

TEST_F(BusyLampTest, LeavingStopsEveryWatchQuietly) {
    controller->setAccountRegistered("line-1", true);
    controller->setButtons({button("b", "202"), button("a", "201")}, "line-1");
    backend.take();
    controller.reset();
    EXPECT_EQ(backend.lineObserver, nullptr);
    // Destruction detaches the observer and stops watches in id order, a before b, even though b
    // was added first. It sends no lamp updates.
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"stopWatching a", "stopWatching b"}));
}

TEST_F(BusyLampTest, WithoutAnAddressBuilderTheNumberIsWatched) {
    controller.reset();
    // With no lamp callback and no address builder, the raw number goes to watchLine, and the
    // controller still tracks the asking lamp.
    BusyLampController plain(backend, nullptr, nullptr);
    plain.setAccountRegistered("line-1", true);
    plain.setButtons({button("button-1", "201")}, "line-1");
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"watchLine button-1 line-1 201"}));
    EXPECT_EQ(plain.stateOf("button-1"), (LampState{LineState::unknown, WatchTrouble::asking}));
}

}  // namespace
}  // namespace kelvane::core
