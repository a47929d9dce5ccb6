// Both sides delivered at once on threads of their own while recordings begin and end; built once more
// under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "kelvane/capture/capture/fake_capture.h"
#include "kelvane/capture/session/capture_session.h"

namespace kelvane::capture {
namespace {

using namespace std::chrono_literals;
using CaptureSessionThreadsClock = std::chrono::steady_clock;
using core::EncoderStatus;

// Counts what it is given and keeps nothing.
class CountingEncoder final : public core::IAudioEncoder {
public:
    EncoderStatus write(std::span<const std::int16_t> first, std::span<const std::int16_t>) override {
        samples += first.size();
        return EncoderStatus::ok;
    }
    EncoderStatus finish() override { return EncoderStatus::ok; }
    std::uint64_t bytes() const override { return samples * 4; }

private:
    std::uint64_t samples = 0;
};

TEST(CaptureSessionThreads, BothSidesAtFullRateWhileRecordingsBeginAndEnd) {
    FakeCapture capture;
    CaptureSession session(capture, [](const std::string&) { return std::make_unique<CountingEncoder>(); });
    // Written by each side's thread alone; nobody draws, since at this rate a writer would lap any reader.
    core::CallSignals signals(16000);
    session.drawInto(&signals);
    ASSERT_EQ(session.arm(CaptureRequest{}, 2s), CaptureError::none);

    std::atomic<bool> done{false};
    const CaptureSessionThreadsClock::time_point start = CaptureSessionThreadsClock::now();
    const auto side = [&](Side which, std::int16_t level) {
        std::vector<std::int16_t> samples(320, level);
        for (std::uint64_t i = 0; !done; ++i) {
            samples[0] = static_cast<std::int16_t>(i % 2 == 0 ? level : -level);
            capture.deliver(which, samples, start + i * 20ms);
            std::this_thread::sleep_for(2ms);
        }
    };
    std::thread near(side, Side::near, 3000);
    std::thread far(side, Side::far, 5000);

    std::vector<core::RecordingOutcome> outcomes;
    for (int round = 0; round < 30; ++round) {
        ASSERT_EQ(session.beginRecording(), EncoderStatus::ok);
        if (round % 3 == 0) {
            EXPECT_NE(session.listenTo(), nullptr);
        }
        std::this_thread::sleep_for(5ms);
        session.peaksSinceLastAsked();
        session.elapsed();
        outcomes.push_back(session.endRecording());
    }
    done = true;
    near.join();
    far.join();
    session.disarm();

    for (const auto& outcome : outcomes) EXPECT_EQ(outcome.status, EncoderStatus::ok);
    EXPECT_GT(capture.status().nearDeliveries, 0u);
}

}  // namespace
}  // namespace kelvane::capture
