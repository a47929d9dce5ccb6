// Idle processor time with one line registered on a sipp registrar on 127.0.0.1, next to linphonec
// (Debian's linphone-cli, started as the SIP library's callCpuAgainstLinphonec starts it) with the same
// line registered on the same registrar, both measured over the same ten seconds once registered.
// Counters, in percent of one core: "kelvane" for this process but the measuring thread, "linphonec"
// for that process, and "ratio", ours over theirs; the goal is a ratio of at most 1. On a busy machine
// add --benchmark_repetitions=5 and read the medians.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/testkit/linphonec.h"
#include "kelvane/testkit/process_cpu.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"

namespace {

using namespace kelvane;

constexpr const char* kPassword = "secret1";

// A temporary profile with no keyring and no sound server, a sipp switch on 127.0.0.1 and linphonec
// registered on it.
struct Profile {
    Profile() {
        folder = testkit::makeTempDir("kelvane-idle-host");
        ::setenv("KELVANE_PROFILE", folder.c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (std::getenv("KELVANE_SOURCE_DIR") == nullptr) ::setenv("KELVANE_SOURCE_DIR", KELVANE_SOURCE_TREE, 1);
        peer = std::make_unique<testkit::SippSwitch>(folder, "switch.xml");
        line = testkit::aliceAt(peer->port());
        if (peer->started()) linphonec = std::make_unique<testkit::Linphonec>(testkit::Linphonec::Registration{line, kPassword});
    }
    ~Profile() {
        linphonec.reset();
        peer.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Empty when the switch runs and linphonec registered on it; else what went wrong.
    std::string problem() const {
        if (!peer->started()) return "sipp did not start";
        if (!linphonec->problem().empty()) return linphonec->problem();
        if (!linphonec->registered()) return "linphonec did not register: " + linphonec->lastOutput();
        return {};
    }

    std::filesystem::path folder;
    testkit::NoSoundServer noSound;
    std::unique_ptr<testkit::SippSwitch> peer;
    core::AccountConfig line;
    std::unique_ptr<testkit::Linphonec> linphonec;
};

// Our processor time (but for this measuring thread's) and linphonec's for each idle second, as a share
// of one core, over the same seconds.
void measureIdle(benchmark::State& state, pid_t linphonec) {
    std::this_thread::sleep_for(std::chrono::seconds(2));  // past the registration's own work
    const auto oursNow = [] { return testkit::ownCpuSeconds() - testkit::threadCpuSeconds(); };
    double ours = 0;
    double theirs = 0;
    double idle = 0;
    for (auto _ : state) {
        const double oursBefore = oursNow();
        const auto theirsBefore = testkit::processCpuSeconds(linphonec);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double oursAfter = oursNow();
        const auto theirsAfter = testkit::processCpuSeconds(linphonec);
        if (!theirsBefore || !theirsAfter) return state.SkipWithError("linphonec's CPU time cannot be read");
        ours += oursAfter - oursBefore;
        theirs += *theirsAfter - *theirsBefore;
        idle += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.counters["kelvane"] = 100.0 * ours / idle;
    state.counters["linphonec"] = 100.0 * theirs / idle;
    state.counters["ratio"] = ours / theirs;
}

// A started host on the null sound device with one line registered.
void IdleHostCpu(benchmark::State& state) {
    Profile profile;
    if (const auto problem = profile.problem(); !problem.empty()) return state.SkipWithError(problem.c_str());
    core::SipTrace trace(200, 1024 * 1024);  // outlives the host, which traces its last messages into it
    plugins::kelvane::EngineHost host(true, core::LogLevel::info, profile.folder / "config", profile.folder / "data",
                                      "en", core::ConfigDocument{});
    host.setTraceSink(&trace);
    host.rememberPassword(profile.line, kPassword);
    if (host.start()) return state.SkipWithError("the host did not start");
    host.post([&] {
        host.engine->addAccount(profile.line);
        host.engine->startRegistration(profile.line.id);
    });
    const bool registered = testkit::waitFor([&] {
        for (const auto& message : trace.messages())
            if (message.direction == core::SipDirection::in && message.summary.starts_with("200") &&
                message.summary.find("(REGISTER)") != std::string::npos)
                return true;
        return false;
    });
    if (!registered) return state.SkipWithError("the line did not register");
    measureIdle(state, profile.linphonec->pid());
}
BENCHMARK(IdleHostCpu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The SIP backend alone, as the host builds it, with the same line registered: what of the host's
// idle cost lies below it.
void IdleBackendCpu(benchmark::State& state) {
    Profile profile;
    if (const auto problem = profile.problem(); !problem.empty()) return state.SkipWithError(problem.c_str());
    struct Passwords : core::ICredentialProvider {
        std::optional<std::string> password(const std::string&) const override { return kPassword; }
    } passwords;
    struct Registered : core::ISipBackend::Observer {
        void onRegistrationOutcome(const std::string&, const core::RegistrationOutcome& outcome) override {
            if (outcome.registered) done = true;
        }
        std::atomic<bool> done{false};
    } registered;
    core::EventLoop loop;
    sip::LinphoneOptions options;
    options.nullSoundDevice = true;
    sip::LinphoneBackend backend(loop, passwords, options);
    if (!backend.start().started) return state.SkipWithError("the stack did not start");
    std::thread engine([&] { loop.run(); });
    loop.post([&] {
        backend.setObserver(&registered);
        backend.requestRegistration(profile.line);
    });
    if (testkit::waitFor([&] { return registered.done.load(); })) measureIdle(state, profile.linphonec->pid());
    else state.SkipWithError("the line did not register");
    loop.post([&] { backend.setObserver(nullptr); });
    loop.post([&] { loop.stop(); });
    engine.join();
    backend.stop();
}
BENCHMARK(IdleBackendCpu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
