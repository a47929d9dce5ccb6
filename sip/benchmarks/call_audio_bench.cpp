#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "audio/call_audio.h"
#include "kelvane/sip/bridge/bridge_format.h"

using namespace kelvane::sip;

namespace {

// The backend's own wiring for the same load as the bare tick: eight calls in a conference on the
// sound device, all recorded with stems, with its tap ports writing the feed's rings.
void callAudioTick(benchmark::State& state) {
    CallAudio audio;
    std::vector<std::string> ids;
    std::vector<std::shared_ptr<CallPort>> ports;
    for (int c = 0; c < 8; ++c) {
        ids.push_back("call-" + std::to_string(c));
        ports.push_back(audio.addCall(ids.back()));
        ports.back()->openReader();
        audio.setMedia(ids.back(), true, false, false);
    }
    audio.device().setRunning(true);
    audio.routeAudioTo(ids);
    kelvane::core::RecordingFeed& feed = audio.openRecording("rec");
    audio.recordCalls("rec", ids, true);

    std::array<std::int16_t, kBridgeFrame> in{}, out{};
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::int16_t>((i * 7919) % 6000 - 3000);
    std::vector<kelvane::core::RecordingRing*> rings = {&feed.nearSide(), &feed.farSide()};
    for (const auto& stem : feed.stems()) rings.push_back(stem.ring);
    kelvane::core::RecordingRing::Frame frame;
    for (auto _ : state) {
        audio.device().captured(in.data(), in.size());
        for (auto& port : ports) port->fromFarEnd(in.data(), in.size());
        audio.bridge().tick();
        audio.device().playable(out.data(), out.size());
        for (auto& port : ports) port->toFarEnd(out.data(), out.size());
        for (auto* ring : rings)
            while (ring->read(frame, out)) {
            }
    }
    benchmark::DoNotOptimize(out);
}
BENCHMARK(callAudioTick);

}  // namespace
