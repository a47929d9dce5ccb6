// One tick of the sound view model as its 16 ms timer runs it: both channels polled, and on a new 50 ms
// frame the two floors chosen and the two trails of 140 gated again; with and without the spectrum.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "kelvane/app/sound/signal_gating.h"
#include "kelvane/app/sound/sound_view_model.h"

namespace {

using kelvane::ui::SoundViewModel;

class Taps : public kelvane::core::ISignalTaps {
public:
    void watchSignals(const std::string&) override {}
    kelvane::core::CallSignals& feed() override { return signals; }
    kelvane::core::CallSignals signals{16000};
};

void tickWithAFrame(benchmark::State& state) {
    Taps taps;
    qint64 now = 0;
    SoundViewModel model(&taps, {});
    model.setClock([&] { return now; });
    model.watchWindow(false);  // the benchmark drives the ticks, not the timer
    model.setDrawing(state.range(0) != 0 ? kelvane::core::Visualisation::spectrum
                                         : kelvane::core::Visualisation::histogram);
    model.setSource("call");
    std::vector<std::int16_t> frame(800);
    for (std::size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<std::int16_t>(3000 * std::sin(2 * std::numbers::pi * 1000.0 * double(i) / 16000));
    for (auto _ : state) {
        taps.signals.local().ring().write(frame.data(), frame.size());
        taps.signals.remote().ring().write(frame.data(), frame.size());
        now += 50;
        model.tick();
        benchmark::DoNotOptimize(model.levelOf(true));
    }
}
BENCHMARK(tickWithAFrame)->Arg(0)->Arg(1)->ArgName("spectrum");

void noiseFloorOfATrail(benchmark::State& state) {
    std::vector<double> trail(140);
    for (std::size_t i = 0; i < trail.size(); ++i) trail[i] = std::fmod(double(i) * 0.37, 1.0);
    for (auto _ : state) benchmark::DoNotOptimize(kelvane::ui::noiseFloor(trail));
}
BENCHMARK(noiseFloorOfATrail);

}  // namespace
