// The memory of a watching run over many calls: kelvane-cli --watch --answer --no-audio registered at a
// sipp switch on 127.0.0.1, and a sipp caller placing brief calls to it one after another (about 3 a
// second). Reads the run's resident size after 20, 120 and all of the calls. Meaningful in a release
// tree only (the sanitizer's allocator keeps freed memory aside). Run by hand, about 1 s per 3 calls:
//   kelvane_cli_bench --benchmark_filter=watchingRun
// The stack keeps each call's transactions, and the call's session with them, for 32 s after its end
// (64 times its 500 ms retransmission step), so the size rises while the first half minute of calls
// fills that window and then stays. Counters: "rss20_kB", "rss120_kB", "rssN_kB", and
// "growth_B_per_call" from the 120th call on; the goal is a flat run (under 1 MB over the rest).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/sip_switch.h"

using namespace kelvane;

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<long> residentKb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return std::nullopt;
}

// The port the run's stack listens on, once it has registered.
std::optional<std::string> listeningPort(const std::filesystem::path& output) {
    const std::regex port("listening on port ([0-9]+)\n[\\s\\S]*registered\n");
    for (int tries = 0; tries < 300; ++tries) {
        std::smatch found;
        const std::string text = fileText(output);
        if (std::regex_search(text, found, port)) return found[1].str();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return std::nullopt;
}

// Places `count` brief calls, one at a time; whether every one was answered and ended.
bool placeCalls(const std::string& port, int count) {
    testkit::Peer caller({"sipp", "-sf", testkit::sippScenario("caller_brief.xml").string(), "-s", "alice",
                          "127.0.0.1:" + port, "-i", "127.0.0.1", "-p", std::to_string(testkit::freePort()), "-m",
                          std::to_string(count), "-r", "10", "-l", "1", "-nostdin", "-nd"});
    int status = -1;
    return caller.started() && caller.waitForExit(60 + count, &status) && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void watchingRun(benchmark::State& state) {
    const int calls = static_cast<int>(state.range(0));
    ::setenv("KELVANE_SOURCE_DIR", KELVANE_SOURCE_DIR, 0);
    char pattern[] = "/tmp/kelvane-run-memory-XXXXXX";
    const std::filesystem::path folder = ::mkdtemp(pattern);
    ::setenv("KELVANE_PROFILE", (folder / "profile").c_str(), 1);
    ::setenv("KELVANE_SIP_PASSWORD", "secret1", 1);
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");

    for (auto _ : state) {
        testkit::SippSwitch registrar(folder, "registrar.xml");
        if (!registrar.started()) return state.SkipWithError("the switch did not start");
        const auto output = folder / "run.out";
        testkit::Peer run({KELVANE_CLI_PROGRAM, "--user", "alice", "--domain", "127.0.0.1", "--port",
                           std::to_string(registrar.port()), "--no-audio", "--watch", "--answer", "--timeout",
                           "3600"},
                          testkit::Peer::Streams{false, output});
        const auto port = listeningPort(output);
        if (!run.started() || !port) return state.SkipWithError("the run did not register");

        if (!placeCalls(*port, 20)) return state.SkipWithError("the first calls failed");
        const auto first = residentKb(run.pid());
        if (!placeCalls(*port, 100)) return state.SkipWithError("the next calls failed");
        const auto filled = residentKb(run.pid());
        if (!placeCalls(*port, calls - 120)) return state.SkipWithError("the later calls failed");
        const auto last = residentKb(run.pid());
        if (!first || !filled || !last) return state.SkipWithError("the run's size could not be read");

        state.counters["rss20_kB"] = static_cast<double>(*first);
        state.counters["rss120_kB"] = static_cast<double>(*filled);
        state.counters["rssN_kB"] = static_cast<double>(*last);
        state.counters["growth_B_per_call"] = static_cast<double>(*last - *filled) * 1024.0 / (calls - 120);
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace

BENCHMARK(watchingRun)->Arg(200)->Arg(420)->Iterations(1)->Unit(benchmark::kSecond);
