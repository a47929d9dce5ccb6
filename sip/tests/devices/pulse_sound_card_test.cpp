/*
 * Checks PulseSoundCard against a private PulseAudio daemon built from null sinks and a null
 * source. It checks that a named or default source reaches bridge slot 0, that the mix reaches the
 * sink, that missing devices and a missing server are refused, and that a card can reopen, close,
 * and report a vanished device. The fixture plays a 500 Hz tone into a null sink and makes that
 * sink's monitor the default source. The test thread ticks the bridge on a fixed schedule.
 * Collector gathers the frames heard, and pulseSoundCardSteadyTone judges them by their median
 * per-frame amplitude.
 */
#include "kelvane/sip/devices/pulse_sound_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <sstream>
#include <thread>

#include "bridge/bridge_signals.h"
#include "kelvane/sip/bridge/audio_bridge.h"
#include "kelvane/sip/bridge/device_port.h"
#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::sip {

// Lets gtest print a refusal by its message, so a failed ASSERT_EQ against nullopt shows the
// server's words.
void PrintTo(const SoundCardRefusal& refusal, std::ostream* out) {
    *out << refusal.message;
}

namespace {

using namespace std::chrono_literals;
using core::DeviceRole;
using test::FakeParty;
using test::toneAmplitude;

constexpr double kPulseSoundCardSine = 500;
// A second frequency: a party speaks it in one test, and elsewhere it is a control that must stay
// near silence.
constexpr double kOther = 1000;

// Turns the card's asynchronous open into a blocking answer, so each test can assert on the
// refusal or on nullopt.
std::optional<SoundCardRefusal> openAndWait(PulseSoundCard& card, std::string source, std::string sink) {
    // The callback holds the promise by shared_ptr, so a late answer after the 10 s timeout still
    // has a live promise to fill.
    auto done = std::make_shared<std::promise<std::optional<SoundCardRefusal>>>();
    auto answer = done->get_future();
    card.open(std::move(source), std::move(sink),
              [done](std::optional<SoundCardRefusal> r) { done->set_value(r); });
    // Without an answer in time this returns a made-up capture refusal, so the test fails with "no
    // answer" instead of hanging.
    if (answer.wait_for(10s) != std::future_status::ready)
        return SoundCardRefusal{DeviceRole::capture, "no answer"};
    return answer.get();
}

// Frames after the first few with audio, up to a second's worth.
struct Collector {
    // True once it holds enough.
    bool add(const std::int16_t* frame) {
        // A null frame is a tick without audio: it neither counts nor is stored. Of the audible
        // frames, the first ten are skipped and storing starts with the eleventh.
        if (frame != nullptr && ++audible > 10) frames.insert(frames.end(), frame, frame + kBridgeFrame);
        // Full at 50 frames of kBridgeFrame samples each.
        return frames.size() >= 50 * kBridgeFrame;
    }
    int audible = 0;
    std::vector<std::int16_t> frames;
};

// The amplitude of a tone frame by frame, the median of the frames: a sound card's clock makes the
// odd frame slip under a busy machine, which the median does not mind.
double pulseSoundCardSteadyTone(const std::vector<std::int16_t>& heard, double frequency) {
    std::vector<double> amplitudes;
    // A trailing partial frame is ignored, so a buffer of 2.5 frames yields two amplitudes.
    for (std::size_t at = 0; at + kBridgeFrame <= heard.size(); at += kBridgeFrame)
        amplitudes.push_back(toneAmplitude(std::span(heard).subspan(at, kBridgeFrame), frequency));
    if (amplitudes.empty()) return 0;
    // nth_element reorders only this local vector; with 50 amplitudes it returns the one at sorted
    // index 25.
    std::nth_element(amplitudes.begin(), amplitudes.begin() + amplitudes.size() / 2, amplitudes.end());
    return amplitudes[amplitudes.size() / 2];
}

// The bridge with the card's port at slot 0 and a listener hearing it; the test's thread is the clock.
class PulseSoundCardPeer : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips rather than fails where no daemon can start.
        if (!daemon.available()) GTEST_SKIP() << "no PulseAudio daemon can run here";
        // The tone comes as a microphone would deliver it, through a sink's monitor: the server's sine
        // source hands out whole seconds at once.
        testkit::writeTone(daemon.dir() / "tone.wav", kPulseSoundCardSine, 60);
        tone.emplace(
            testkit::FakeApplication::plays("kelvane_tone", daemon.dir() / "tone.wav", "paplay", "tone"));
        ASSERT_TRUE(tone->running());
        // With the tone sink's monitor as default source, opening with an empty source name hears
        // the tone.
        ASSERT_TRUE(daemon.pactl("set-default-source kelvane_tone.monitor"));
        ASSERT_TRUE(daemon.pactl("set-default-sink kelvane_speakers"));
        // The card's DevicePort is installed before the listener attaches; the bridge then takes
        // that port as slot 0, whose output is wired to the listener.
        bridge.setDevice(device);
        listenerSlot = bridge.attach(listener);
        bridge.wire({{0, listenerSlot}});
    }

    // Ticks the bridge on a steady 20 ms clock, as its own thread would, until `enough` holds.
    void clockUntil(const std::function<bool()>& enough) {
        // The schedule is absolute, so the time each tick takes does not push later ticks back.
        auto next = std::chrono::steady_clock::now();
        // The loop always ticks at least once and gives up after 8 s even if `enough` never holds;
        // callers check the size they got.
        const auto deadline = next + 8s;
        do {
            bridge.tick();
            next += kBridgeTick;
            std::this_thread::sleep_until(next);
        } while (!enough() && next < deadline);
    }

    // A second of what slot 0 delivered, once it has delivered audio for a while.
    std::vector<std::int16_t> hear() {
        Collector heard;
        // Passes the listener's last frame only when the last tick delivered audio, so silent
        // ticks do not count toward the skipped ten.
        clockUntil([&] { return heard.add(listener->heardAudio.back() ? listener->heard.data() : nullptr); });
        return heard.frames;
    }

    double sineHeard() { return pulseSoundCardSteadyTone(hear(), kPulseSoundCardSine); }

    // Speakers is the default sink, the tone sink's monitor feeds the microphone side, aside is a
    // sink nothing listens to, and kelvane_mic is a silent null source.
    testkit::PulseDaemon daemon{
        {"module-null-sink sink_name=kelvane_speakers", "module-null-sink sink_name=kelvane_tone",
         "module-null-sink sink_name=kelvane_aside", "module-null-source source_name=kelvane_mic"}};
    std::optional<testkit::FakeApplication> tone;
    AudioBridge bridge;
    std::shared_ptr<DevicePort> device = std::make_shared<DevicePort>();
    std::shared_ptr<FakeParty> listener = std::make_shared<FakeParty>();
    int listenerSlot = -1;
    std::atomic<int> lost{0};
    // Declared after device and lost, so the card is destroyed first and its loss callback never
    // touches a destroyed counter.
    PulseSoundCard card{device, [this](DeviceRole) { ++lost; }};
};

