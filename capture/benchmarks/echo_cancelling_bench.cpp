// The echo-cancelling encoder over an encoder that keeps nothing, next to the bare canceller on the same
// frames: an hour of 16 kHz two-channel audio each, in the recorder's 200 ms writes.
#include <benchmark/benchmark.h>
#include <speex/speex_echo.h>

#include <random>
#include <vector>

#include "kelvane/capture/session/echo_cancelling_encoder.h"

namespace kelvane::capture {
namespace {

constexpr std::uint32_t kRate = 16000;
constexpr std::uint32_t kFrame = 320;
constexpr std::size_t kWrite = kRate / 5;
constexpr std::size_t kSceneSeconds = 10;
constexpr std::size_t kRounds = 360;  // an hour of the ten-second scene

// White noise played, its echo 40 ms later at half level, and the near side's own noise below it.
struct Scene {
    std::vector<std::int16_t> near = std::vector<std::int16_t>(kSceneSeconds * kRate);
    std::vector<std::int16_t> far = std::vector<std::int16_t>(kSceneSeconds * kRate);
    Scene() {
        std::mt19937 random(3);
        std::uniform_int_distribution<int> noise(-8000, 8000);
        for (auto& sample : far) sample = static_cast<std::int16_t>(noise(random));
        const std::size_t delay = kRate / 25;
        for (std::size_t i = 0; i < near.size(); ++i)
            near[i] = static_cast<std::int16_t>((i >= delay ? far[i - delay] / 2 : 0) + noise(random) / 16);
    }
};

const Scene& scene() {
    static const Scene made;
    return made;
}

class NullEncoder final : public core::IAudioEncoder {
public:
    core::EncoderStatus write(std::span<const std::int16_t> first, std::span<const std::int16_t>) override {
        benchmark::DoNotOptimize(first.data());
        return core::EncoderStatus::ok;
    }
    core::EncoderStatus finish() override { return core::EncoderStatus::ok; }
    std::uint64_t bytes() const override { return 0; }
};

void realTime(benchmark::State& state) {
    const double audio = double(kRounds * kSceneSeconds) * double(state.iterations());
    state.counters["times_real_time"] = benchmark::Counter(audio, benchmark::Counter::kIsRate);
}

void BM_EchoCancellingEncoder(benchmark::State& state) {
    const Scene& audio = scene();
    for (auto _ : state) {
        EchoCancellingEncoder encoder(std::make_unique<NullEncoder>(), makeEchoCanceller(kRate, kFrame));
        for (std::size_t round = 0; round < kRounds; ++round)
            for (std::size_t at = 0; at < audio.near.size(); at += kWrite)
                encoder.write(std::span(audio.near).subspan(at, kWrite), std::span(audio.far).subspan(at, kWrite));
        encoder.finish();
    }
    realTime(state);
}

void BM_BareSpeexCanceller(benchmark::State& state) {
    const Scene& audio = scene();
    std::vector<std::int16_t> out(kFrame);
    for (auto _ : state) {
        SpeexEchoState* echo = speex_echo_state_init(kFrame, kRate / 5);
        int rate = kRate;
        speex_echo_ctl(echo, SPEEX_ECHO_SET_SAMPLING_RATE, &rate);
        for (std::size_t round = 0; round < kRounds; ++round)
            for (std::size_t at = 0; at < audio.near.size(); at += kFrame) {
                speex_echo_cancellation(echo, audio.near.data() + at, audio.far.data() + at, out.data());
                benchmark::DoNotOptimize(out.data());
            }
        speex_echo_state_destroy(echo);
    }
    realTime(state);
}

BENCHMARK(BM_EchoCancellingEncoder)->Unit(benchmark::kSecond);
BENCHMARK(BM_BareSpeexCanceller)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kelvane::capture
