// The waveform of a one-hour two-channel recording next to decoding the same file whole: the
// levels should cost little beyond the decode (goal: at most 1.05 times its time; the counter
// "vs_decode" is that ratio, both timed in turns in the same run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <vector>

#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/mp3_encoder.h"
#include "kelvane/media/waveform.h"
#include "kelvane/testkit/bench_comparisons.h"

namespace {

using namespace kelvane;
using testkit::median;
using testkit::threadSeconds;

constexpr std::uint32_t kWaveformRate = 16000;
constexpr std::size_t kSeconds = 3600;

// Encoded once per run and removed at exit.
class HourLong {
public:
    HourLong() {
        std::vector<std::int16_t> near(kWaveformRate);
        std::vector<std::int16_t> far(kWaveformRate);
        media::Mp3Encoder encoder;
        encoder.open(file, {kWaveformRate, 2, 32});
        for (std::size_t second = 0; second < kSeconds; ++second) {
            for (std::size_t i = 0; i < kWaveformRate; ++i) {
                const double t = double(second) + double(i) / kWaveformRate;
                const double swell = 0.5 + 0.5 * std::sin(2 * M_PI * t / 7);
                near[i] = static_cast<std::int16_t>(9000 * swell * std::sin(2 * M_PI * 220 * t));
                far[i] = static_cast<std::int16_t>(6000 * (1 - swell) * std::sin(2 * M_PI * 330 * t));
            }
            encoder.write(near, far);
        }
        encoder.finish();
    }
    ~HourLong() {
        std::filesystem::remove(file);
        std::filesystem::remove(media::waveformCacheFor(file));
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("kelvane-bench-" + std::to_string(::getpid()) + "-hour.mp3");
};

const HourLong& hourLong() {
    static const HourLong recording;
    return recording;
}

void decodeWhole(const std::filesystem::path& file) {
    std::vector<std::int16_t> samples;
    media::Mp3Info info;
    media::decodeMp3(file, samples, info);
    benchmark::DoNotOptimize(samples.data());
}

// Without its cache, as a recording's first drawing makes it.
void waveformAfresh(const std::filesystem::path& file) {
    std::filesystem::remove(media::waveformCacheFor(file));
    media::Waveform waveform;
    media::waveformFor(file, waveform);
    benchmark::DoNotOptimize(waveform.near.data());
}

void DecodeHourWhole(benchmark::State& state) {
    const auto& file = hourLong().file;
    for (auto _ : state) decodeWhole(file);
}
BENCHMARK(DecodeHourWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each iteration times the waveform (the reported time) and the whole decode one after the other, in
// turns which goes first, so that a loaded machine slows both alike; "vs_decode" is the ratio of their
// medians in CPU time of the thread, "vs_decode_wall" on the clock.
void WaveformOfHour(benchmark::State& state) {
    const auto& file = hourLong().file;
    using Clock = std::chrono::steady_clock;
    struct Timed {
        std::vector<double> cpu;
        std::vector<double> wall;
    };
    const auto timed = [](Timed& into, auto&& work) {
        const auto start = Clock::now();
        const double cpuStart = threadSeconds();
        work();
        into.cpu.push_back(threadSeconds() - cpuStart);
        into.wall.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    };
    Timed waveform;
    Timed decode;
    bool waveformFirst = true;
    for (auto _ : state) {
        if (waveformFirst) timed(waveform, [&] { waveformAfresh(file); });
        timed(decode, [&] { decodeWhole(file); });
        if (!waveformFirst) timed(waveform, [&] { waveformAfresh(file); });
        waveformFirst = !waveformFirst;
        state.SetIterationTime(waveform.wall.back());
    }
    state.counters["decode_ms"] = median(decode.wall) * 1e3;
    state.counters["vs_decode"] = median(waveform.cpu) / median(decode.cpu);
    state.counters["vs_decode_wall"] = median(waveform.wall) / median(decode.wall);
}
BENCHMARK(WaveformOfHour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(8);

void CachedWaveformOfHour(benchmark::State& state) {
    const auto& file = hourLong().file;
    media::Waveform waveform;
    media::waveformFor(file, waveform);
    for (auto _ : state) {
        media::cachedWaveform(file, waveform);
        benchmark::DoNotOptimize(waveform.near.data());
    }
}
BENCHMARK(CachedWaveformOfHour)->Unit(benchmark::kMicrosecond);

}  // namespace
