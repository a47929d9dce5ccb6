/*
 * Measures the per-tick cost of the audio bridge under a fixed load, beside the raw arithmetic
 * that load implies, so the two can be compared. bridgeTick attaches eight CallPorts, the
 * DevicePort and RingTap recording taps to an AudioBridge and wires them. Each iteration feeds
 * capture and far-end frames, ticks the bridge, pulls playback and outgoing frames, and drains
 * every tap. bareArithmetic repeats the device's resampling in and out through sample rings and
 * the mix for nine participants, each hearing the other eight, with no ports or routing.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bridge/drift_resampler.h"
#include "kelvane/core/recording/recording_ring.h"
#include "kelvane/sip/bridge/audio_bridge.h"
#include "kelvane/sip/bridge/call_port.h"
#include "kelvane/sip/bridge/device_port.h"

using namespace kelvane::sip;

namespace {

constexpr int kCalls = 8;
using Frame = std::array<std::int16_t, kBridgeFrame>;

// Deterministic samples in -3000..2999 from (i * 7919) % 6000 - 3000. For example, i = 1 gives
// 1919 - 3000 = -1081.
Frame speechLike() {
    Frame frame;
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::int16_t>((i * 7919) % 6000 - 3000);
    return frame;
}

// A recording tap as the backend has them: each frame into a recording ring.
class RingTap final : public BridgePort {
public:
    RingTap() : ring(1 << 14, 64) {}
    void consume(std::uint64_t clock, const std::int16_t* mix) override { ring.write(clock, mix, kBridgeFrame); }
    void drain() {
        kelvane::core::RecordingRing::Frame frame;
        // Reads until the ring is empty, so every iteration starts with empty tap rings, as a
        // consumer thread would leave them.
        while (ring.read(frame, scratch)) {
        }
    }
    kelvane::core::RecordingRing ring;
    std::array<std::int16_t, kBridgeFrame> scratch{};
};

// One tick of eight calls in conference with the sound device, every call recorded with its stem
// beside the near and far sides, the card's side fed and drained as its threads would.
void bridgeTick(benchmark::State& state) {
    AudioBridge bridge;
    auto device = std::make_shared<DevicePort>();
    bridge.setDevice(device);
    device->setRunning(true);
    std::vector<std::shared_ptr<CallPort>> calls;
    std::vector<std::shared_ptr<RingTap>> taps;
    std::vector<BridgeLink> links;
    std::vector<int> slots;
    for (int c = 0; c < kCalls; ++c) {
        calls.push_back(std::make_shared<CallPort>());
        calls.back()->openReader();
        slots.push_back(bridge.attach(calls.back()));
    }
    const auto tap = [&] {
        taps.push_back(std::make_shared<RingTap>());
        return bridge.attach(taps.back());
    };
    // Each call to tap adds a RingTap and attaches it; near and far are shared by all calls.
    const int near = tap(), far = tap();
    links.push_back({0, near});
    // For each call, this adds links both ways between slot 0 and the call, one link from each
    // other call, and two links with the third field set: one to the far tap and one to a new tap
    // of its own. With 8 calls that makes 1 + 8 × 11 = 89 links and 10 taps.
    for (int c = 0; c < kCalls; ++c) {
        links.push_back({slots[c], 0});
        links.push_back({0, slots[c]});
        for (int d = 0; d < kCalls; ++d)
            if (d != c) links.push_back({slots[d], slots[c]});
        links.push_back({slots[c], far, true});
        links.push_back({slots[c], tap(), true});
    }
    bridge.wire(links);
    for (auto& call : calls) call->setGain(0.8f);

    const Frame in = speechLike();
    Frame out{};
    // Inputs are fed before the tick so that it mixes fresh frames. Outputs are pulled and taps
    // drained after it, in the order the device and call threads would use.
    for (auto _ : state) {
        device->captured(in.data(), in.size());
        for (auto& call : calls) call->fromFarEnd(in.data(), in.size());
        bridge.tick();
        device->playable(out.data(), out.size());
        for (auto& call : calls) call->toFarEnd(out.data(), out.size());
        for (auto& t : taps) t->drain();
    }
    // Keeps out observable, so that the loop's work is not optimised away.
    benchmark::DoNotOptimize(out);
}
BENCHMARK(bridgeTick);

// The same arithmetic bare: the two resamples of the sound device, each call's mix summed and
// saturated, and the copies in and out.
void bareArithmetic(benchmark::State& state) {
    DriftResampler capture(2 * kBridgeFrame), playback(2 * kBridgeFrame);
    SampleRing captureRing(1 << 13), playbackRing(1 << 13);
    const Frame in = speechLike();
    // frames[0..7] hold the calls and frames[kCalls] holds the resampled capture. Each mix sums
    // the other eight frames in 32 bits, then clamps every sample to the int16 range.
    std::array<Frame, kCalls + 1> frames{};
    std::array<std::int32_t, kBridgeFrame> sum{};
    Frame mix{}, out{};
    for (auto _ : state) {
        captureRing.push(in.data(), in.size());
        capture.pull(captureRing, frames[kCalls].data(), kBridgeFrame);
        for (int c = 0; c < kCalls; ++c) frames[c] = in;
        for (int c = 0; c <= kCalls; ++c) {
            sum.fill(0);
            for (int d = 0; d <= kCalls; ++d)
                if (d != c)
                    for (std::size_t s = 0; s < kBridgeFrame; ++s) sum[s] += frames[d][s];
            for (std::size_t s = 0; s < kBridgeFrame; ++s)
                mix[s] = static_cast<std::int16_t>(std::clamp<std::int32_t>(sum[s], INT16_MIN, INT16_MAX));
        }
        // Only the mix left from the last pass of the loop above is resampled into the playback
        // ring and popped.
        playback.push(mix.data(), mix.size(), playbackRing);
        playbackRing.pop(out.data(), out.size());
        playbackRing.trimTo(2 * kBridgeFrame);
    }
    benchmark::DoNotOptimize(out);
}
BENCHMARK(bareArithmetic);

}  // namespace
