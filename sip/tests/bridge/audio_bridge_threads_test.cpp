#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bridge/bridge_signals.h"
#include "kelvane/sip/bridge/audio_bridge.h"
#include "kelvane/sip/bridge/call_port.h"

namespace kelvane::sip {
namespace {

using test::FakeParty;

// The engine rewires, adds and removes ports and turns gains while the clock runs; the clock
// never waits for it, and every replaced plan is freed in the end.
TEST(AudioBridgeThreads, WiringSwappedWhileTheClockRuns) {
    AudioBridge bridge;
    auto device = std::make_shared<FakeParty>(700);
    auto call = std::make_shared<CallPort>();
    bridge.setDevice(device);
    const int callSlot = bridge.attach(call);
    call->openReader();
    bridge.start();

    std::vector<std::shared_ptr<FakeParty>> kept;
    std::vector<std::int16_t> chunk(160, 100), sent(160);
    for (int round = 0; round < 100 || bridge.ticks() < 25; ++round) {
        auto party = std::make_shared<FakeParty>(round % 2 ? 400 : 0);
        kept.push_back(party);
        const int slot = bridge.attach(party);
        bridge.wire({{0, slot}, {slot, 0}, {callSlot, slot, true}, {slot, callSlot}, {0, callSlot}});
        party->setGain(static_cast<float>(round % 5) / 4);
        call->fromFarEnd(chunk.data(), chunk.size());
        call->toFarEnd(sent.data(), sent.size());
        if (round % 3 == 0) bridge.detach(slot);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    bridge.stop();

    EXPECT_EQ(bridge.retiredPlans(), 0u);
    EXPECT_EQ(device->clocks.size(), bridge.ticks());
    for (std::size_t i = 1; i < device->clocks.size(); ++i)
        ASSERT_EQ(device->clocks[i], device->clocks[i - 1] + kBridgeFrame);
}

}  // namespace
}  // namespace kelvane::sip
