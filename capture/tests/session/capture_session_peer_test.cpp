// The session over the machine's capture, against a private sound server with applications playing tones.
#include <gtest/gtest.h>

#include <thread>

#include "kelvane/capture/session/capture_session.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "recording/fake_encoder.h"
#include "session/echo_signals.h"

namespace kelvane::capture {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using core::EncoderStatus;
using testkit::FakeApplication;
using testkit::PulseDaemon;
using testkit::waitFor;

bool carries(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to, double tone, double other) {
    if (to > samples.size() || from >= to) return false;
    const double wanted = testing::powerAt(samples, from, to, tone);
    return wanted > 100.0 * testing::powerAt(samples, from, to, other) && wanted > 1e9;
}

// Loudspeakers where the conversation application plays, and a room microphone that hears the air.
class CaptureSessionPeer : public ::testing::Test {
protected:
    void SetUp() override {
        daemon = std::make_unique<PulseDaemon>(std::vector<std::string>{
            "module-null-sink sink_name=kelvane_speakers sink_properties='device.description=\"Desk Speakers\"'",
            "module-null-sink sink_name=kelvane_air sink_properties='device.description=\"Room Air\"'",
            "module-remap-source master=kelvane_air.monitor source_name=kelvane_room "
            "source_properties='device.description=\"Room Microphone\"'"});
        if (!daemon->available()) GTEST_SKIP() << "no PulseAudio daemon";
        testkit::writeTone(daemon->dir() / "far.wav", 440, 60);
        testkit::writeTone(daemon->dir() / "room.wav", 1000, 60);
        farSide.emplace(FakeApplication::plays("kelvane_speakers", daemon->dir() / "far.wav", "zoom", "Zoom"));
        roomSide.emplace(FakeApplication::plays("kelvane_air", daemon->dir() / "room.wav", "voice", "Voice"));
        request.outputDevice = "kelvane_speakers";
        request.inputDevice = "kelvane_room";
        capture = makeSystemCapture();
        session = std::make_unique<CaptureSession>(*capture, [this](const std::string& name) { return encoders.make(name); });
    }
    void TearDown() override { session.reset(); }

    bool bothSidesDeliver() {
        return waitFor(
            [&] {
                const auto status = session->captureStatus();
                return status.nearDeliveries > 0 && status.farDeliveries > 0;
            },
            15s);
    }
    const std::vector<std::int16_t>& near() { return encoders.tapes[""]->first; }
    const std::vector<std::int16_t>& far() { return encoders.tapes[""]->second; }

    std::unique_ptr<PulseDaemon> daemon;
    std::optional<FakeApplication> farSide;
    std::optional<FakeApplication> roomSide;
    CaptureRequest request;
    core::testing::FakeEncoders encoders;
    std::unique_ptr<ISystemCapture> capture;
    std::unique_ptr<CaptureSession> session;
};

TEST_F(CaptureSessionPeer, AnArmedRecordingStartsWithTheHeldAudio) {
    ASSERT_EQ(session->arm(request, 2s), CaptureError::none);
    ASSERT_TRUE(bothSidesDeliver());
    std::this_thread::sleep_for(3s);  // more than the hold of steady audio

    const auto begun = Clock::now();
    ASSERT_EQ(session->beginRecording(), EncoderStatus::ok);
    ASSERT_TRUE(waitFor([&] { return session->elapsed() >= 500ms; }));
    const auto recordedFor = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun);
    const auto outcome = session->endRecording();
    EXPECT_EQ(outcome.status, EncoderStatus::ok);
    EXPECT_GE(outcome.durationMs, static_cast<std::uint64_t>(recordedFor.count()) + 1000);

    // The held second before the recording was asked for carries both conversations' sides.
    EXPECT_TRUE(carries(near(), 0, 16000, 1000, 440));
    EXPECT_TRUE(carries(far(), 0, 16000, 440, 1000));
    EXPECT_TRUE(session->armed());
    session->disarm();
    EXPECT_FALSE(session->captureStatus().running);
}

TEST_F(CaptureSessionPeer, WithoutPreRollTheRecordingStartsAtOnce) {
    const auto started = session->start(request);
    ASSERT_EQ(started.captureError, CaptureError::none);
    ASSERT_EQ(started.encoderStatus, EncoderStatus::ok);
    ASSERT_TRUE(waitFor([&] { return session->elapsed() >= 3s; }, 20s));
    const auto outcome = session->stop();
    EXPECT_EQ(outcome.status, EncoderStatus::ok);
    EXPECT_FALSE(session->running());

    const std::size_t end = near().size();
    ASSERT_GE(end, 32000u);
    EXPECT_TRUE(carries(near(), end - 16000, end, 1000, 440));
    EXPECT_TRUE(carries(far(), end - 16000, end, 440, 1000));
}

}  // namespace
}  // namespace kelvane::capture
