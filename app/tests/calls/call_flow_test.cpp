/*
 * Tests CallFlow's order of steps with a fixture whose every link appends a named step, and whose
 * GUI and engine hand-overs are queued instead of run. change() clears the record, calls
 * callChanged and then drains the GUI queue and the engine queue behind marker steps. Each
 * expected vector therefore reads: the listener's inline steps, "-- gui", the GUI work, "--
 * engine", the engine work. The field current stands in for the controller's call list returned by
 * the calls link, and each test sets it before a change. A final test covers RunningRecordings'
 * decision to reload the library.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kelvane/app/calls/call_flow.h"

namespace {

using kelvane::core::CallInfo;
using kelvane::core::CallState;
using kelvane::core::RecordingController;
using kelvane::ui::CallFlow;
using kelvane::ui::RunningRecordings;

// With connected set, connectedAt is one second past the clock's epoch, a non-default time point.
// OnlyACallThatConnectedIsCounted shows that only such an ended call is counted.
CallInfo call(const std::string& id, CallState state, bool connected = false) {
    CallInfo c;
    c.id = id;
    c.state = state;
    if (connected) c.connectedAt = std::chrono::steady_clock::time_point{} + std::chrono::seconds(1);
    return c;
}

// Every step written down as it runs; the hand-overs are held until the test runs them, as the GUI and
// engine threads would after the listener returned.
struct CallFlowSteps : ::testing::Test {
    std::vector<std::string> steps;
    std::vector<CallInfo> current;
    std::vector<std::function<void()>> gui;
    std::vector<std::function<void()>> engine;

    // The toGui and toEngine links also record "toGui" or "toEngine" when work is handed over, so
    // the number of hand-overs shows in the listener's part of the record.
    CallFlow::Links links() {
        CallFlow::Links l;
        l.observe = [this](const CallInfo& c) { steps.push_back("observe " + c.id); };
        l.countCall = [this] { steps.push_back("countCall"); };
        l.calls = [this] { return current; };
        l.telephoneBusy = [this](bool busy) { steps.push_back(busy ? "busy" : "idle"); };
        l.webhooks = [this](const CallInfo& c) { steps.push_back("webhooks " + c.id); };
        l.toGui = [this](std::function<void()> work) {
            steps.push_back("toGui");
            gui.push_back(std::move(work));
        };
        l.toEngine = [this](std::function<void()> work) {
            steps.push_back("toEngine");
            engine.push_back(std::move(work));
        };
        l.reloadHistory = [this] { steps.push_back("reloadHistory"); };
        l.callUpdated = [this](const CallInfo& c) {
            steps.push_back("callUpdated " + c.id + " " + std::string(kelvane::core::toString(c.state)));
        };
        l.prompterAvailability = [this] { steps.push_back("prompterAvailability"); };
        l.clearPrompterState = [this] { steps.push_back("clearPrompterState"); };
        l.prompterClearIfIdle = [this] { steps.push_back("prompterClearIfIdle"); };
        l.endPrompterSession = [this] { steps.push_back("endPrompterSession"); };
        l.prompterWaiting = [this](bool empty, bool active) {
            steps.push_back(std::string("prompterWaiting") + (empty ? " empty" : "") + (active ? " active" : ""));
        };
        l.settingsCallsChanged = [this](const std::vector<CallInfo>& calls) {
            steps.push_back("settingsCallsChanged " + std::to_string(calls.size()));
        };
        l.canTest = [this](bool allowed) { steps.push_back(allowed ? "canTest yes" : "canTest no"); };
        return l;
    }

    // What one change set off: the listener's own steps, then the GUI's and the engine's work in order.
    std::vector<std::string> change(CallFlow& flow, const CallInfo& c) {
        steps.clear();
        flow.callChanged(c);
        steps.push_back("-- gui");
        // std::exchange empties the queue before running it, so work queued while draining is not
        // run in this pass and does not disturb the loop.
        for (auto& work : std::exchange(gui, {})) work();
        steps.push_back("-- engine");
        // The engine queue is drained after the GUI queue, which fixes the order the expected
        // vectors assume.
        for (auto& work : std::exchange(engine, {})) work();
        return steps;
    }
};

TEST_F(CallFlowSteps, ACallThatRingsIsAnsweredAndEndsRunsEveryStepInOrder) {
    CallFlow flow(links());

    current = {call("call-1", CallState::ringingIn)};
    // This is the first ringing call on an empty list. The flow turns busy, clears the prompter
    // state inline and hands five pieces of work to the GUI. settingsCallsChanged reports 1
    // inline. The GUI part tells the waiting check neither flag, because the call rings but is not
    // active, and forbids testing while a call is present.
    EXPECT_EQ(change(flow, current[0]),
              (std::vector<std::string>{"observe call-1", "busy", "webhooks call-1", "toGui", "toGui", "clearPrompterState",
                                        "toGui", "toGui", "settingsCallsChanged 1", "toGui", "-- gui",
                                        "callUpdated call-1 ringing-in", "prompterAvailability", "prompterClearIfIdle",
                                        "prompterWaiting", "canTest no", "-- engine"}));

    current = {call("call-1", CallState::active, true)};
    // The list was already non-empty, so neither clear step runs this time. The active call makes
    // the waiting check hear "active".
    EXPECT_EQ(change(flow, current[0]),
              (std::vector<std::string>{"observe call-1", "busy", "webhooks call-1", "toGui", "toGui", "toGui",
                                        "settingsCallsChanged 1", "toGui", "-- gui", "callUpdated call-1 active",
                                        "prompterAvailability", "prompterWaiting active", "canTest no", "-- engine"}));

    current = {};
    // The ended call connected, so it is counted. It is reported as ended although current is
    // already empty. The one toEngine hand-over carries endPrompterSession into the engine part.
    // reloadHistory runs first on the GUI side, and the empty list gives "empty" and "canTest
    // yes".
    EXPECT_EQ(change(flow, call("call-1", CallState::ended, true)),
              (std::vector<std::string>{"observe call-1", "countCall", "idle", "webhooks call-1", "toGui", "toGui",
                                        "toGui", "toEngine", "toGui", "settingsCallsChanged 0", "toGui", "-- gui",
                                        "reloadHistory", "callUpdated call-1 ended", "prompterAvailability",
                                        "prompterWaiting empty", "canTest yes", "-- engine", "endPrompterSession"}));
    EXPECT_FALSE(flow.telephoneBusy());
    EXPECT_FALSE(flow.callsPresent());
}

TEST_F(CallFlowSteps, OnlyACallThatConnectedIsCounted) {
    CallFlow flow(links());
    int counted = 0;
    // In these cases the rejected call ended without connecting and still-up has connected but not
    // ended. Only hung-up is both, so the total must be 1.
    for (const auto& [ending, connected] : std::vector<std::pair<CallInfo, bool>>{
             {call("rejected", CallState::ended), false},
             {call("hung-up", CallState::ended, true), true},
             {call("still-up", CallState::active, true), false}}) {
        const auto ran = change(flow, ending);
        const bool countedNow = std::find(ran.begin(), ran.end(), "countCall") != ran.end();
        EXPECT_EQ(countedNow, connected) << ending.id;
        counted += countedNow;
    }
    EXPECT_EQ(counted, 1);
}

TEST_F(CallFlowSteps, OverlappingCallsClearThePrompterOnceAndAgainAfterAGap) {
    CallFlow flow(links());
    // Both kinds of clearing are counted together, the flow's own and the view model's.
    auto clears = [this](CallFlow& f, const CallInfo& c) {
        const auto ran = change(f, c);
        return std::count(ran.begin(), ran.end(), "clearPrompterState") +
               std::count(ran.begin(), ran.end(), "prompterClearIfIdle");
    };
    current = {call("call-1", CallState::ringingIn)};
    EXPECT_EQ(clears(flow, current[0]), 2);  // the state here and the view model's, once each
    current = {call("call-1", CallState::active, true), call("call-2", CallState::ringingIn)};
    // A second call ringing while the first is up clears nothing.
    EXPECT_EQ(clears(flow, current[1]), 0);
    current = {call("call-2", CallState::active, true)};
    EXPECT_EQ(clears(flow, call("call-1", CallState::ended, true)), 0);
    current = {};
    // Emptying the list clears nothing either, so clearing belongs to the start of a busy period
    // and not to its end.
    EXPECT_EQ(clears(flow, call("call-2", CallState::ended, true)), 0);
    current = {call("call-3", CallState::dialing)};
    // A new call after the gap starts a new busy period and clears both again.
    EXPECT_EQ(clears(flow, current[0]), 2);
}

TEST_F(CallFlowSteps, TheSessionEndsOnceWhenTheListEmptiesNotWhileACallIsHeld) {
    CallFlow flow(links());
    CallInfo held = call("call-1", CallState::active, true);
    held.held = true;
    current = {held};
    // A held call still keeps the list non-empty, so the session does not end here.
    auto ran = change(flow, held);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "endPrompterSession"), 0);
    current = {};
    ran = change(flow, call("call-1", CallState::ended, true));
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "endPrompterSession"), 1);
    // Posted, so it runs after the listener returned.
    EXPECT_GT(std::find(ran.begin(), ran.end(), "endPrompterSession") - ran.begin(),
              std::find(ran.begin(), ran.end(), "-- engine") - ran.begin());
}

TEST_F(CallFlowSteps, TheWaitingCheckIsToldWhetherTheListIsEmptyAndACallActive) {
    CallFlow flow(links());
    struct Case {
        std::vector<CallInfo> calls;
        std::string told;
    };
    for (const auto& c : std::vector<Case>{{{call("a", CallState::ringingIn)}, "prompterWaiting"},
                                           {{call("a", CallState::active, true)}, "prompterWaiting active"},
                                           {{}, "prompterWaiting empty"}}) {
        current = c.calls;
        // The changed call is the same ringing call every time and only current differs, so both
        // flags come from the calls link and not from the call passed in.
        const auto ran = change(flow, call("a", CallState::ringingIn));
        EXPECT_NE(std::find(ran.begin(), ran.end(), c.told), ran.end()) << c.told;
    }
}

TEST_F(CallFlowSteps, EmptyStepsAreSkippedAndEmptyHandOversRunAtOnce) {
    std::vector<std::string> ran;
    CallFlow::Links l;
    l.callUpdated = [&](const CallInfo& c) { ran.push_back("callUpdated " + c.id); };
    l.endPrompterSession = [&] { ran.push_back("endPrompterSession"); };
    // Only two links are set: the unset steps are skipped and the unset hand-overs run their work
    // at once. callUpdated and endPrompterSession therefore appear inline, in that order.
    CallFlow flow(l);
    flow.callChanged(call("call-9", CallState::ended));
    EXPECT_EQ(ran, (std::vector<std::string>{"callUpdated call-9", "endPrompterSession"}));
}

RecordingController::State running(const std::string& id, bool paused = false) {
    RecordingController::State s;
    s.recording = true;
    s.paused = paused;
    s.id = id;
    return s;
}

// changed() is true only when the set of running recording ids differs from the previous call. An
// empty start is no change, pausing r1 is none, and adding r2, dropping r1 or dropping all is one.
// Repeating {r2} is not.
TEST(RunningRecordingsTest, OnlyARecordingThatStartsOrEndsReadsTheLibraryAgain) {
    RunningRecordings recordings;
    EXPECT_FALSE(recordings.changed({}));
    EXPECT_TRUE(recordings.changed({running("r1")}));
    EXPECT_FALSE(recordings.changed({running("r1", true)}));  // paused: the same recordings
    EXPECT_TRUE(recordings.changed({running("r1"), running("r2")}));
    EXPECT_TRUE(recordings.changed({running("r2")}));
    EXPECT_FALSE(recordings.changed({running("r2")}));
    EXPECT_TRUE(recordings.changed({}));
}

}  // namespace
