// The detector stopped while its thread is inside the controller's ended handling, under ThreadSanitizer:
// the controller, the session, the fake capture and the recorder are compiled into this program.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "kelvane/capture/capture/fake_capture.h"
#include "kelvane/plugins/capture/capture_controller.h"
#include "recording/fake_encoder.h"
#include "recording/fake_recording_store.h"
#include "test_detector.h"

namespace kelvane::plugins::capture::testing {
namespace {

using namespace std::chrono_literals;

// The controller's lost handler, run on the detector's thread during ended handling, blocks until
// the detector's stop has begun. Turning capture off then stops the detector from the test thread
// while that thread is still inside the handler. The test expects this to finish and the recording
// to be written once.
TEST(CaptureControllerThreads, StoppingTheDetectorWhileItsThreadIsInsideEndedDoesNotDeadlock) {
    kelvane::capture::FakeCapture capture;
    core::testing::FakeRecordingStore store;
    core::testing::FakeEncoders encoders;
    auto made = std::make_unique<TestDetector>();
    TestDetector* detector = made.get();
    // Every recording gets a fresh fake encoder, whatever path and settings are asked for.
    CaptureController controller(
        &capture, [&](const std::filesystem::path&, const core::EncoderSettings&) { return encoders.make(""); },
        "/nonexistent", &store, std::move(made));

    std::mutex lock;
    std::condition_variable changed;
    bool insideLost = false;
    bool stopping = false;
    int written = 0;
    // Signals that stop has been entered, before stop waits for the detector's thread; this
    // releases the lost handler below.
    detector->whenStopping([&] {
        std::lock_guard guard(lock);
        stopping = true;
        changed.notify_all();
    });
    controller.setLost([&] {
        std::unique_lock guard(lock);
        insideLost = true;
        changed.notify_all();
        // Holding the detector's thread here keeps ended handling in flight while stop runs.
        changed.wait(guard, [&] { return stopping; });
    });
    controller.setWritten([&](const core::Recording&) {
        std::lock_guard guard(lock);
        ++written;
        changed.notify_all();
    });

    ICaptureControl::Settings settings;
    settings.enabled = true;
    settings.onFinding = OnFinding::record;
    settings.preRollSeconds = 0;
    controller.setSettings(settings);
    // begin waits for the controller's began handling, so the recording state is already set here.
    ASSERT_TRUE(detector->begin({"zoom", "Zoom"}));
    ASSERT_TRUE(controller.state().recording);
    // Nonzero samples on both sides, so the recording has audio to write.
    const std::vector<std::int16_t> block(320, 3000);
    for (int i = 0; i < 10; ++i) {
        capture.deliver(kelvane::capture::Side::near, block, std::chrono::steady_clock::now());
        capture.deliver(kelvane::capture::Side::far, block, std::chrono::steady_clock::now());
    }

    // Not waiting: a waiting end would hold the test thread until ended handling returned, and
    // that needs the stop below.
    ASSERT_TRUE(detector->end(false));
    {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return insideLost; });
    }
    // Switching onFinding to never is what stops the detector from this thread.
    settings.onFinding = OnFinding::never;
    controller.setSettings(settings);
    EXPECT_FALSE(detector->running());
    {
        std::unique_lock guard(lock);
        // The 10 s bound makes a deadlock fail the test instead of hanging it.
        EXPECT_TRUE(changed.wait_for(guard, 10s, [&] { return written == 1; }));
    }
    EXPECT_FALSE(controller.state().recording);
    // The hooks capture this test's locals, so they are cleared before those locals go out of
    // scope.
    detector->whenStopping(nullptr);
    controller.setLost(nullptr);
    controller.setWritten(nullptr);
}

}  // namespace
}  // namespace kelvane::plugins::capture::testing
