// The devices under the controller: levels, the drawing, yielding the sound card, arming without watching,
// and stopping the detector while its thread is inside the controller.
#include "controller/controller_fixture.h"

namespace kelvane::plugins::capture::testing {
namespace {

using kelvane::capture::CaptureError;
using Yields = kelvane::capture::ISystemCapture::Yields;

TEST_F(ControllerTest, LevelsAreThePeaksSinceTheyWereLastTaken) {
    EXPECT_EQ(controller->takeLevels().nearPeak, 0u);
    EXPECT_EQ(controller->takeLevels().farPeak, 0u);
    controller->setSettings(on(OnFinding::ask, 2));
    ASSERT_TRUE(capture.status().running);
    EXPECT_EQ(controller->listenTo(), nullptr);  // armed, not yet recording
    talk(200ms, 20000);
    const auto levels = controller->takeLevels();
    EXPECT_GT(levels.nearPeak, 0u);
    EXPECT_GT(levels.farPeak, 0u);
    EXPECT_EQ(controller->takeLevels().nearPeak, 0u);
    ASSERT_EQ(controller->start("Zoom", "zoom"), CaptureError::none);
    EXPECT_NE(controller->listenTo(), nullptr);
}

TEST_F(ControllerTest, TheDrawingShowsTheCaptureOnlyWhileWatched) {
    controller->setSettings(on(OnFinding::ask, 2));
    auto& taps = controller->drawings();
    auto& drawings = static_cast<CaptureController::Drawings&>(taps);
    talk(100ms);
    EXPECT_EQ(taps.feed().local().ring().waiting(), 0u);
    taps.watchSignals("capture");
    EXPECT_TRUE(drawings.watching());
    talk(100ms);
    EXPECT_GT(taps.feed().local().ring().waiting(), 0u);
    EXPECT_GT(taps.feed().remote().ring().waiting(), 0u);
    taps.watchSignals("");
    EXPECT_FALSE(drawings.watching());
    EXPECT_EQ(taps.feed().local().ring().waiting(), 0u);
    talk(100ms);
    EXPECT_EQ(taps.feed().local().ring().waiting(), 0u);
}

TEST_F(ControllerTest, YieldingTheSoundCardFollowsWhatTheCaptureMustGiveUp) {
    controller->setSettings(on(OnFinding::ask, 2));
    struct Case {
        Yields yields;
        bool heldOff;      // what the machine plays
        bool stillArmed;
        bool heldBack;
    };
    for (const Case c : {Case{Yields::whatTheMachinePlays, true, true, false}, Case{Yields::theSoundCard, false, false, true},
                         Case{Yields::nothing, false, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.yields));
        capture.yieldsTheSoundCard(c.yields);
        const int changes = told.changes;
        controller->yieldTheSoundCard(true);
        EXPECT_EQ(capture.whatTheMachinePlaysIsHeldOff(), c.heldOff);
        EXPECT_EQ(capture.status().running, c.stillArmed);
        EXPECT_EQ(controller->state().heldBack, c.heldBack);
        EXPECT_EQ(told.changes, changes + 1);
        controller->yieldTheSoundCard(true);  // no change: nobody told
        EXPECT_EQ(told.changes, changes + 1);
        controller->yieldTheSoundCard(false);
        EXPECT_FALSE(capture.whatTheMachinePlaysIsHeldOff());
        EXPECT_TRUE(capture.status().running);
        EXPECT_FALSE(controller->state().heldBack);
    }
}

TEST_F(ControllerTest, AnsweredNeverEverywhereWithAPreRollTheDevicesStayArmedAndNothingWatches) {
    controller->setSettings(on(OnFinding::never, 5));
    EXPECT_TRUE(capture.status().running);
    EXPECT_EQ(detector->starts(), 0);
    EXPECT_EQ(controller->state().lastError, CaptureError::none);

    controller->setSettings(on(OnFinding::never, 0));
    EXPECT_FALSE(capture.status().running);
    EXPECT_EQ(detector->starts(), 0);

    auto settings = on(OnFinding::never, 0);
    settings.perApplication = {{"zoom", OnFinding::record}};
    settings.ownProcessId = 4242;
    controller->setSettings(settings);
    EXPECT_TRUE(capture.status().running);
    ASSERT_EQ(detector->starts(), 1);
    EXPECT_EQ(detector->settings().ownProcessId, 4242u);
    EXPECT_TRUE(detector->settings().neverReport.empty());
}

TEST_F(ControllerTest, NothingWatchesWhereDetectionDoesNotWork) {
    detector->setAvailable(false);
    controller->setSettings(on());
    EXPECT_EQ(detector->starts(), 0);
    EXPECT_FALSE(controller->state().detecting);
    EXPECT_TRUE(controller->state().available);
}

// The detector's thread is inside the ended handling, about to end the recording and then apply the
// detector, while another thread stops the detector and waits for that very thread.
TEST_F(ControllerTest, StoppingTheDetectorWhileItsThreadIsInsideEndedDoesNotDeadlock) {
    controller->setSettings(on(OnFinding::record));
    ASSERT_TRUE(detector->begin({"zoom", "Zoom"}));
    ASSERT_TRUE(controller->state().recording);

    std::mutex lock;
    std::condition_variable changed;
    bool insideLost = false;
    bool stopping = false;
    detector->whenStopping([&] {
        std::lock_guard guard(lock);
        stopping = true;
        changed.notify_all();
    });
    controller->setLost([&] {
        std::unique_lock guard(lock);
        insideLost = true;
        changed.notify_all();
        changed.wait(guard, [&] { return stopping; });
    });
    ASSERT_TRUE(detector->end(false));
    {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return insideLost; });
    }
    // Nothing wanted any more: the detector is stopped while the recording goes on.
    controller->setSettings(on(OnFinding::never, 0));
    EXPECT_FALSE(detector->running());
    EXPECT_EQ(detector->stops(), 1);
    EXPECT_TRUE(testkit::waitFor([&] { return told.writtenCount() == 1; }));
    EXPECT_FALSE(controller->state().recording);
    detector->whenStopping(nullptr);
    controller->setLost(nullptr);
}

}  // namespace
}  // namespace kelvane::plugins::capture::testing