TEST_F(PulseSoundCardPeer, TheSourceArrivesAtSlotZeroAtTheBridgesRate) {
    ASSERT_EQ(openAndWait(card, "kelvane_tone.monitor", "kelvane_speakers"), std::nullopt);
    EXPECT_TRUE(device->running());
    const auto heard = hear();
    // Exactly 50 frames, so the clock did not hit its 8 s deadline.
    ASSERT_EQ(heard.size(), 50 * kBridgeFrame);
    // The tone is seen at its own frequency on the bridge's 16 kHz clock, at full strength.
    EXPECT_NEAR(pulseSoundCardSteadyTone(heard, kPulseSoundCardSine), 16384, 1000);
    // At 600 Hz the tone must be nearly absent, so the rate conversion did not shift its pitch.
    EXPECT_LT(pulseSoundCardSteadyTone(heard, kPulseSoundCardSine * 1.2), 1000);
    EXPECT_LT(pulseSoundCardSteadyTone(heard, kOther), 300);
}

TEST_F(PulseSoundCardPeer, TheMixPlaysIntoTheSink) {
    // A party saying 1000 Hz to slot 0; a second card records the speakers' monitor.
    auto speaker = std::make_shared<FakeParty>(kOther, 8000);
    // The party's output is wired into slot 0, the card's port, so the bridge plays it to the
    // card's sink.
    bridge.wire({{bridge.attach(speaker), 0}});
    auto monitor = std::make_shared<DevicePort>();
    // The recording card plays into aside, so its own output does not reach the speakers it
    // records.
    PulseSoundCard monitorCard(monitor, {});
    // The card captures from the silent null source, so the speakers carry only the party's mix.
    ASSERT_EQ(openAndWait(card, "kelvane_mic", "kelvane_speakers"), std::nullopt);
    ASSERT_EQ(openAndWait(monitorCard, "kelvane_speakers.monitor", "kelvane_aside"), std::nullopt);

    Collector played;
    std::array<std::int16_t, kBridgeFrame> frame{};
    clockUntil([&] { return played.add(monitor->produce(frame.data()) ? frame.data() : nullptr); });
    ASSERT_EQ(played.frames.size(), 50 * kBridgeFrame);
    EXPECT_NEAR(pulseSoundCardSteadyTone(played.frames, kOther), 8000, 800);
    EXPECT_LT(pulseSoundCardSteadyTone(played.frames, kPulseSoundCardSine), 300);
}

