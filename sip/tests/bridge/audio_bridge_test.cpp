/*
 * Tests AudioBridge and CallPort. On each tick AudioBridge asks every attached BridgePort for a
 * frame and mixes the frames along the wired links. Each link names a from slot and a to slot,
 * with an optional flag that takes the source before its gain. Every port is then handed its mix
 * together with a sample clock that advances by one frame per tick. Slot 0 is the device given to
 * setDevice, and attach hands out slots from 1, reusing freed ones. FakeParty ports each say one
 * tone, and audioBridgeTonesIn uses Goertzel amplitudes to tell which tones reached a listener.
 */
#include "kelvane/sip/bridge/audio_bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "bridge/bridge_signals.h"
#include "kelvane/sip/bridge/call_port.h"
#include "kelvane/sip/bridge/signal_level.h"

namespace kelvane::sip {
namespace {

using test::FakeParty;
using test::toneAmplitude;

// Tones on whole 50 Hz bins of a 320-sample frame, so that one frame separates them cleanly.
constexpr double kDevice = 700, kCallA = 400, kCallB = 1000;

// Attaching a and b in the constructor puts them in slots 1 and 2, which the case tables rely on.
struct Bench {
    AudioBridge bridge;
    std::shared_ptr<FakeParty> device = std::make_shared<FakeParty>(kDevice);
    std::shared_ptr<FakeParty> a = std::make_shared<FakeParty>(kCallA);
    std::shared_ptr<FakeParty> b = std::make_shared<FakeParty>(kCallB);
    int slotA = 0, slotB = 0;

