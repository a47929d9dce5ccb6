// The phone's window as a person meets it, each figure beside a bare Qt Quick program measured in the same
// run: its start to the first frame, its memory, its idle cost, a call's sound drawn live and long lists
// scrolled. The program runs on an X server of the benchmark's own, over a profile with one line registered
// on a sipp registrar, 50 contacts, 1,000 calls and 10,000 recordings (window_fixture.h). Counters carry the
// figures; "ratio" is ours over the bare program's (or linphonec's, for the idle cost).
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/testkit/bench_comparisons.h"
#include "kelvane/testkit/linphonec.h"
#include "kelvane/testkit/process_cpu.h"
#include "window_fixture.h"

namespace {

using namespace kelvane;
using bench::Frame;
using bench::Watched;

constexpr int kCalls = 1000;
constexpr int kLongHistory = 10000;
constexpr int kRecordings = 10000;

// One X server and one seeded profile for the whole program: the seeding takes longer than a start.
struct Stage {
    // Asking the phone to leave speaks over a local socket, which wants an application object.
    std::unique_ptr<QCoreApplication> application = QCoreApplication::instance() != nullptr ? nullptr : made();
    bench::XServer x;
    bench::SeededProfile profile{kCalls, kRecordings};
    static std::unique_ptr<QCoreApplication> made() {
        static int argc = 1;
        static char name[] = "kelvane_app_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QCoreApplication>(argc, argv);
    }
    std::string problem() const {
        if (!x.started()) return "Xvfb did not start";
        return profile.problem();
    }
};

Stage& stage() {
    static Stage made;
    return made;
}

bool ready(benchmark::State& state) {
    if (const auto problem = stage().problem(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return false;
    }
    return true;
}

// The phone's start failed: the end of its log says how far it came.
void noFrame(benchmark::State& state) {
    const std::string said = "the phone drew no frame; its log ends: " + testkit::tailOf(core::defaultLogFile(), 1500);
    state.SkipWithError(said.c_str());
}

double msBetween(long long from, long long to) { return static_cast<double>(to - from) / 1e6; }

std::size_t framesBetween(const std::vector<Frame>& frames, long long from, long long to) {
    return static_cast<std::size_t>(
        std::count_if(frames.begin(), frames.end(), [&](const Frame& f) { return f.at >= from && f.at < to; }));
}

void sleepFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// From exec to the main window's first frame, and the splash's first frame, against the bare window's.
void WindowFirstFrame(benchmark::State& state) {
    if (!ready(state)) return;
    std::vector<double> ours, splash, bare;
    for (auto _ : state) {
        {
            Watched window(Watched::Program::bare, stage().profile.folder());
            const auto first = window.firstMainFrame();
            if (!first) return state.SkipWithError("the bare window drew no frame");
            bare.push_back(msBetween(window.startedAt(), first->at));
        }
        Watched phone(Watched::Program::phone, stage().profile.folder());
        const auto first = phone.firstMainFrame();
        if (!first) return noFrame(state);
        ours.push_back(msBetween(phone.startedAt(), first->at));
        for (const Frame& frame : phone.frames())
            if (!frame.main) {
                splash.push_back(msBetween(phone.startedAt(), frame.at));
                break;
            }
        state.SetIterationTime(ours.back() / 1000);
        // What the start built: the objects below the main window once it has drawn.
        const std::string objects = phone.command("objects");
        if (objects.starts_with("objects ")) state.counters["objects"] = std::atof(objects.c_str() + 8);
        // The window's later parts finish building before it is asked to leave: a quit while they are still
        // being made ends in a crash at the engine's end (found here, not yet mended).
        phone.settle(1, 30);
    }
    state.counters["ms"] = testkit::median(ours);
    state.counters["splash_ms"] = testkit::median(splash);
    state.counters["bare_ms"] = testkit::median(bare);
    state.counters["ratio"] = testkit::median(ours) / testkit::median(bare);
}
BENCHMARK(WindowFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Resident and private dirty memory 5 s after the first frame, beside the bare window's and the terminal
// phone's, registered on the same switch.
void WindowMemory(benchmark::State& state) {
    if (!ready(state)) return;
    for (auto _ : state) {
        long long bareRss = 0, bareDirty = 0;
        {
            Watched window(Watched::Program::bare, stage().profile.folder());
            if (!window.firstMainFrame()) return state.SkipWithError("the bare window drew no frame");
            sleepFor(5);
            bareRss = bench::residentKib(window.pid());
            bareDirty = bench::privateDirtyKib(window.pid());
        }
        long long rss = 0, dirty = 0;
        {
            Watched phone(Watched::Program::phone, stage().profile.folder());
            if (!phone.firstMainFrame()) return noFrame(state);
            sleepFor(5);
            rss = bench::residentKib(phone.pid());
            dirty = bench::privateDirtyKib(phone.pid());
        }
        long long cliRss = 0, cliDirty = 0;
        {
            const auto& line = stage().profile.line();
            testkit::Peer cli({KELVANE_CLI_PROGRAM, "--account", line.id, "--user", line.username, "--domain",
                               line.domain, "--port", std::to_string(line.port), "--no-audio", "--watch"},
                              {.input = false, .output = stage().profile.folder() / "cli.txt"});
            sleepFor(5);
            cliRss = bench::residentKib(cli.pid());
            cliDirty = bench::privateDirtyKib(cli.pid());
        }
        state.SetIterationTime(1);
        state.counters["rss_mib"] = static_cast<double>(rss) / 1024;
        state.counters["dirty_mib"] = static_cast<double>(dirty) / 1024;
        state.counters["bare_rss_mib"] = static_cast<double>(bareRss) / 1024;
        state.counters["bare_dirty_mib"] = static_cast<double>(bareDirty) / 1024;
        state.counters["cli_rss_mib"] = static_cast<double>(cliRss) / 1024;
        state.counters["cli_dirty_mib"] = static_cast<double>(cliDirty) / 1024;
        state.counters["ratio"] = bareRss > 0 ? static_cast<double>(rss) / static_cast<double>(bareRss) : 0;
    }
}
BENCHMARK(WindowMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Processor time over 30 quiet seconds with the window shown and the line registered, beside linphonec idle on
// the same switch; the frames drawn meanwhile, and those drawn over 10 s minimised while a call runs.
void WindowIdleCpu(benchmark::State& state) {
    if (!ready(state)) return;
    for (auto _ : state) {
        Watched phone(Watched::Program::phone, stage().profile.folder());
        if (!phone.firstMainFrame()) return noFrame(state);
        testkit::Linphonec linphonec(testkit::Linphonec::Registration{stage().profile.line(), "secret1"});
        if (!linphonec.problem().empty() || !linphonec.registered())
            return state.SkipWithError("linphonec did not register");
        phone.settle(2);
        const auto oursBefore = testkit::processCpuSeconds(phone.pid());
        const auto theirsBefore = testkit::processCpuSeconds(linphonec.pid());
        const long long from = bench::steadyNow();
        sleepFor(30);
        const long long to = bench::steadyNow();
        const auto oursAfter = testkit::processCpuSeconds(phone.pid());
        const auto theirsAfter = testkit::processCpuSeconds(linphonec.pid());
        if (!oursBefore || !oursAfter || !theirsBefore || !theirsAfter)
            return state.SkipWithError("processor times cannot be read");
        const double seconds = msBetween(from, to) / 1000;
        const double ours = *oursAfter - *oursBefore;
        const double theirs = *theirsAfter - *theirsBefore;
        state.SetIterationTime(seconds);
        state.counters["kelvane_pct"] = 100 * ours / seconds;
        state.counters["linphonec_pct"] = 100 * theirs / seconds;
        state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
        state.counters["idle_frames"] = static_cast<double>(framesBetween(phone.frames(), from, to));

        // The call first: a call that rings brings the window back, as it should.
        phone.command("call");
        sleepFor(2);
        phone.command("minimise");
        sleepFor(2);
        const long long hiddenFrom = bench::steadyNow();
        sleepFor(10);
        const auto hiddenFrames = framesBetween(phone.frames(), hiddenFrom, bench::steadyNow());
        state.counters["minimised_call_frames"] = static_cast<double>(hiddenFrames);
        // What keeps a hidden window drawing, named in the table.
        if (hiddenFrames > 0) state.SetLabel(phone.command("running"));
        phone.command("quiet");
    }
}
BENCHMARK(WindowIdleCpu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A call from the demonstration source with its sound drawn in each shape for 20 s: frames a second and the
// interface thread's processor time a frame, beside the same call with the drawing off.
void WindowCallDrawing(benchmark::State& state) {
    if (!ready(state)) return;
    struct Shape {
        core::Visualisation drawing;
        const char* name;
    };
    const Shape shapes[] = {{core::Visualisation::off, "off"},         {core::Visualisation::levels, "levels"},
                            {core::Visualisation::histogram, "histogram"}, {core::Visualisation::wave, "wave"},
                            {core::Visualisation::spectrum, "spectrum"}, {core::Visualisation::aurora, "aurora"},
                            {core::Visualisation::halo, "halo"},       {core::Visualisation::uprights, "uprights"}};
    for (auto _ : state) {
        double offMsPerSecond = 0;
        double worstFps = 1e9, worstMs = 0;
        for (const Shape& shape : shapes) {
            if (!stage().profile.setDrawing(shape.drawing)) return state.SkipWithError("the settings were not written");
            Watched phone(Watched::Program::phone, stage().profile.folder());
            if (!phone.firstMainFrame()) return noFrame(state);
            phone.settle(1);
            phone.command("call");
            sleepFor(2);
            const auto cpuBefore = bench::mainThreadSeconds(phone.pid());
            const long long from = bench::steadyNow();
            sleepFor(20);
            const long long to = bench::steadyNow();
            const auto cpuAfter = bench::mainThreadSeconds(phone.pid());
            phone.command("quiet");
            if (!cpuBefore || !cpuAfter) return state.SkipWithError("the interface thread's time cannot be read");
            const double seconds = msBetween(from, to) / 1000;
            const double frames = static_cast<double>(framesBetween(phone.frames(), from, to));
            const double cpuMs = 1000 * (*cpuAfter - *cpuBefore);
            const double fps = frames / seconds;
            if (shape.drawing == core::Visualisation::off) {
                offMsPerSecond = cpuMs / seconds;
                state.counters["off_fps"] = fps;
                state.counters["off_ms_per_s"] = offMsPerSecond;
                continue;
            }
            // What the drawing adds to the interface thread, per frame it draws.
            const double perFrame = frames > 0 ? (cpuMs / seconds - offMsPerSecond) / fps : 0;
            state.counters[std::string(shape.name) + "_fps"] = fps;
            state.counters[std::string(shape.name) + "_ms"] = perFrame;
            worstFps = std::min(worstFps, fps);
            worstMs = std::max(worstMs, perFrame);
        }
        stage().profile.setDrawing(core::Visualisation::uprights);
        state.SetIterationTime(worstMs / 1000);
        state.counters["worst_fps"] = worstFps;
        state.counters["worst_ms"] = worstMs;
    }
}
BENCHMARK(WindowCallDrawing)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

struct Scrolled {
    double msPerFrame = 0;
    int frames = 0;
    int alive = 0;
    int screensX100 = 0;
    std::string problem;
};

// Scrolls the named list one screen a frame to its end; the time a screen, pages waited for included.
Scrolled scroll(Watched& window, const std::string& list) {
    Scrolled out;
    // A window opened a moment ago may still be building its list, drawing nothing meanwhile.
    std::string answer;
    for (int tries = 0; tries < 40; ++tries) {
        answer = window.command("scroll " + list, 300);
        if (!answer.starts_with("no list ")) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    long long ns = 0;
    if (!answer.starts_with("scrolled ") ||
        std::sscanf(answer.c_str(), "scrolled %d %d %d %lld", &out.frames, &out.alive, &out.screensX100, &ns) != 4) {
        out.problem = answer.empty() ? "the list was not scrolled" : answer;
        return out;
    }
    out.msPerFrame = out.frames > 0 ? static_cast<double>(ns) / 1e6 / out.frames : 0;
    return out;
}

void countScroll(benchmark::State& state, const Scrolled& ours, const Scrolled& bare) {
    state.SetIterationTime(ours.msPerFrame / 1000);
    state.counters["ms_per_frame"] = ours.msPerFrame;
    state.counters["frames"] = ours.frames;
    state.counters["delegates"] = ours.alive;
    state.counters["screens_alive"] = ours.screensX100 / 100.0;
    state.counters["bare_ms_per_frame"] = bare.msPerFrame;
    state.counters["bare_frames"] = bare.frames;
    state.counters["ratio"] = bare.msPerFrame > 0 ? ours.msPerFrame / bare.msPerFrame : 0;
}

// The long lists are scrolled in windows of their own beside the phone, each list the whole of its window; the
// profile's arrangement comes back after.
struct WindowsBeside {
    static inline const core::AppearanceSettings kDefaults{};
    WindowsBeside() { stage().profile.setAppearance(kDefaults.visualisation, core::Layout::windows); }
    ~WindowsBeside() { stage().profile.setAppearance(kDefaults.visualisation, kDefaults.layout); }
    WindowsBeside(const WindowsBeside&) = delete;
    WindowsBeside& operator=(const WindowsBeside&) = delete;
};

// The history tab over 10,000 calls, scrolled one screen a frame, beside a bare ListView over the history's
// own model holding the same number of calls.
void WindowHistoryScroll(benchmark::State& state) {
    if (!ready(state)) return;
    if (!stage().profile.growHistory(kLongHistory)) return state.SkipWithError(stage().profile.problem().c_str());
    for (auto _ : state) {
        Scrolled bare;
        {
            Watched window(Watched::Program::bare, stage().profile.folder(), {"--list", std::to_string(kLongHistory)});
            if (!window.firstMainFrame()) return state.SkipWithError("the bare list drew no frame");
            window.settle(1);
            bare = scroll(window, "callList");
        }
        const WindowsBeside beside;
        Watched phone(Watched::Program::phone, stage().profile.folder());
        if (!phone.firstMainFrame()) return noFrame(state);
        phone.command("show people kelvane.history");
        phone.settle(2);
        const Scrolled ours = scroll(phone, "callList");
        if (!ours.problem.empty()) return state.SkipWithError(ours.problem.c_str());
        if (!bare.problem.empty()) return state.SkipWithError(bare.problem.c_str());
        countScroll(state, ours, bare);
    }
}
BENCHMARK(WindowHistoryScroll)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The recordings window's list over 10,000 recordings, scrolled one screen a frame, beside the bare ListView
// over as many rows (the history's model: the bare window links no recordings library).
void WindowLibraryScroll(benchmark::State& state) {
    if (!ready(state)) return;
    for (auto _ : state) {
        Scrolled bare;
        {
            Watched window(Watched::Program::bare, stage().profile.folder(), {"--list", std::to_string(kRecordings)});
            if (!window.firstMainFrame()) return state.SkipWithError("the bare list drew no frame");
            window.settle(1);
            bare = scroll(window, "callList");
        }
        const WindowsBeside beside;
        Watched phone(Watched::Program::phone, stage().profile.folder());
        if (!phone.firstMainFrame()) return noFrame(state);
        phone.command("open recordings");
        phone.settle(2);
        const Scrolled ours = scroll(phone, "table");
        if (!ours.problem.empty()) return state.SkipWithError(ours.problem.c_str());
        if (!bare.problem.empty()) return state.SkipWithError(bare.problem.c_str());
        countScroll(state, ours, bare);
    }
}
BENCHMARK(WindowLibraryScroll)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
