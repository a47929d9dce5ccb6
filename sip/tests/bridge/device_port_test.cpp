#include "kelvane/sip/bridge/device_port.h"

#include <gtest/gtest.h>

#include <memory>

#include "bridge/bridge_signals.h"
#include "kelvane/sip/bridge/audio_bridge.h"

namespace kelvane::sip {
namespace {

using test::FakeParty;
using test::toneAmplitude;

// A sound card whose clock runs `ppm` off the bridge's: it captures a tone and plays whatever the
// bridge gives it, 20 ms of its own time at a go.
struct DevicePortFakeCard {
    explicit DevicePortFakeCard(double ppm) : rate(kBridgeRate * (1 + ppm * 1e-6)) {}

    // Advances the card by one bridge tick of time.
    void run(DevicePort& port) {
        owed += rate * 0.020;
        const auto count = static_cast<std::size_t>(owed);
        owed -= static_cast<double>(count);
        std::vector<std::int16_t> chunk(count);
        tone.fill(chunk.data(), count);
        port.captured(chunk.data(), count);
        played.resize(count);
        port.playable(played.data(), count);
    }

    double rate;
    double owed = 0;
    test::Tone tone{700, 8000};
    std::vector<std::int16_t> played;
};

// The device and one call hearing each other.
struct DeviceBench {
    AudioBridge bridge;
    std::shared_ptr<DevicePort> device = std::make_shared<DevicePort>();
    std::shared_ptr<FakeParty> call = std::make_shared<FakeParty>(1000);

    DeviceBench() {
        bridge.setDevice(device);
        const int slot = bridge.attach(call);
        bridge.wire({{0, slot}, {slot, 0}});
    }

    // The card and the clock take turns, in either order by turns of seven ticks.
    void step(DevicePortFakeCard& card, int i) {
        if ((i / 7) % 2) {
            card.run(*device);
            bridge.tick();
        } else {
            bridge.tick();
            card.run(*device);
        }
    }
};

TEST(DevicePort, DriftingCardSettlesWithoutUnderOrOverrun) {
    for (const double ppm : {-1000.0, 0.0, 1000.0}) {
        SCOPED_TRACE(ppm);
        DeviceBench bench;
        auto& device = bench.device;
        device->setRunning(true);
        DevicePortFakeCard card(ppm);
        int i = 0;
        for (; i < 50 * 30; ++i) bench.step(card, i);  // settling
        const auto captureShort = device->captureShort();
        const auto playbackShort = device->playbackShort();
        const auto overruns = device->overruns();
        for (; i < 50 * 120; ++i) bench.step(card, i);

        EXPECT_EQ(device->captureShort(), captureShort);
        EXPECT_EQ(device->playbackShort(), playbackShort);
        EXPECT_EQ(device->overruns(), overruns);
        EXPECT_LT(device->captureWaiting(), 4 * kBridgeFrame);
        EXPECT_LT(device->playbackWaiting(), 4 * kBridgeFrame);
        // The audio survives the resampling both ways.
        EXPECT_NEAR(toneAmplitude(bench.call->heard, 700), 8000, 400);
        std::vector<std::int16_t> played(card.played.begin(), card.played.begin() + kBridgeFrame);
        EXPECT_NEAR(toneAmplitude(played, 1000), 8000, 400);
    }
}

TEST(DevicePort, WholeFramesFromTheStart) {
    // Started from empty rings, a tick or a card's read would come up short whenever their order
    // changed, until the drift control had built the fill up seconds later.
    DeviceBench bench;
    bench.device->setRunning(true);
    DevicePortFakeCard card(0);
    int audible = 0;
    for (int i = 0; i < 100; ++i) {
        bench.step(card, i);
        audible += bench.call->heardAudio.back() ? 1 : 0;
    }
    EXPECT_GE(audible, 97);
    EXPECT_EQ(bench.device->captureShort(), 0u);
    EXPECT_EQ(bench.device->playbackShort(), 0u);
    EXPECT_NEAR(toneAmplitude(bench.call->heard, 700), 8000, 400);
}

TEST(DevicePort, SilentUntilTheCardRuns) {
    DeviceBench bench;
    DevicePortFakeCard card(0);
    for (int i = 0; i < 5; ++i) bench.step(card, 7);
    EXPECT_EQ(bench.call->heardAudio.back(), false);
    EXPECT_EQ(bench.device->playbackWaiting(), 0u);
    EXPECT_EQ(bench.device->receiveLevel(), 0);

    bench.device->setRunning(true);
    for (int i = 0; i < 5; ++i) bench.step(card, 7);
    EXPECT_EQ(bench.call->heardAudio.back(), true);
    EXPECT_GT(bench.device->receiveLevel(), 0);
    EXPECT_GT(bench.device->transmitLevel(), 0);
}

}  // namespace
}  // namespace kelvane::sip
