#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"

namespace {

using namespace kelvane;

double processCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A temporary profile with no keyring and no sound server, and a sipp switch on 127.0.0.1.
struct Profile {
    Profile() {
        folder = testkit::makeTempDir("kelvane-idle-host");
        ::setenv("KELVANE_PROFILE", folder.c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (std::getenv("KELVANE_SOURCE_DIR") == nullptr) ::setenv("KELVANE_SOURCE_DIR", KELVANE_SOURCE_TREE, 1);
        peer = std::make_unique<testkit::SippSwitch>(folder, "switch.xml");
        line = testkit::aliceAt(peer->port());
    }
    ~Profile() {
        peer.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    testkit::NoSoundServer noSound;
    std::unique_ptr<testkit::SippSwitch> peer;
    core::AccountConfig line;
};

// The process's processor time for each idle second, as a share of one core.
void measureIdle(benchmark::State& state) {
    std::this_thread::sleep_for(std::chrono::seconds(2));  // past the registration's own work
    double busy = 0;
    double idle = 0;
    for (auto _ : state) {
        const double before = processCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        busy += processCpuSeconds() - before;
        idle += elapsed;
        state.SetIterationTime(elapsed);
    }
    state.counters["cpu_percent_of_a_core"] = 100.0 * busy / idle;
}

// A started host on the null sound device with one line registered.
void IdleHostCpu(benchmark::State& state) {
    Profile profile;
    if (!profile.peer->started()) return state.SkipWithError("sipp did not start");
    core::SipTrace trace(200, 1024 * 1024);  // outlives the host, which traces its last messages into it
    plugins::kelvane::EngineHost host(true, core::LogLevel::info, profile.folder / "config", profile.folder / "data",
                                      "en", core::ConfigDocument{});
    host.setTraceSink(&trace);
    host.rememberPassword(profile.line, "secret1");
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
    measureIdle(state);
}
BENCHMARK(IdleHostCpu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// The SIP backend alone, as the host builds it, with the same line registered: what of the host's
// idle cost lies below it.
void IdleBackendCpu(benchmark::State& state) {
    Profile profile;
    if (!profile.peer->started()) return state.SkipWithError("sipp did not start");
    struct Passwords : core::ICredentialProvider {
        std::optional<std::string> password(const std::string&) const override { return "secret1"; }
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
    if (testkit::waitFor([&] { return registered.done.load(); })) measureIdle(state);
    else state.SkipWithError("the line did not register");
    loop.post([&] { backend.setObserver(nullptr); });
    loop.post([&] { loop.stop(); });
    engine.join();
    backend.stop();
}
BENCHMARK(IdleBackendCpu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
