#include <benchmark/benchmark.h>
#include <pulse/pulseaudio.h>

#include <cstdlib>
#include <memory>

#include "detector/pulse_watch.h"
#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::capture {
namespace {

using testkit::FakeApplication;
using testkit::PulseDaemon;

// A daemon with a speaker and a microphone, one application holding the microphone and playing.
struct Machine {
    Machine()
        : daemon({"module-null-sink sink_name=bench_speakers sink_properties=device.description=Speakers",
                  "module-null-source source_name=bench_mic description=Microphone"}) {
        if (!daemon.available()) return;
        tone = daemon.dir() / "tone.wav";
        testkit::writeTone(tone, 440, 60);
        apps.push_back(FakeApplication::holds("bench_mic", "zoom", "Zoom"));
        apps.push_back(FakeApplication::plays("bench_speakers", tone, "zoom", "Zoom"));
        testkit::waitFor([this] {
            std::string out;
            daemon.pactl("list short source-outputs", &out);
            return out.find("bench_mic") != std::string::npos || !out.empty();
        });
    }
    PulseDaemon daemon;
    std::filesystem::path tone;
    std::vector<FakeApplication> apps;
};

Machine& machine() {
    static Machine m;
    return m;
}

void onListed(pa_context*, const void*, int eol, void* data) {
    if (eol != 0) --*static_cast<int*>(data);
}

// The least a pass can cost: the two lists, through libpulse alone, of the same streams (a watching
// detector's meter is a stream the server lists too).
void BareLists(benchmark::State& state) {
    if (!machine().daemon.available()) return state.SkipWithError("no PulseAudio daemon");
    PulseLoop watching;
    if (!watching.connect(std::chrono::seconds(2))) return state.SkipWithError("no connection");
    PulseWatch meters(watching, DetectorSettings{});
    meters.refresh(std::chrono::steady_clock::now());
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "bench");
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    while (pa_context_get_state(context) != PA_CONTEXT_READY) {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) return state.SkipWithError("no connection");
        pa_mainloop_iterate(loop, 1, nullptr);
    }
    for (auto _ : state) {
        int pending = 2;
        pa_operation_unref(pa_context_get_source_output_info_list(
            context, reinterpret_cast<pa_source_output_info_cb_t>(onListed), &pending));
        pa_operation_unref(pa_context_get_sink_input_info_list(
            context, reinterpret_cast<pa_sink_input_info_cb_t>(onListed), &pending));
        while (pending > 0) pa_mainloop_iterate(loop, 1, nullptr);
    }
    pa_context_disconnect(context);
    pa_context_unref(context);
    pa_mainloop_free(loop);
}
BENCHMARK(BareLists)->MeasureProcessCPUTime()->UseRealTime();

// One detector pass: the two lists, the holders, the peak and the holder's own output.
void DetectorPass(benchmark::State& state) {
    if (!machine().daemon.available()) return state.SkipWithError("no PulseAudio daemon");
    PulseLoop loop;
    if (!loop.connect(std::chrono::seconds(2))) return state.SkipWithError("no connection");
    PulseWatch watch(loop, DetectorSettings{});
    watch.refresh(std::chrono::steady_clock::now());
    // The refresh every 2 s is part of the pass it falls in, as while watching.
    for (auto _ : state) benchmark::DoNotOptimize(watch.look(std::chrono::steady_clock::now()));
}
BENCHMARK(DetectorPass)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace kelvane::capture