    Bench() {
        bridge.setDevice(device);
        slotA = bridge.attach(a);
        slotB = bridge.attach(b);
    }
};

// Each tone must be clearly present, above half of FakeParty's default 8000 amplitude, or nearly
// absent, below 50; anything in between fails the test.
std::set<double> audioBridgeTonesIn(const std::vector<std::int16_t>& frame) {
    std::set<double> found;
    for (const double f : {kDevice, kCallA, kCallB})
        if (toneAmplitude(frame, f) > 4000) found.insert(f);
        else EXPECT_LT(toneAmplitude(frame, f), 50) << f << " Hz half there";
    return found;
}

TEST(AudioBridge, MixingRules) {
    struct Case {
        const char* name;
        std::vector<BridgeLink> links;
        std::set<double> device, a, b;
    };
    // Slots as the bench attaches them: 0 the device, 1 call A, 2 call B.
    const std::vector<Case> cases = {
        {"both calls on the device", {{1, 0}, {0, 1}, {2, 0}, {0, 2}}, {kCallA, kCallB}, {kDevice}, {kDevice}},
        {"conference", {{1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 2}, {2, 1}}, {kCallA, kCallB}, {kDevice, kCallB}, {kDevice, kCallA}},
        {"B on hold", {{1, 0}, {0, 1}}, {kCallA}, {kDevice}, {}},
        {"A muted: hears, is heard, no microphone", {{1, 0}, {2, 0}, {0, 2}, {1, 2}, {2, 1}}, {kCallA, kCallB}, {kCallB}, {kDevice, kCallA}},
        {"calls routed to each other, away from the device", {{1, 2}, {2, 1}}, {}, {kCallB}, {kCallA}},
    };
    // A fresh Bench for each case keeps the tone phases and wiring from carrying over; heard holds
    // only the last tick's frame.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench bench;
        bench.bridge.wire(c.links);
        bench.bridge.tick();
        bench.bridge.tick();
        EXPECT_EQ(audioBridgeTonesIn(bench.device->heard), c.device);
        EXPECT_EQ(audioBridgeTonesIn(bench.a->heard), c.a);
        EXPECT_EQ(audioBridgeTonesIn(bench.b->heard), c.b);
    }
}

TEST(AudioBridge, GainsApplyToWhatAPortDeliversAndLinksBeforeTheGainSkipThem) {
    Bench bench;
    auto tap = std::make_shared<FakeParty>();
    const int tapSlot = bench.bridge.attach(tap);
    // A goes to the device after its gain, A goes to the tap before its gain, and the device goes
    // to the tap after its gain.
    bench.bridge.wire({{bench.slotA, 0}, {bench.slotA, tapSlot, true}, {0, tapSlot}});
    bench.a->setGain(0.25f);
    bench.device->setGain(0.5f);
    bench.bridge.tick();

    // A's 8000 amplitude times its 0.25 gain gives 2000 at the device.
    EXPECT_NEAR(toneAmplitude(bench.device->heard, kCallA), 2000, 60);
    EXPECT_NEAR(toneAmplitude(tap->heard, kCallA), 8000, 60);  // the far end as it arrived
    // The device's 8000 times its 0.5 gain gives 4000.
    EXPECT_NEAR(toneAmplitude(tap->heard, kDevice), 4000, 60);  // the near end at its volume

    // A 2000-amplitude tone, which is what A delivers after its gain, gives the level that
    // receiveLevel should report.
    std::vector<std::int16_t> quarter(kBridgeFrame);
    test::Tone(kCallA, 2000).fill(quarter.data(), quarter.size());
    EXPECT_NEAR(bench.a->receiveLevel(), signalLevel(quarter.data(), quarter.size()), 1);
    // A is the only source into the device, so the level of the device's mix equals the level A
    // delivers.
    EXPECT_EQ(bench.device->transmitLevel(), bench.a->receiveLevel());

    // With a zero gain, the side after the gain falls silent, while the link before the gain still
    // carries the full 8000.
    bench.a->setGain(0);
    bench.bridge.tick();
    EXPECT_EQ(bench.a->receiveLevel(), 0);
    EXPECT_EQ(bench.device->transmitLevel(), 0);
    EXPECT_NEAR(toneAmplitude(tap->heard, kCallA), 8000, 60);
}

TEST(AudioBridge, MixesAreExactSumsAndTheirLevelsTheirOwn) {
    // Five sayers at unit, lower and higher gains, loud enough together to saturate.
    const double tones[] = {400, 700, 1000, 1300, 1600};
    const float gains[] = {1, 0.5f, 2, 0.8f, 1};
    AudioBridge bridge;
    std::vector<std::shared_ptr<FakeParty>> sayers;
    std::vector<std::vector<std::int16_t>> raw, gained;
    for (int i = 0; i < 5; ++i) {
        sayers.push_back(std::make_shared<FakeParty>(tones[i], 12000));
        sayers.back()->setGain(gains[i]);
        bridge.attach(sayers.back());
        raw.emplace_back(kBridgeFrame);
        test::Tone(tones[i], 12000).fill(raw.back().data(), kBridgeFrame);
        // Gains become Q15 with rounding. For example, gain 0.5 becomes 16384, and a sample of
        // 12000 becomes (12000 × 16384 + 16384) >> 15 = 6000. Gain 2 doubles 12000 to 24000.
        const auto q15 = std::llround(gains[i] * 32768.0);
        gained.push_back(raw.back());
        for (auto& sample : gained.back())
            sample = static_cast<std::int16_t>(std::clamp<std::int64_t>((sample * q15 + 16384) >> 15, INT16_MIN, INT16_MAX));
    }
    // Who hears whom (sayer indexes; negative: before the gain of sayer -1 - i).
    const std::vector<std::vector<int>> hearing = {{0}, {-3}, {0, 1}, {0, 1, 2}, {1, -3, 3, 4}, {0, 1, 2, 3, 4}};
    std::vector<std::shared_ptr<FakeParty>> listeners;
    std::vector<BridgeLink> links;
    for (const auto& sources : hearing) {
        listeners.push_back(std::make_shared<FakeParty>());
        const int slot = bridge.attach(listeners.back());
        // The sayers took slots 1 to 5 (no device is set), so a sayer's slot is 1 plus its index.
        for (const int source : sources)
            links.push_back({1 + (source < 0 ? -1 - source : source), slot, source < 0});
    }
    bridge.wire(links);
    bridge.tick();

    for (int i = 0; i < 5; ++i) EXPECT_EQ(sayers[i]->receiveLevel(), signalLevel(gained[i].data(), kBridgeFrame));
    for (std::size_t l = 0; l < hearing.size(); ++l) {
        SCOPED_TRACE(l);
        // The sum runs in 32 bits and is clamped once at the end, so a listener that hears all
        // five sayers gets a saturated total and no clipping at the intermediate steps.
        std::vector<std::int32_t> sum(kBridgeFrame, 0);
        for (const int source : hearing[l])
            for (std::size_t s = 0; s < kBridgeFrame; ++s)
                sum[s] += source < 0 ? raw[-1 - source][s] : gained[source][s];
        std::vector<std::int16_t> expected(kBridgeFrame);
        for (std::size_t s = 0; s < kBridgeFrame; ++s)
            expected[s] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum[s], INT16_MIN, INT16_MAX));
        // Exact equality: the bridge's mix must match this sum sample for sample.
        EXPECT_EQ(listeners[l]->heard, expected);
        EXPECT_EQ(listeners[l]->transmitLevel(), signalLevel(expected.data(), kBridgeFrame));
    }
}

TEST(AudioBridge, SignalLevelScale) {
    std::vector<std::int16_t> frame(kBridgeFrame, 0);
    EXPECT_EQ(signalLevel(frame.data(), frame.size()), 0);
    EXPECT_EQ(signalLevel(nullptr, 0), 0);
    // Alternating full-scale extremes give the top of the scale, 255.
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = i % 2 ? INT16_MIN : INT16_MAX;
    EXPECT_EQ(signalLevel(frame.data(), frame.size()), 255);
    test::Tone(1000, 32767).fill(frame.data(), frame.size());
    EXPECT_NEAR(signalLevel(frame.data(), frame.size()), 234, 2);
    // An amplitude of 328, about 1% of full scale, reads near 44.
    test::Tone(1000, 328).fill(frame.data(), frame.size());
    EXPECT_NEAR(signalLevel(frame.data(), frame.size()), 44, 2);
}

