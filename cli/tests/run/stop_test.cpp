// How a run ends when it is interrupted: the far end hears the end of its call, the history has it, a
// recording is finished and the registrar lets the binding go, and then the status tells which signal.

#include <gtest/gtest.h>
#include <signal.h>

#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"
#include "recording_files.h"
#include "run_process.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

class StopPeer : public ::testing::Test {
protected:
    void TearDown() override { ::unsetenv("KELVANE_PROFILE"); }
    storage::testing::TempDir folder;
};

TEST_F(StopPeer, AnInterruptEndsTheCallRecordingAndRegistrationFirst) {
    struct Case {
        std::string callee;
        int signal;
        std::string request;  // what the switch hears of the call's end
        std::string line;     // the call line the run waits for before the signal, as a pattern
    };
    const std::vector<Case> cases{
        {"bob", SIGINT, "BYE", "\\[call-1\\] active outgoing"},
        {"bob", SIGTERM, "BYE", "\\[call-1\\] active outgoing"},
        {"rings", SIGINT, "CANCEL", "\\[call-1\\] ringing-out outgoing"},
    };
    struct Started {
        std::filesystem::path place;
        std::unique_ptr<testkit::SippSwitch> pbx;
        std::unique_ptr<CliRun> run;
    };
    std::vector<Started> started;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        Started one{folder.path() / std::to_string(i), nullptr, nullptr};
        std::filesystem::create_directories(one.place);
        one.pbx = std::make_unique<testkit::SippSwitch>(
            one.place, "switch.xml",
            std::vector<std::string>{"-trace_msg", "-message_file", (one.place / "messages.log").string()});
        ASSERT_TRUE(one.pbx->started());
        // Every answered call is recorded; silent consent keeps its audio from the start.
        ::setenv("KELVANE_PROFILE", (one.place / "profile").c_str(), 1);
        keepRecordingSettings(R"({"policy":"always","consent":"silent"})");
        one.run = std::make_unique<CliRun>(
            one.place / "profile", aliceAt(one.pbx->port(), {"--call", cases[i].callee, "--timeout", "120"}),
            "secret1");
        started.push_back(std::move(one));
    }

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.callee + " " + std::to_string(c.signal));
        CliRun& run = *started[i].run;
        const auto& place = started[i].place;
        const auto profile = place / "profile";
        ASSERT_TRUE(run.awaitOut(c.line)) << run.out() << run.err();
        const bool answered = c.callee == "bob";
        if (answered) {
            ASSERT_TRUE(testkit::waitFor([&] { return recordingUnder(profile / "data").has_value(); },
                                         std::chrono::seconds(60)))
                << run.out();
        }
        ASSERT_EQ(::kill(run.pid(), c.signal), 0);
        EXPECT_EQ(run.wait(), 128 + c.signal) << run.out() << run.err();
        const std::string out = run.out();
        EXPECT_NE(out.find("[call-1] ended outgoing"), std::string::npos) << out;
        EXPECT_NE(out.find("(local-hangup"), std::string::npos) << out;
        EXPECT_NE(out.find("[cli] unregistering\n"), std::string::npos) << out;

        const auto messages = place / "messages.log";
        EXPECT_EQ(requestsIn(messages, c.request).size(), 1u) << fileText(messages);
        EXPECT_TRUE(unregistered(messages)) << fileText(messages);

        const auto history = historyIn(profile);
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history[0].direction, core::CallDirection::outgoing);
        EXPECT_EQ(history[0].answered, answered);
        EXPECT_EQ(history[0].endReason, core::CallEndReason::localHangup);
        if (!answered) continue;

        // The recording was finished and reported before the end, and reads back as long as it said.
        std::smatch recorded;
        const std::regex report("  recorded ([0-9]+) ms, ([0-9]+) bytes\n  ([^\n]+)\n");
        ASSERT_TRUE(std::regex_search(out, recorded, report)) << out;
        EXPECT_LT(out.find("  recorded "), out.find("[call-1] ended outgoing")) << out;
        const std::filesystem::path file = recorded[3].str();
        EXPECT_EQ(std::stoull(recorded[2].str()), std::filesystem::file_size(file));
        const double seconds = soxiSeconds(file, place / "soxi.out");
        EXPECT_NEAR(seconds * 1000, std::stod(recorded[1].str()), 200) << fileText(place / "soxi.out");
    }
}

}  // namespace
}  // namespace kelvane::cli::testing
