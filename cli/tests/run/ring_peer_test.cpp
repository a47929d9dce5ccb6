// The ring a person hears: the built program watching in a fresh profile with the default sound
// settings, on a private PulseAudio daemon whose null sink is the default, called by a sipp caller on
// 127.0.0.1 who lets it ring and then gives up. What the sink played is read back from its monitor.

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <thread>

#include "../run/run_process.h"
#include "kelvane/testkit/monitor_listener.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

using namespace std::chrono_literals;

// The shipped ring is heard far above this; a sink that plays nothing gives zeros.
constexpr double kHeard = 1000, kSilent = 50;

double rms(const std::vector<std::int16_t>& samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (const auto sample : samples) sum += double(sample) * sample;
    return std::sqrt(sum / double(samples.size()));
}

bool heard(const testkit::MonitorListener& sink) {
    return testkit::waitFor([&] { return rms(sink.latest(100)) > kHeard; }, 5s);
}

bool kelvaneStreamOn(const testkit::PulseDaemon& pulse) {
    std::string inputs;
    pulse.pactl("list sink-inputs", &inputs);
    return inputs.find("application.name = \"Kelvane\"") != std::string::npos;
}

TEST(RingPeer, TheDefaultRingerRingsWhileACallerWaitsAndFallsSilentWhenTheyGiveUp) {
    testkit::PulseDaemon pulse({"module-null-sink sink_name=speakers", "module-null-source source_name=mic"});
    if (!pulse.available()) GTEST_SKIP() << "a PulseAudio daemon cannot run here";
    ASSERT_TRUE(pulse.pactl("set-default-sink speakers"));
    ASSERT_TRUE(pulse.pactl("set-default-source mic"));
    storage::testing::TempDir folder;
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    const auto profile = folder.path() / "profile";
    CliRun run(profile,
               {"--user", "alice", "--domain", "127.0.0.1", "--port", std::to_string(registrar.port()),
                "--watch", "--timeout", "60"},
               "secret1");
    const auto port = run.awaitOut("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(port) << run.err();
    ASSERT_TRUE(run.awaitOut("\\[cli\\] registered\n")) << run.out() << run.err();
    testkit::MonitorListener speakers("speakers.monitor");
    ASSERT_TRUE(speakers.running());
    // The listener hears from the start, so the ring's first round counts.
    ASSERT_TRUE(testkit::waitFor([&] { return speakers.heardSamples() > 0; }));

    // Long enough for the ring, three seconds a round, to come round again.
    testkit::Peer caller({"sipp", "-sf", testkit::sippScenario("caller_gives_up.xml").string(), "-s", "alice",
                          "127.0.0.1:" + *port, "-i", "127.0.0.1", "-p", std::to_string(testkit::freePort()),
                          "-m", "1", "-d", "8000", "-nostdin", "-nd"});
    ASSERT_TRUE(caller.started());
    ASSERT_TRUE(run.awaitOut("\\[in-1\\] ringing-in incoming Erin")) << run.out() << run.err();
    EXPECT_TRUE(heard(speakers)) << "nothing was heard while the phone rang";
    // The ring loops: after the first round has passed it is heard again.
    std::this_thread::sleep_for(3500ms);
    EXPECT_TRUE(heard(speakers)) << "the ring did not come round again";

    ASSERT_TRUE(run.awaitOut("\\[in-1\\] ended incoming Erin")) << run.out();
    int status = -1;
    ASSERT_TRUE(caller.waitForExit(10, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // Quiet for longer than a whole round of the ring, and the device let go.
    EXPECT_TRUE(testkit::waitFor([&] { return rms(speakers.latest(100)) < kSilent; }, 5s));
    std::this_thread::sleep_for(3500ms);
    EXPECT_LT(rms(speakers.latest(3200)), kSilent);
    EXPECT_TRUE(testkit::waitFor([&] { return !kelvaneStreamOn(pulse); }, 5s));

    const std::string log = fileText(profile / "logs" / "kelvane.log");
    EXPECT_TRUE(std::regex_search(
        log, std::regex("playing tone [^\n]*/share/kelvane/sounds/ring-classic\\.wav on the speakers\n")))
        << log;
    EXPECT_NE(log.find("stopped the tone"), std::string::npos) << log;
}

}  // namespace
}  // namespace kelvane::cli::testing
