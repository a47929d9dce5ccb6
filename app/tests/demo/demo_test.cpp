/*
 * Exercises the three demonstration pieces against test doubles. DemoCalls turns arrivals,
 * connections, holds and quiet into work on a CallController over a FakeBackend; each job goes to
 * a posting function that the fixture runs at once and counts. DemoCapture writes two sides of
 * synthetic signal into the rings of its feed on each tick, but only while a call is watched. The
 * tests check that it repeats exactly, when each side first sounds, and when it emits changed.
 * DemoPrompter passes begins, said, forget and answered on to the callbacks of a PrompterFeed and
 * numbers the said pieces.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fake_backend.h"
#include "kelvane/app/demo/demo_calls.h"
#include "kelvane/app/demo/demo_capture.h"
#include "kelvane/app/demo/demo_prompter.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/runtime/event_loop.h"

namespace {

using kelvane::core::CallEndReason;
using kelvane::core::CallInfo;
using kelvane::core::CallState;
using kelvane::ui::DemoCalls;
using kelvane::ui::DemoCapture;
using kelvane::ui::DemoPrompter;

// A call controller over a fake SIP stack; the demonstration posts straight through, as if the engine
// thread ran each job at once.
class DemoCallsTest : public ::testing::Test {
protected:
    // Lists the controller's calls in the order it holds them, so the tests can check arrival
    // order and that quiet left none.
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        for (const auto& call : controller.calls()) out.push_back(call.id);
        return out;
    }

    // Members are built in declaration order, so the loop, the backend and last exist before the
    // controller that takes them, and the controller exists before demo, which takes it.
    kelvane::core::EventLoop loop;
    kelvane::core::testing::FakeBackend backend;
    std::map<std::string, CallInfo> last;
    // The callback keeps only the latest CallInfo per id, so last still holds a call's ended state
    // after the controller has dropped it from calls().
    kelvane::core::CallController controller{backend, loop, {}, [this](const CallInfo& call) { last[call.id] = call; }};
    int posted = 0;
    // Running each job inside the post makes its effect visible as soon as the demo call returns;
    // the empty second argument is the account, which shows up below as an empty accountId.
    DemoCalls demo{controller, "", [this](std::function<void()> work) {
                       ++posted;
                       work();
                   }};
};

TEST_F(DemoCallsTest, CallsArriveRingWithoutAnAccountAndAllEndHungUpHere) {
    demo.arrives("demo-1", "+15550100");
    demo.arrives("demo-2", "204");
    ASSERT_EQ(ids(), (std::vector<std::string>{"demo-1", "demo-2"}));
    EXPECT_EQ(last["demo-1"].state, CallState::ringingIn);
    EXPECT_EQ(last["demo-1"].accountId, "");
    // The bare number given to arrives is turned into a SIP address on the demo domain.
    EXPECT_EQ(last["demo-1"].remoteUri, "sip:+15550100@demo.test");

    demo.connected("demo-1");
    EXPECT_EQ(last["demo-1"].state, CallState::active);
    demo.heldByThem("demo-1");
    EXPECT_TRUE(last["demo-1"].heldByThem);
    demo.held("demo-1");
    // Holding is checked on the backend's request log rather than in last.
    EXPECT_NE(std::find(backend.requests.begin(), backend.requests.end(), "holdCall demo-1"), backend.requests.end());
    // One the controller does not know changes nothing.
    const auto before = last;
    demo.connected("demo-9");
    EXPECT_EQ(last.size(), before.size());

    // quiet ends every remaining call as a local hang-up; one post each for the two arrivals,
    // connected, heldByThem, held, the unknown connected and this call gives the seven counted.
    demo.quiet();
    EXPECT_TRUE(ids().empty());
    for (const char* id : {"demo-1", "demo-2"}) {
        EXPECT_EQ(last[id].state, CallState::ended) << id;
        EXPECT_EQ(last[id].end.reason, CallEndReason::localHangup) << id;
    }
    // Every operation went through the engine thread's door.
    EXPECT_EQ(posted, 7);

    // A second quiet with no calls left must report nothing; since last is keyed by id, the size
    // check catches a report for any new id.
    const auto changes = last.size();
    demo.quiet();
    EXPECT_EQ(last.size(), changes);
}

TEST_F(DemoCallsTest, AnAccountIsTheOneCallsArriveOn) {
    // This DemoCalls runs its posts without counting them, so the fixture's tally is untouched.
    DemoCalls onLine(controller, "account-1", [](std::function<void()> work) { work(); });
    onLine.arrives("demo-3", "300");
    EXPECT_EQ(last["demo-3"].accountId, "account-1");
}

// What one side's ring holds, oldest first.
std::vector<std::int16_t> drain(kelvane::core::SignalChannel& channel) {
    // Sizing the buffer to the ring's capacity lets one read take everything waiting; the resize
    // trims it to the count actually read.
    std::vector<std::int16_t> samples(kelvane::core::SignalRing::kCapacity);
    samples.resize(channel.ring().read(samples.data(), samples.size()));
    return samples;
}

// Two captures started alike and ticked in step must write identical samples on both sides, so
// nothing in the generator may vary between instances.
TEST(DemoCaptureTest, TheSameTicksGiveTheSameConversation) {
    DemoCapture one;
    DemoCapture two;
    for (DemoCapture* capture : {&one, &two}) {
        capture->watchSignals("demo-1");
        capture->capturing("A call", 30);
    }
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 10; ++i) {
            one.tick();
            two.tick();
        }
        EXPECT_EQ(drain(one.feed().local()), drain(two.feed().local())) << round;
        EXPECT_EQ(drain(two.feed().remote()), drain(one.feed().remote())) << round;
    }
    // The 30 passed to capturing counts as 30000 ms, and each of the 400 ticks adds 20 ms, giving
    // 38000.
    EXPECT_EQ(one.capturedMs(), 30000 + 400 * 20);

    // The second side speaks first, after a gap of 60 to 220 ms.
    DemoCapture three;
    three.watchSignals("demo-1");
    three.capturing("A call", 0);
    int ticks = 0;
    // The bound of 100 ticks, two seconds, keeps a remote side that never sounds from hanging the
    // test.
    while (three.feed().remote().ring().waiting() == 0 && ticks < 100) {
        three.tick();
        ++ticks;
    }
    // Ticks come in 20 ms steps, so the 60 to 220 ms gap is checked as 80 to 240 ms, counting the
    // tick in which the first sample lands.
    EXPECT_GE(ticks * 20, 80);
    EXPECT_LE(ticks * 20, 240);
    // When the remote side first sounds, the local side has written nothing.
    EXPECT_EQ(three.feed().local().ring().waiting(), 0u);
}

TEST(DemoCaptureTest, BothVoicesOnlyOnceEachSideSoundedInThisCapture) {
    DemoCapture capture;
    capture.watchSignals("demo-1");
    capture.capturing("A call", 0);
    // Right after capturing starts neither side has sounded, so the trail cannot hold both.
    EXPECT_FALSE(capture.bothVoicesInTheTrail(7));
    int ticks = 0;
    // At most 1000 ticks, 20 seconds, are allowed for both sides to speak.
    while (!capture.bothVoicesInTheTrail(7) && ticks < 1000) {
        capture.tick();
        ++ticks;
    }
    ASSERT_TRUE(capture.bothVoicesInTheTrail(7));
    // Unwatched, nobody sounds: after more than 7 s of silence the trail no longer holds both.
    capture.watchSignals("");
    // 355 ticks are 7.1 s, just past the 7 s trail.
    for (int i = 0; i < 7100 / 20; ++i) capture.tick();
    EXPECT_FALSE(capture.bothVoicesInTheTrail(7));

    capture.watchSignals("demo-1");
    // quiet followed by a new capture starts the trail afresh even while a call is watched.
    capture.quiet();
    capture.capturing("Another call", 0);
    EXPECT_FALSE(capture.bothVoicesInTheTrail(7));
}

TEST(DemoCaptureTest, NothingIsWrittenWhileUnwatchedAndChangedOnlyOnStartAndStop) {
    DemoCapture capture;
    QSignalSpy changed(&capture, &DemoCapture::changed);
    // quiet before any capture changes nothing and so emits no changed.
    capture.quiet();
    EXPECT_EQ(changed.count(), 0);

    capture.capturing("A call", 12);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(capture.isCapturing());
    // No call is watched yet, so 300 ticks leave both rings empty.
    for (int i = 0; i < 300; ++i) capture.tick();
    EXPECT_EQ(capture.feed().local().ring().waiting() + capture.feed().remote().ring().waiting(), 0u);

    capture.watchSignals("demo-1");
    for (int i = 0; i < 300; ++i) capture.tick();
    EXPECT_GT(capture.feed().local().ring().waiting() + capture.feed().remote().ring().waiting(), 0u);
    // Unwatching clears both sides.
    capture.watchSignals("");
    EXPECT_EQ(capture.feed().local().ring().waiting() + capture.feed().remote().ring().waiting(), 0u);

    capture.quiet();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(capture.isCapturing());
    // Stopping also resets the captured time and the description passed to capturing.
    EXPECT_EQ(capture.capturedMs(), 0);
    EXPECT_EQ(capture.what(), "");

    // Casting by the interface's id string shows that DemoCapture exposes ISignalTaps through Qt's
    // metaobject and hands out the same feed.
    auto* taps = static_cast<kelvane::core::ISignalTaps*>(capture.qt_metacast("core::ISignalTaps"));
    ASSERT_NE(taps, nullptr);
    EXPECT_EQ(&taps->feed(), &capture.feed());
}

// Keys count said pieces from 0. forget emits stopped and then reset, and restarts the count.
// answered takes no key, so three follows two as #2, while the answer carries its own covers and
// time.
TEST(DemoPrompterTest, PiecesSaidAfterForgetAreKeyedFromNought) {
    std::vector<std::string> heard;
    kelvane::ui::PrompterFeed feed;
    feed.setRunning = [&](bool running) { heard.push_back(running ? "running" : "stopped"); };
    feed.takeSaid = [&](bool near, const QString& text, int atMs, int key) {
        heard.push_back((near ? "near " : "far ") + text.toStdString() + " " + std::to_string(atMs) + " #" +
                        std::to_string(key));
    };
    feed.addAnswer = [&](const QString& text, int covers, int atMs) {
        heard.push_back("answer " + text.toStdString() + " " + std::to_string(covers) + " " + std::to_string(atMs));
    };
    feed.resetCall = [&] { heard.push_back("reset"); };
    DemoPrompter prompter(feed);

    prompter.begins();
    prompter.said(false, "hello", 100);
    prompter.said(true, "hi", 900);
    prompter.forget();
    prompter.said(false, "one", 1);
    prompter.said(true, "two", 2);
    prompter.answered("say three", 2, 3);
    prompter.said(false, "three", 4);

    EXPECT_EQ(heard, (std::vector<std::string>{"running", "far hello 100 #0", "near hi 900 #1", "stopped", "reset",
                                               "far one 1 #0", "near two 2 #1", "answer say three 2 3",
                                               "far three 4 #2"}));
}

}  // namespace