TEST_F(PulseSoundCardPeer, AMissingDeviceIsRefusedWithTheServersWords) {
    struct Case {
        std::string source;
        std::string sink;
        DeviceRole role;
        std::string message;
    };
    const Case cases[] = {
        {"no_such_source", "", DeviceRole::capture, "could not open the capture device: No such entity"},
        {"", "no_such_sink", DeviceRole::playback, "could not open the playback device: No such entity"},
    };
    for (const auto& c : cases) {
        const auto refusal = openAndWait(card, c.source, c.sink);
        ASSERT_TRUE(refusal.has_value()) << c.message;
        EXPECT_EQ(refusal->role, c.role);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_FALSE(device->running());
    }
    // The card opens again after a refusal.
    EXPECT_EQ(openAndWait(card, "", ""), std::nullopt);
    EXPECT_TRUE(device->running());
}

TEST_F(PulseSoundCardPeer, MovesToANamedSourceAndBack) {
    ASSERT_EQ(openAndWait(card, "", ""), std::nullopt);
    EXPECT_GT(sineHeard(), 12000);
    // Moving to the silent null source must drop the tone below 50, and moving back to the default
    // must bring it back.
    ASSERT_EQ(openAndWait(card, "kelvane_mic", ""), std::nullopt);
    const auto quiet = hear();
    ASSERT_FALSE(quiet.empty());
    EXPECT_LT(pulseSoundCardSteadyTone(quiet, kPulseSoundCardSine), 50);
    ASSERT_EQ(openAndWait(card, "", ""), std::nullopt);
    EXPECT_GT(sineHeard(), 12000);
}

TEST_F(PulseSoundCardPeer, ClosesWhileOpeningAndWhileRunning) {
    std::atomic<int> calls{0};
    card.open("kelvane_tone.monitor", "", [&](std::optional<SoundCardRefusal>) { ++calls; });
    card.close();
    const int beforeClose = calls.load();
    EXPECT_FALSE(device->running());

    ASSERT_EQ(openAndWait(card, "kelvane_tone.monitor", ""), std::nullopt);
    EXPECT_GT(sineHeard(), 12000);
    card.close();
    EXPECT_FALSE(device->running());
    // After close, a tick delivers no audio to the listener, and closing is never reported as a
    // loss.
    bridge.tick();
    EXPECT_FALSE(listener->heardAudio.back());
    EXPECT_EQ(calls.load(), beforeClose);
    EXPECT_EQ(lost.load(), 0);
}

TEST_F(PulseSoundCardPeer, ASideThatGoesAwayIsReportedLostOnce) {
    struct Case {
        std::string source;
        std::string sink;
        std::string goes;  // the module line of the device that goes away
        DeviceRole role;
    };
    for (const auto& c :
         {Case{"kelvane_mic", "kelvane_speakers", "source_name=kelvane_mic", DeviceRole::capture},
          Case{"kelvane_tone.monitor", "kelvane_aside", "sink_name=kelvane_aside", DeviceRole::playback}}) {
        std::promise<DeviceRole> lostRole;
        std::atomic<int> reports{0};
        auto port = std::make_shared<DevicePort>();
        PulseSoundCard named(port, [&](DeviceRole role) {
            // set_value may be called only once, so only the first report fills the promise;
            // reports counts all of them.
            if (reports++ == 0) lostRole.set_value(role);
        });
        ASSERT_EQ(openAndWait(named, c.source, c.sink), std::nullopt);
        std::string modules;
        ASSERT_TRUE(daemon.pactl("list short modules", &modules));
        std::istringstream lines(modules);
        std::string line;
        while (std::getline(lines, line) && line.find(c.goes) == std::string::npos) {
        }
        // The module id is the text before the first tab of the matching line in pactl's short
        // listing.
        ASSERT_TRUE(daemon.pactl("unload-module " + line.substr(0, line.find('\t')))) << c.goes;
        auto reported = lostRole.get_future();
        ASSERT_EQ(reported.wait_for(5s), std::future_status::ready) << c.goes;
        EXPECT_EQ(reported.get(), c.role);
        EXPECT_FALSE(port->running());
        named.close();
        // The loss is reported exactly once, even after close.
        EXPECT_EQ(reports.load(), 1);
    }
}

TEST(PulseSoundCard, WithoutAServerTheCaptureIsRefused) {
    testkit::NoSoundServer none;
    auto port = std::make_shared<DevicePort>();
    PulseSoundCard card(port, {});
    const auto refusal = openAndWait(card, "", "");
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->role, DeviceRole::capture);
    // With both sides on default, a refused connection is reported against capture.
    EXPECT_EQ(refusal->message, "could not open the capture device: Connection refused");
    EXPECT_FALSE(port->running());
}

}  // namespace
}  // namespace kelvane::sip
