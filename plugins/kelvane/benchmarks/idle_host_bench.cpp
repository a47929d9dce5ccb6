#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/plugins/kelvane/engine_host.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_peer.h"

namespace {

using namespace kelvane;

double processCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A started host on the null sound device with one line registered at a sipp switch on 127.0.0.1.
struct IdleTelephone {
    IdleTelephone() {
        folder = testkit::makeTempDir("kelvane-idle-host");
        ::setenv("KELVANE_PROFILE", folder.c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        if (std::getenv("KELVANE_SOURCE_DIR") == nullptr) ::setenv("KELVANE_SOURCE_DIR", KELVANE_SOURCE_TREE, 1);
        peer = std::make_unique<testkit::SippSwitch>(folder, "switch.xml");
        if (!peer->started()) return;
        host = std::make_unique<plugins::kelvane::EngineHost>(true, core::LogLevel::info, folder / "config",
                                                              folder / "data", "en", core::ConfigDocument{});
        host->setTraceSink(&trace);
        core::AccountConfig line;
        line.id = "line-1";
        line.username = "alice";
        line.domain = "127.0.0.1";
        line.port = peer->port();
        line.expirySeconds = std::chrono::seconds(3600);
        host->rememberPassword(line, "secret1");
        if (host->start()) return;
        host->post([this, line] {
            host->engine->addAccount(line);
            host->engine->startRegistration(line.id);
        });
        registered = testkit::waitFor([this] {
            for (const auto& message : trace.messages())
                if (message.direction == core::SipDirection::in && message.summary.starts_with("200") &&
                    message.summary.find("(REGISTER)") != std::string::npos)
                    return true;
            return false;
        });
    }
    ~IdleTelephone() {
        host.reset();
        peer.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
    testkit::NoSoundServer noSound;
    core::SipTrace trace{200, 1024 * 1024};
    std::unique_ptr<testkit::SippSwitch> peer;
    std::unique_ptr<plugins::kelvane::EngineHost> host;
    bool registered = false;
};

// The whole process's processor time for each idle second of a started host, as a share of one core.
void IdleHostCpu(benchmark::State& state) {
    IdleTelephone telephone;
    if (!telephone.registered) {
        state.SkipWithError("the line did not register");
        return;
    }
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
BENCHMARK(IdleHostCpu)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