TEST(AudioBridge, FramesWithoutAudioStillAdvanceTheClock) {
    AudioBridge bridge;
    auto call = std::make_shared<CallPort>();
    auto tap = std::make_shared<FakeParty>();
    auto idle = std::make_shared<FakeParty>();
    const int callSlot = bridge.attach(call);
    const int tapSlot = bridge.attach(tap);
    bridge.attach(idle);
    // The only link runs from the call to the tap, before the gain; idle has no links at all.
    bridge.wire({{callSlot, tapSlot, true}});

    bridge.tick();  // nothing from the far end yet
    std::vector<std::int16_t> far(kBridgeFrame);
    test::Tone(kCallA, 8000).fill(far.data(), far.size());
    call->fromFarEnd(far.data(), far.size());
    bridge.tick();
    bridge.tick();  // the far end paused

    // The clock advances by one frame each tick whether or not any audio flowed.
    const std::vector<std::uint64_t> clocks = {0, kBridgeFrame, 2 * kBridgeFrame};
    EXPECT_EQ(tap->clocks, clocks);
    EXPECT_EQ(tap->heardAudio, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(idle->clocks, clocks);  // a port nobody is linked to
    EXPECT_EQ(idle->heardAudio, (std::vector<bool>{false, false, false}));
}

TEST(AudioBridge, SlotsAndTheirLinks) {
    AudioBridge bridge;
    auto a = std::make_shared<FakeParty>(kCallA);
    auto b = std::make_shared<FakeParty>(kCallB);
    EXPECT_EQ(bridge.attach(a), 1);
    EXPECT_EQ(bridge.attach(b), 2);
    // Slot 0 is empty, so the link from it stays stored until a device is set.
    bridge.wire({{1, 2}, {2, 1}, {0, 2}});  // no device yet: that link waits for one
    // Detaching slot 1 removes every link that touches it.
    bridge.detach(1);
    EXPECT_EQ(bridge.links(), (std::vector<BridgeLink>{{0, 2}}));
    EXPECT_EQ(bridge.port(1), nullptr);
    EXPECT_EQ(bridge.attach(a), 1);  // the freed slot is reused
    // Detaching a slot that was never attached is tolerated.
    bridge.detach(7);

    auto device = std::make_shared<FakeParty>(kDevice);
    bridge.setDevice(device);
    bridge.tick();
    EXPECT_EQ(audioBridgeTonesIn(b->heard), std::set<double>{kDevice});
    EXPECT_EQ(audioBridgeTonesIn(a->heard), std::set<double>{});
    EXPECT_EQ(bridge.retiredPlans(), 0u);  // the clock is stopped, so old plans go at once
}

TEST(CallPort, RingsBetweenTheCardAndTheBridge) {
    CallPort port;
    // out starts at 1, so a 0 found there later must have been written as silence.
    std::vector<std::int16_t> frame(kBridgeFrame, 0), out(160, 1);

    // Nothing from the far end: no audio; a part frame is padded with silence.
    EXPECT_FALSE(port.produce(frame.data()));
    std::vector<std::int16_t> some(100, 7);
    port.fromFarEnd(some.data(), some.size());
    ASSERT_TRUE(port.produce(frame.data()));
    EXPECT_EQ(frame[99], 7);
    EXPECT_EQ(frame[100], 0);

    // A backlog past the high-water mark is cut back to two frames.
    std::vector<std::int16_t> second(kBridgeFrame, 3);
    // Eight frames queued, cut back to two, less the one produce takes, leaves exactly one frame
    // waiting.
    for (int i = 0; i < 8; ++i) port.fromFarEnd(second.data(), second.size());
    ASSERT_TRUE(port.produce(frame.data()));
    EXPECT_EQ(port.receiveWaiting(), kBridgeFrame);

    // No live reader: the bridge queues nothing; a new reader starts from an empty ring.
    for (int i = 0; i < 40; ++i) port.consume(0, second.data());
    // With no reader open, the bridge's frames are neither queued nor counted as dropped.
    EXPECT_EQ(port.sendWaiting(), 0u);
    port.openReader();
    for (int i = 0; i < 3; ++i) port.consume(0, second.data());
    port.closeReader();
    for (int i = 0; i < 40; ++i) port.consume(0, second.data());
    EXPECT_EQ(port.sendDropped(), 0u);
    port.openReader();
    // A null mix is consumed as silence, so the reader gets zeros and none of the stale frames of
    // 3.
    port.consume(0, nullptr);
    port.toFarEnd(out.data(), out.size());
    EXPECT_EQ(out[0], 0);  // none of the stale frames
    EXPECT_EQ(port.sendWaiting(), 0u);
    port.toFarEnd(out.data(), out.size());
    // The second read finds the ring empty and fills the buffer with silence.
    EXPECT_EQ(out[159], 0);  // underrun: silence
}

}  // namespace
}  // namespace kelvane::sip
