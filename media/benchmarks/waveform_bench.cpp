// The waveform of a one-hour two-channel recording next to decoding the same file whole: the
// levels should cost little beyond the decode (goal: at most 1.1 times its time).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/mp3_encoder.h"
#include "kelvane/media/waveform.h"

namespace {

using namespace kelvane;

constexpr std::uint32_t kRate = 16000;
constexpr std::size_t kSeconds = 3600;

// Encoded once per run and removed at exit.
class HourLong {
public:
    HourLong() {
        std::vector<std::int16_t> near(kRate);
        std::vector<std::int16_t> far(kRate);
        media::Mp3Encoder encoder;
        encoder.open(file, {kRate, 2, 32});
        for (std::size_t second = 0; second < kSeconds; ++second) {
            for (std::size_t i = 0; i < kRate; ++i) {
                const double t = double(second) + double(i) / kRate;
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

void DecodeHourWhole(benchmark::State& state) {
    const auto& file = hourLong().file;
    for (auto _ : state) {
        std::vector<std::int16_t> samples;
        media::Mp3Info info;
        media::decodeMp3(file, samples, info);
        benchmark::DoNotOptimize(samples.data());
    }
}
BENCHMARK(DecodeHourWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

void WaveformOfHour(benchmark::State& state) {
    const auto& file = hourLong().file;
    for (auto _ : state) {
        std::filesystem::remove(media::waveformCacheFor(file));
        media::Waveform waveform;
        media::waveformFor(file, waveform);
        benchmark::DoNotOptimize(waveform.near.data());
    }
}
BENCHMARK(WaveformOfHour)->Unit(benchmark::kMillisecond)->Iterations(3);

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
