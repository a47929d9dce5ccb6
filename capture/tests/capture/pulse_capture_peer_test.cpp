/*
 * Runs the system capture against a private PulseAudio daemon that has null sinks and sources.
 * Fake applications play tones into them, and a collector keeps what the frame callback receives.
 * A 440 Hz tone on the speakers and a 1000 Hz tone into the room's air show which device each side
 * records. The tests cover naming devices, refused requests, automatic device choice, following a
 * moved stream, and losing and regaining an output. They skip when no daemon is available.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "kelvane/capture/capture/system_capture.h"
#include "support/log_lines.h"
#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::capture {
namespace {

using namespace std::chrono_literals;
using core::LogLevel;
using testkit::FakeApplication;
using testing::LogLines;
using testkit::PulseDaemon;
using testkit::waitFor;

// The power of one frequency in 16 kHz samples.
double powerAt(const std::vector<std::int16_t>& samples, double hertz) {
    // Goertzel recurrence at 16 kHz: k is twice the cosine of the tone's step per sample, and the
    // final expression gives the squared magnitude at that frequency.
    const double k = 2.0 * std::cos(2.0 * M_PI * hertz / 16000.0);
    double s1 = 0, s2 = 0;
    for (const auto sample : samples) {
        const double s0 = sample + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// What the callback was handed, per side.
class Collector {
public:
    FrameCallback callback() {
        return [this](Side side, std::span<const std::int16_t> block, std::chrono::steady_clock::time_point) {
            std::lock_guard<std::mutex> guard(lock_);
            // Each callback is expected to carry 320 samples; any other size is counted.
            if (block.size() != 320) ++oddBlocks_;
            ++calls_;
            auto& kept = samples_[side == Side::near ? 0 : 1];
            kept.insert(kept.end(), block.begin(), block.end());
        };
    }
    // The side's latest half second carries `tone` well above `other`.
    bool carries(Side side, double tone, double other) const {
        std::lock_guard<std::mutex> guard(lock_);
        const auto& kept = samples_[side == Side::near ? 0 : 1];
        // It needs 8000 samples, half a second at 16 kHz, before judging. The tone must beat the
        // other frequency by 100 to 1 and also pass an absolute floor, so silence never counts.
        if (kept.size() < 8000) return false;
        const std::vector<std::int16_t> recent(kept.end() - 8000, kept.end());
        return powerAt(recent, tone) > 100.0 * powerAt(recent, other) && powerAt(recent, tone) > 1e9;
    }
    std::size_t calls() const {
        std::lock_guard<std::mutex> guard(lock_);
        return calls_;
    }
    std::size_t oddBlocks() const {
        std::lock_guard<std::mutex> guard(lock_);
        return oddBlocks_;
    }

private:
    mutable std::mutex lock_;
    std::vector<std::int16_t> samples_[2];
    std::size_t calls_ = 0;
    std::size_t oddBlocks_ = 0;
};

// Speakers, a headset meant for phone calls, a null microphone, and a microphone that hears the room
// (whatever plays into the room's air).
class CapturePeer : public ::testing::Test {
protected:
    void SetUp() override {
        // kelvane_room remaps the air sink's monitor, so whatever plays into kelvane_air reaches
        // the room microphone. The headset's phone role makes it the automatic pick when nothing
        // is playing.
        daemon_ = std::make_unique<PulseDaemon>(std::vector<std::string>{
            "module-null-sink sink_name=kelvane_speakers sink_properties='device.description=\"Desk Speakers\"'",
            "module-null-sink sink_name=kelvane_headset "
            "sink_properties='device.description=\"Headset Earpiece\" device.intended_roles=phone'",
            "module-null-sink sink_name=kelvane_air sink_properties='device.description=\"Room Air\"'",
            "module-null-source source_name=kelvane_mic description='Desk Microphone'",
            "module-remap-source master=kelvane_air.monitor source_name=kelvane_room "
            "source_properties='device.description=\"Room Microphone\"'"});
        if (!daemon_->available()) GTEST_SKIP() << "no PulseAudio daemon";
        // Fixed defaults make the fallback choices predictable.
        ASSERT_TRUE(daemon_->pactl("set-default-sink kelvane_speakers"));
        ASSERT_TRUE(daemon_->pactl("set-default-source kelvane_mic"));
        low_ = daemon_->dir() / "low.wav";
        high_ = daemon_->dir() / "high.wav";
        testkit::writeTone(low_, 440, 60);
        testkit::writeTone(high_, 1000, 60);
    }

    // Waits until the server lists a stream of the kind ("sink-inputs", "source-outputs") of that binary.
    bool streamOf(const std::string& kind, const std::string& binary) {
        // Polls pactl's listing until a stream from that binary appears, within waitFor's timeout.
        return waitFor([&] {
            std::string out;
            daemon_->pactl("list " + kind, &out);
            return out.find("application.process.binary = \"" + binary + "\"") != std::string::npos;
        });
    }

    std::unique_ptr<PulseDaemon> daemon_;
    std::filesystem::path low_;
    std::filesystem::path high_;
    LogLines log_;
};

TEST_F(CapturePeer, NamedDevicesDeliverWholeFramesOfWhatTheyHear) {
    auto far = FakeApplication::plays("kelvane_speakers", low_, "zoom", "Zoom");
    auto room = FakeApplication::plays("kelvane_air", high_, "voice", "Voice");
    Collector got;
    auto capture = makeSystemCapture();
    CaptureRequest request;
    // A device is found by its description, case-insensitively, or by its name, and status reports
    // descriptions.
    request.outputDevice = "desk SPEAKERS";
    request.inputDevice = "kelvane_room";
    ASSERT_EQ(capture->start(request, got.callback()), CaptureError::none);
    auto status = capture->status();
    EXPECT_TRUE(status.running);
    EXPECT_EQ(status.outputDevice, "Desk Speakers");
    EXPECT_EQ(status.inputDevice, "Room Microphone");
    EXPECT_EQ(capture->mustYieldTheSoundCard(), ISystemCapture::Yields::nothing);

    // The far side must hear the speakers' 440 Hz tone and the near side the room's 1000 Hz tone,
    // each well above the other.
    EXPECT_TRUE(waitFor([&] { return got.carries(Side::far, 440, 1000); }, 15s));
    EXPECT_TRUE(waitFor([&] { return got.carries(Side::near, 1000, 440); }, 15s));
    EXPECT_EQ(got.oddBlocks(), 0u);
    status = capture->status();
    EXPECT_GT(status.nearDeliveries, 0u);
    EXPECT_GT(status.farDeliveries, 0u);
    EXPECT_EQ(status.undelivered, 0u);
    EXPECT_EQ(log_.count(LogLevel::info, "the far wire is recording Desk Speakers"), 1u);
    EXPECT_EQ(log_.count(LogLevel::info, "the microphone wire is recording Room Microphone"), 1u);

    // After stop, no callbacks may arrive during the following 300 ms.
    capture->stop();
    const auto calls = got.calls();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(got.calls(), calls);
    EXPECT_FALSE(capture->status().running);
}

TEST_F(CapturePeer, RequestsThatCannotOpenLeaveNothingRunning) {
    const struct {
        const char* output;
        const char* input;
        std::uint32_t rate;
        CaptureError error;
    } cases[] = {
        {"", "kelvane_speakers.monitor", 16000, CaptureError::noDevice},  // a monitor is no microphone
        {"kelvane_speakers", "Monitor of Desk Speakers", 16000, CaptureError::noDevice},
        {"Nowhere", "", 16000, CaptureError::noDevice},
        {"kelvane_mic", "kelvane_mic", 16000, CaptureError::noDevice},  // a microphone is no output
        {"", "", 0, CaptureError::refused},
    };
    auto capture = makeSystemCapture();
    // Each case must fail with its error and leave no counts or callbacks behind. A monitor is
    // refused as a microphone, a microphone as an output, and an unknown name or a zero rate is
    // refused too.
    for (const auto& c : cases) {
        CaptureRequest request;
        request.outputDevice = c.output;
        request.inputDevice = c.input;
        request.sampleRate = c.rate;
        Collector got;
        EXPECT_EQ(capture->start(request, got.callback()), c.error) << c.output << " / " << c.input;
        const auto status = capture->status();
        EXPECT_FALSE(status.running);
        EXPECT_EQ(status.nearDeliveries + status.farDeliveries + status.undelivered, 0u);
        const auto calls = got.calls();
        std::this_thread::sleep_for(100ms);
        EXPECT_EQ(got.calls(), calls);
        capture->stop();
    }
}

// With no streams, the phone-role headset and the default microphone are chosen. Once an
// application plays to the speakers and records from the room, those devices are chosen instead.
TEST_F(CapturePeer, AutomaticSidesChooseInUseThenPhoneThenDefault) {
    auto capture = makeSystemCapture();
    ASSERT_EQ(capture->start({}, nullptr), CaptureError::none);
    EXPECT_EQ(capture->status().outputDevice, "Headset Earpiece");
    EXPECT_EQ(capture->status().inputDevice, "Desk Microphone");
    capture->stop();

    auto plays = FakeApplication::plays("kelvane_speakers", low_, "zoom", "Zoom");
    auto holds = FakeApplication::holds("kelvane_room", "zoom", "Zoom");
    // Waits for both streams to be listed before start, so the choice can see them.
    ASSERT_TRUE(streamOf("sink-inputs", "zoom"));
    ASSERT_TRUE(streamOf("source-outputs", "zoom"));
    ASSERT_EQ(capture->start({}, nullptr), CaptureError::none);
    EXPECT_EQ(capture->status().outputDevice, "Desk Speakers");
    EXPECT_EQ(capture->status().inputDevice, "Room Microphone");
    // Without a callback every read is counted undelivered.
    EXPECT_TRUE(waitFor([&] { return capture->status().undelivered > 0; }));
    EXPECT_EQ(capture->status().farDeliveries, 0u);
}

// Moves the application's sink input to the headset. The far side must follow, with exactly one
// line for the move and one for the new recording.
TEST_F(CapturePeer, FarSideFollowsTheApplicationToAnotherOutput) {
    auto plays = FakeApplication::plays("kelvane_speakers", low_, "zoom", "Zoom");
    ASSERT_TRUE(streamOf("sink-inputs", "zoom"));
    Collector got;  // outlives the capture, which delivers until it goes
    auto capture = makeSystemCapture();
    ASSERT_EQ(capture->start({}, got.callback()), CaptureError::none);
    ASSERT_EQ(capture->status().outputDevice, "Desk Speakers");

    std::string inputs;
    ASSERT_TRUE(daemon_->pactl("list short sink-inputs", &inputs));
    std::string index;
    // The short listing starts with the sink input's index, and the only playing application is
    // the one to move.
    std::istringstream(inputs) >> index;
    ASSERT_TRUE(daemon_->pactl("move-sink-input " + index + " kelvane_headset"));
    const std::string recording = "the far wire is recording Headset Earpiece";
    // The status names the new output a moment before the line saying so is written.
    EXPECT_TRUE(waitFor(
        [&] {
            return capture->status().outputDevice == "Headset Earpiece" &&
                   log_.count(LogLevel::info, recording) > 0;
        },
        10s));
    EXPECT_EQ(log_.count(LogLevel::info,
                         "nobody is using Desk Speakers and Headset Earpiece is carrying the conversation: "
                         "the far wire follows it"),
              1u);
    EXPECT_EQ(log_.count(LogLevel::info, recording), 1u);
    EXPECT_TRUE(waitFor([&] { return got.carries(Side::far, 440, 1000); }, 15s));
}

// Unloading the spare sink stops far deliveries while near deliveries keep counting. Loading it
// again brings far deliveries back and logs the recording line a second time.
TEST_F(CapturePeer, LostOutputStopsDeliveringAndResumesWhenBack) {
    const std::string spare = "module-null-sink sink_name=kelvane_spare sink_properties=device.description=Spare";
    std::string module;
    ASSERT_TRUE(daemon_->pactl("load-module " + spare, &module));
    Collector got;
    auto capture = makeSystemCapture();
    CaptureRequest request;
    request.outputDevice = "kelvane_spare";
    request.inputDevice = "Desk Microphone";
    ASSERT_EQ(capture->start(request, got.callback()), CaptureError::none);
    ASSERT_TRUE(waitFor([&] { return capture->status().farDeliveries > 0; }, 10s));

    // load-module printed the module index followed by a newline, so only the text before the
    // newline is passed to unload-module.
    ASSERT_TRUE(daemon_->pactl("unload-module " + module.substr(0, module.find('\n'))));
    // The first second gives the capture time to react to the loss before the 1.5 s window in
    // which the far count must stay still.
    std::this_thread::sleep_for(1s);
    const auto before = capture->status();
    std::this_thread::sleep_for(1500ms);
    const auto after = capture->status();
    EXPECT_EQ(after.farDeliveries, before.farDeliveries);
    EXPECT_GT(after.nearDeliveries, before.nearDeliveries);
    EXPECT_TRUE(after.running);

    ASSERT_TRUE(daemon_->pactl("load-module " + spare));
    EXPECT_TRUE(waitFor([&] { return capture->status().farDeliveries > after.farDeliveries; }, 10s));
    EXPECT_EQ(log_.count(LogLevel::info, "the far wire is recording Spare"), 2u);
    EXPECT_TRUE(capture->status().running);
}

}  // namespace
}  // namespace kelvane::capture
