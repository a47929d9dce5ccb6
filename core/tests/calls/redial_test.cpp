/*
 * Drives a RedialController built on a CallController and a FakeBackend. Timers go to a
 * RecordingScheduler, so each wait can be found by its length, fired, or passed over by advancing
 * time. The fixture routes backend call events into the call controller, whose reports go first to
 * the redial controller and are then kept for inspection; every redial state change is recorded
 * too. Tests end calls with SIP status codes and check which endings lead to another attempt, and
 * how waits, cancellation, a busy line and the give-up time behave. They also check what gets
 * logged.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "call_fixture.h"
#include "fake_backend.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/runtime/event_loop.h"
#include "recording_scheduler.h"

using namespace kelvane::core;
using namespace kelvane::core::testing;
using namespace std::chrono_literals;

namespace {

const std::string kTarget = "sip:bob@example.org";

class RedialTest : public ::testing::Test {
protected:
    // Info-level lines go to the shared LineCatcher so tests can search them. The default policy
    // waits 15 seconds between attempts and gives up after 30 minutes.
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        Logger::instance().setSink(log);
        build(CallPolicy{}, RedialPolicy{15000ms, 1800000ms});
    }
    // Detaching the observer first keeps the backend from calling into a controller the fixture is
    // about to destroy. Clearing the sink keeps later log lines out of this test's catcher.
    void TearDown() override {
        backend.setCallObserver(nullptr);
        Logger::instance().setSink(nullptr);
    }

    // Rebuilds both controllers, so a test can switch policies. The old ones come down in
    // dependency order: the observer is detached, then the redial controller built on the call
    // controller is reset, then the call controller itself.
    void build(CallPolicy callPolicy, RedialPolicy policy) {
        backend.setCallObserver(nullptr);
        redial.reset();
        calls.reset();
        // Each call report reaches the redial controller, once one exists, before it is stored in
        // callReports.
        calls = std::make_unique<CallController>(backend, timers, callPolicy, [this](const CallInfo& call) {
            if (redial) redial->onCallChanged(call);
            callReports.push_back(call);
        });
        backend.setCallObserver(calls.get());
        redial = std::make_unique<RedialController>(
            *calls, timers, policy, [this](const RedialController::State& s) { states.push_back(s); });
    }

    // Eight passes let work that posts further work, such as a call ending and the redial reacting
    // to it, run out within one step.
    void settle() {
        for (int i = 0; i < 8; ++i) loop.runPending();
    }

    // The status is the SIP response code of the ending; 0 is used for a call that never reached
    // anyone.
    void end(const std::string& callId, int status) {
        backend.raiseProgress(callId, CallStage::disconnected, status);
        settle();
    }

    const RedialController::State& state() const { return redial->state(); }

    // The redial wait of this length that still waits; fired.
    void fireWait(std::chrono::milliseconds interval = 15000ms) {
        const auto id = timers.waitingWith(interval);
        ASSERT_TRUE(id);
        timers.fire(*id);
        settle();
    }

    // The backend records each placed call as a line "placeCall", then the call id, the line and
    // the target, as the busy-line test spells out.
    std::vector<std::string> placed() const { return backend.matching("placeCall"); }

    // Members are destroyed in reverse order. The redial controller therefore goes before the call
    // controller it is built on, and the loop outlives the backend and the scheduler that were
    // given it.
    EventLoop loop;
    FakeBackend backend{&loop};
    RecordingScheduler timers{loop};
    std::shared_ptr<LineCatcher> log = std::make_shared<LineCatcher>();
    std::vector<CallInfo> callReports;
    std::vector<RedialController::State> states;
    std::unique_ptr<CallController> calls;
    std::unique_ptr<RedialController> redial;
};

}  // namespace

// Runs on the real loop with a 10 ms interval and answers each new placed call from outside the
// loop. Call ids are taken as "call-" plus the count of placed calls, so the fourth attempt is
// "call-4".
TEST_F(RedialTest, BusyThreeTimesThenAnsweredTakesFourAttempts) {
    build(CallPolicy{}, RedialPolicy{10ms, 60000ms});
    redial->start("line-1", kTarget, "0049 30 1234", "call-0");
    // The far end: busy for the first three calls, answering the fourth; the loop runs for real.
    std::size_t answered = 0;
    // The ten-second deadline ends the loop if no outcome is ever reached, so the test fails
    // instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!state().outcome && std::chrono::steady_clock::now() < deadline) {
        const auto made = placed();
        if (made.size() > answered) {
            const std::string id = "call-" + std::to_string(made.size());
            // Calls one to three end with 486 busy; the fourth is confirmed with 200.
            if (made.size() < 4)
                backend.raiseProgress(id, CallStage::disconnected, 486);
            else
                backend.raiseProgress(id, CallStage::confirmed, 200);
            answered = made.size();
        }
        loop.runFor(5ms);
    }
    ASSERT_EQ(state().outcome, RedialOutcome::gotThrough);
    EXPECT_EQ(state().attempts, 4);
    EXPECT_FALSE(state().active);
    EXPECT_EQ(state().callId, "call-4");
    EXPECT_EQ(state().lastCallId, "call-4");
    EXPECT_EQ(state().firstCallId, "call-0");
    EXPECT_FALSE(state().nextAttemptAt);

    // Four attempts need three waits between them, each of the 10 ms interval.
    int waits = 0;
    for (const auto& t : timers.timers) waits += t.delay == 10ms;
    EXPECT_EQ(waits, 3);
    // Each attempt says which it is; only the first names the call it repeats.
    std::vector<std::pair<int, std::string>> attempts;
    for (const auto& r : callReports)
        if (r.state == CallState::dialing) attempts.emplace_back(r.attempt, r.redialOf);
    EXPECT_EQ(attempts, (std::vector<std::pair<int, std::string>>{{1, "call-0"}, {2, ""}, {3, ""}, {4, ""}}));
    for (const auto& r : callReports) EXPECT_EQ(r.dialed, "0049 30 1234");
    EXPECT_TRUE(log->find("got through to " + kTarget + " on attempt 4"));
    EXPECT_TRUE(log->find("redialling " + kTarget + " until it gets through"));
}

TEST_F(RedialTest, EndReasonsDecideWhetherToCallAgain) {
    struct Case {
        int status;
        bool again;
        std::string why;
    };
    // Busy, temporarily unavailable, server error, unreachable and a timeout with no ringing are
    // retried. A decline, an unknown number or a media mismatch stops the redial at once, with a
    // log line naming the reason.
    const Case cases[] = {
        {486, true, ""},
        {480, true, ""},
        {503, true, ""},
        {0, true, ""},    // unreachable
        {408, true, ""},  // no answer, never heard ringing
        {603, false, "stopping: declined is not an outcome another call would change"},
        {404, false, "stopping: number-not-found is not an outcome another call would change"},
        {488, false, "stopping: media-mismatch is not an outcome another call would change"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Rebuilding and clearing the log for each case keeps the timers, state and log lines of
        // an earlier case from satisfying this one.
        build(CallPolicy{}, RedialPolicy{15000ms, 1800000ms});
        log->lines.clear();
        redial->start("line-1", kTarget, "", "call-0");
        const std::string id = state().callId;
        ASSERT_FALSE(id.empty());
        end(id, c.status);
        EXPECT_TRUE(state().callId.empty());
        EXPECT_EQ(state().lastCallId, id);
        if (c.again) {
            EXPECT_TRUE(state().active);
            EXPECT_FALSE(state().outcome);
            EXPECT_TRUE(state().nextAttemptAt);
            EXPECT_TRUE(timers.waitingWith(15000ms));
        } else {
            EXPECT_FALSE(state().active);
            EXPECT_EQ(state().outcome, RedialOutcome::refused);
            EXPECT_FALSE(timers.waitingWith(15000ms));
            const auto line = log->find(c.why);
            ASSERT_TRUE(line);
            // The stopping line carries the line and the call that ended the redial as attributes.
            EXPECT_EQ(line->attributes,
                      (std::vector<std::pair<std::string, std::string>>{{"line", "line-1"}, {"call", id}}));
        }
    }
}

// A 180 marks the redial as having rung. When the call controller's 60-second ring timeout then
// ends that call, the redial stops instead of calling again.
TEST_F(RedialTest, ACallThatRangUnansweredStopsIt) {
    redial->start("line-1", kTarget, "", "call-0");
    backend.raiseProgress("call-1", CallStage::early, 180);
    settle();
    EXPECT_TRUE(state().rang);
    const auto ringTimeout = timers.waitingWith(60000ms);
    ASSERT_TRUE(ringTimeout);
    timers.fire(*ringTimeout);  // the call controller gives up on the ringing call
    settle();
    EXPECT_EQ(state().outcome, RedialOutcome::refused);
    EXPECT_TRUE(log->find("stopping: it rang and nobody picked up"));
}

TEST_F(RedialTest, TheUserCancels) {
    redial->start("line-1", kTarget, "", "call-0");
    end("call-1", 486);
    const auto wait = timers.waitingWith(15000ms);
    ASSERT_TRUE(wait);
    states.clear();
    // Cancelling during a wait reports exactly once and disarms the timer, so firing it does
    // nothing and no second call is placed.
    redial->cancel();
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].outcome, RedialOutcome::cancelled);
    EXPECT_FALSE(states[0].active);
    EXPECT_FALSE(states[0].nextAttemptAt);
    EXPECT_FALSE(timers.fire(*wait));
    EXPECT_EQ(placed().size(), 1u);

    // Cancelling when nothing is going on says nothing.
    redial->cancel();
    EXPECT_EQ(states.size(), 1u);

    // Cancelled with a call under way, the report keeps the call; its end changes nothing.
    redial->start("line-1", kTarget, "", "call-0");
    redial->cancel();
    EXPECT_EQ(state().callId, "call-2");
    states.clear();
    end("call-2", 486);
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(timers.waiting().empty());
}

TEST_F(RedialTest, WaitsForTheLineWhileAnotherCallIsUp) {
    redial->start("line-1", kTarget, "", "call-0");
    end("call-1", 486);
    // An incoming call on the same line keeps the line busy when the redial wait runs out.
    IncomingCall in;
    in.callId = "in-1";
    in.accountId = "line-1";
    in.remoteAddress = "sip:carol@example.org";
    backend.raiseIncoming(in);
    settle();

    // The due attempt is held back: the count stays at 1, no call is placed, and a 15-second wait
    // is still pending.
    fireWait();
    EXPECT_TRUE(state().waiting);
    EXPECT_EQ(state().attempts, 1);
    EXPECT_TRUE(state().nextAttemptAt);
    EXPECT_EQ(placed().size(), 1u);
    ASSERT_TRUE(timers.waitingWith(15000ms));

    // The moment the other call ends the attempt is made, without waiting for the timer.
    end("in-1", 487);
    EXPECT_FALSE(state().waiting);
    EXPECT_EQ(state().attempts, 2);
    EXPECT_EQ(placed(), (std::vector<std::string>{"placeCall call-1 line-1 " + kTarget,
                                                  "placeCall call-2 line-1 " + kTarget}));
    EXPECT_FALSE(timers.waitingWith(15000ms));
}

TEST_F(RedialTest, AnAttemptThatCannotBePlacedWaitsAnInterval) {
    CallPolicy full;
    // With room for no calls, placing fails. The attempt is still counted, and a wait is armed
    // just as after a busy call.
    full.maxCalls = 0;
    build(full, RedialPolicy{15000ms, 1800000ms});
    redial->start("line-1", kTarget, "", "call-0");
    EXPECT_TRUE(state().active);
    EXPECT_TRUE(state().waiting);
    EXPECT_EQ(state().attempts, 1);
    EXPECT_TRUE(state().lastCallId.empty());
    EXPECT_TRUE(timers.waitingWith(15000ms));
    const auto line = log->find("attempt 1 could not be placed; waiting for the line");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->level, LogLevel::warning);
    fireWait();
    EXPECT_EQ(state().attempts, 2);
}

TEST_F(RedialTest, GivesUpAtTheFirstDueAttemptAfterTheGiveUpTime) {
    // With 15-second waits and a one-minute give-up span, the scheduler clock stands at 15, 30 and
    // 45 seconds when attempts two to four go out. At 60 seconds the due attempt meets the give-up
    // time, so the redial gives up after four calls.
    build(CallPolicy{}, RedialPolicy{15000ms, 60000ms});
    redial->start("line-1", kTarget, "", "call-0");
    for (int i = 1; i <= 4; ++i) {
        ASSERT_EQ(state().attempts, i);
        end("call-" + std::to_string(i), 486);
        timers.advance(15000ms);
        fireWait();
    }
    EXPECT_EQ(placed().size(), 4u);
    EXPECT_EQ(state().outcome, RedialOutcome::gaveUp);
    EXPECT_FALSE(state().active);
    EXPECT_TRUE(log->find("giving up on " + kTarget + " after 4 attempts"));
    EXPECT_TRUE(timers.waiting().empty());
}

TEST_F(RedialTest, ALongerGiveUpSpanMovesTheGiveUpTime) {
    redial->start("line-1", kTarget, "", "call-0");
    // giveUpAt follows the span. Lengthening it by ten minutes moves the time by ten minutes, and
    // restoring it moves the time back.
    const auto before = state().giveUpAt;
    redial->setPolicy(RedialPolicy{15000ms, 1800000ms + 600000ms});
    EXPECT_EQ(state().giveUpAt - before, 600000ms);

    // A new interval applies from the next wait on.
    redial->setPolicy(RedialPolicy{5000ms, 1800000ms});
    EXPECT_EQ(state().giveUpAt, before);
    // The wait armed after this call uses the new 5-second interval.
    end("call-1", 486);
    EXPECT_TRUE(timers.waitingWith(5000ms));
}

TEST(Redial, WorthRedialling) {
    int worth = 0;
    // Casts every value from 0 to 20, all 21 end reasons, and counts those worth another call;
    // exactly the five listed below are.
    for (int i = 0; i <= 20; ++i) worth += worthRedialling(static_cast<CallEndReason>(i));
    EXPECT_EQ(worth, 5);
    for (auto reason : {CallEndReason::busy, CallEndReason::noAnswer, CallEndReason::unavailable,
                        CallEndReason::serverError, CallEndReason::unreachable})
        EXPECT_TRUE(worthRedialling(reason)) << toString(reason);
    EXPECT_EQ(toString(RedialOutcome::gaveUp), "gave-up");
}
