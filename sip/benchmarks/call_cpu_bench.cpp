// CPU per call of our backend and bridge on the null device, next to linphonec, each calling the
// same baresip on 127.0.0.1 with opus at 48 kHz, both calls up at once and measured over the same
// 30 s. Run by hand (about 40 s; add --benchmark_repetitions=5 on a busy machine):
//   kelvane_sip_bench --benchmark_filter=callCpu
// Counters, in CPU seconds per call-second (1 is a whole core): "kelvane" for this process,
// "linphonec" for that process, and "ratio", ours over theirs; the goal is a ratio of at most 1.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>

#include "baresip_far_end.h"
#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/linphonec.h"
#include "kelvane/testkit/process_cpu.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/quiet_call_observer.h"

using namespace kelvane;
using namespace kelvane::sip;
using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

constexpr seconds kWindow{30};
// After the media starts, so that neither side's start-up counts.
constexpr milliseconds kSettle{2000};

double perCallSecond(double cpu, std::chrono::steady_clock::duration wall) {
    return cpu / std::chrono::duration<double>(wall).count();
}

struct NoPasswords : core::ICredentialProvider {
    std::optional<std::string> password(const std::string&) const override { return std::nullopt; }
};

struct CallEnds : testkit::QuietCallObserver {
    void onCallProgress(const core::CallProgress& progress) override {
        if (progress.stage == core::CallStage::confirmed) confirmed = true;
        if (progress.stage == core::CallStage::disconnected) {
            ended = true;
            reason = progress.reason;
        }
    }
    bool confirmed = false;
    bool ended = false;
    std::string reason;
};

struct QuietWatch : DeviceWatch {};

// A profile directory of its own for the backend, named by KELVANE_PROFILE while it lives.
struct Profile {
    Profile() : dir(testkit::makeTempDir("kelvane-call-cpu")) { ::setenv("KELVANE_PROFILE", dir.c_str(), 1); }
    ~Profile() {
        ::unsetenv("KELVANE_PROFILE");
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    std::filesystem::path dir;
};

// Our backend on the null device, with a line whose server is the far end itself, calling it once.
class NullDevicePhone {
public:
    explicit NullDevicePhone(const bench::BaresipFarEnd& far)
        : backend_(loop_, passwords_, nullDevice(),
                   LinphoneBackend::MachineAccess{[] { return MachineSound{}; },
                                                  [](std::function<void()>) -> std::unique_ptr<DeviceWatch> {
                                                      return std::make_unique<QuietWatch>();
                                                  }}) {
        backend_.setCallObserver(&call_);
        if (!backend_.start().started) {
            problem_ = "the backend did not start";
            return;
        }
        core::AccountConfig line;
        line.id = "line-1";
        line.username = "kelvane";
        line.domain = "127.0.0.1";
        line.port = far.port();
        backend_.requestRegistration(line);
        backend_.placeCall("bench", "line-1", far.address());
        if (!testkit::runUntil(loop_, [&] { return call_.confirmed || call_.ended; }) || call_.ended)
            problem_ = "our call was not answered: " + call_.reason;
    }

    ~NullDevicePhone() {
        if (call_.confirmed && !call_.ended) {
            backend_.hangUpCall("bench");
            testkit::runUntil(loop_, [&] { return call_.ended; }, 5);
        }
    }

    // Empty while the call is up; else why it is not.
    std::string problem() const { return call_.ended ? "our call ended: " + call_.reason : problem_; }
    void runFor(milliseconds time) { testkit::runLoopFor(loop_, time); }

private:
    static LinphoneOptions nullDevice() {
        LinphoneOptions options;
        options.nullSoundDevice = true;
        return options;
    }

    Profile profile_;
    core::EventLoop loop_;
    NoPasswords passwords_;
    CallEnds call_;
    LinphoneBackend backend_;
    std::string problem_;
};

// Both calls run at once, so that both figures see the same load on the machine.
void callCpuAgainstLinphonec(benchmark::State& state) {
    for (auto _ : state) {
        bench::BaresipFarEnd far;
        if (!far.problem().empty()) return state.SkipWithError(far.problem().c_str());
        testkit::Linphonec linphonec;
        if (!linphonec.problem().empty()) return state.SkipWithError(linphonec.problem().c_str());
        if (!linphonec.call(far.address()))
            return state.SkipWithError(("linphonec's call did not start: " + linphonec.lastOutput()).c_str());
        NullDevicePhone phone(far);
        if (!phone.problem().empty()) return state.SkipWithError(phone.problem().c_str());

        phone.runFor(kSettle);
        const double oursBefore = testkit::ownCpuSeconds();
        const auto theirsBefore = testkit::processCpuSeconds(linphonec.pid());
        const auto from = std::chrono::steady_clock::now();
        phone.runFor(kWindow);
        const double oursAfter = testkit::ownCpuSeconds();
        const auto theirsAfter = testkit::processCpuSeconds(linphonec.pid());
        const auto wall = std::chrono::steady_clock::now() - from;

        if (!phone.problem().empty()) return state.SkipWithError(phone.problem().c_str());
        if (!theirsBefore || !theirsAfter) return state.SkipWithError("linphonec's CPU time cannot be read");
        if (linphonec.lastOutput().find("ended") != std::string::npos)
            return state.SkipWithError(("linphonec's call ended: " + linphonec.lastOutput()).c_str());
        const double ours = perCallSecond(oursAfter - oursBefore, wall);
        const double theirs = perCallSecond(*theirsAfter - *theirsBefore, wall);
        state.counters["kelvane"] = ours;
        state.counters["linphonec"] = theirs;
        state.counters["ratio"] = ours / theirs;
    }
}
BENCHMARK(callCpuAgainstLinphonec)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
