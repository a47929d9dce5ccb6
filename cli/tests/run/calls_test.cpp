// Calls of a run with a sipp switch on 127.0.0.1 at the far end, and the statuses they end with.

#include <gtest/gtest.h>

#include <regex>

#include "../run/run_process.h"
#include "../run/tmux_pane.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"
#include "kelvane/testkit/tree_paths.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

// Each case dials one callee through the switch.xml scenario with password secret1 and its own
// time-out. runAgainstSwitches returns the runs in case order, so runs[i] matches cases[i].
TEST(CallsPeer, EachFarEndGivesItsStatus) {
    struct Case {
        std::string callee;
        std::string timeout;
        int status;
        std::string line;
    };
    // Statuses 20, 21 and 22 tell busy, declined and unanswered apart. Both remote hang-ups and
    // the finished talk end with 0. The 6-second time-out limits both ringing and talking, which
    // is why the last two lines both say 6s.
    const std::vector<Case> cases{
        {"hangs", "20", 0, " (remote-hangup)\n"},
        {"explains", "20", 0, " (remote-hangup: Normal call clearing)\n"},
        {"busy", "20", 20, "(busy, SIP 486"},
        {"declines", "20", 21, "(declined, SIP 603"},
        {"rings", "6", 22, "no answer after 6s; giving up\n"},
        {"bob", "6", 0, "talked for 6s; hanging up\n"},
    };
    storage::testing::TempDir folder;
    const SwitchedRuns started = runAgainstSwitches(folder.path(), cases, [](const Case& c) {
        return std::tuple(std::string("switch.xml"), std::vector<std::string>{"--call", c.callee, "--timeout", c.timeout},
                          std::string("secret1"));
    });
    const auto& runs = started.runs;
    ASSERT_EQ(runs.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].callee);
        // wait gives the exit status. Standard output and error are printed only when a check
        // fails, to show what the run said.
        EXPECT_EQ(runs[i]->wait(), cases[i].status) << runs[i]->out() << runs[i]->err();
        EXPECT_NE(runs[i]->out().find(cases[i].line), std::string::npos) << runs[i]->out();
    }
    // The call still going on at the time-out is ended from here.
    EXPECT_NE(runs[5]->out().find("(local-hangup"), std::string::npos) << runs[5]->out();
}

// The run must report its listening port and its registration before the sipp caller starts, so
// the incoming call reaches an account that is already registered.
TEST(CallsPeer, WatchingRunAnswersACaller) {
    storage::testing::TempDir folder;
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    CliRun run(folder.path() / "profile", aliceAt(registrar.port(), {"--watch", "--answer", "--timeout", "10"}),
               "secret1");
    // awaitOut gives back the pattern's first capture, here the port the caller must dial.
    const auto port = run.awaitOut("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(port) << run.err();
    ASSERT_TRUE(run.awaitOut("\\[cli\\] registered\n"));

    // -m 1 limits sipp to a single call. The caller's own port comes from freePort so it does not
    // clash with ports already in use.
    testkit::Peer caller({"sipp", "-sf", testkit::sippScenario("caller.xml").string(), "-s", "alice",
                          "127.0.0.1:" + *port, "-i", "127.0.0.1", "-p", std::to_string(testkit::freePort()), "-m",
                          "1", "-nostdin", "-nd"});
    ASSERT_TRUE(caller.started());
    EXPECT_TRUE(run.awaitOut("\\] active incoming Carol")) << run.out();
    // The time-out ends the watch: the answered call is hung up, then the run stops.
    EXPECT_EQ(run.wait(), 0) << run.out() << run.err();
    EXPECT_NE(run.out().find("talked for 10s; hanging up\n"), std::string::npos) << run.out();
    int status = -1;
    // The caller gets up to 10 seconds to exit after the run. An exit status of 0 means its
    // scenario ran to the end.
    ASSERT_TRUE(caller.waitForExit(10, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A caller who hangs up before the answer is a missed call, and what the watching run ends with.
TEST(CallsPeer, ACallerWhoGivesUpIsAMissedCall) {
    storage::testing::TempDir folder;
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    const auto profile = folder.path() / "profile";
    CliRun run(profile, aliceAt(registrar.port(), {"--watch", "--timeout", "15"}), "secret1");
    const auto port = run.awaitOut("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(port) << run.err();
    ASSERT_TRUE(run.awaitOut("\\[cli\\] registered\n"));

    // -d 500 sets sipp's pause to half a second. The caller hangs up before any answer, which the
    // run shows as cancelled with SIP 487.
    testkit::Peer caller({"sipp", "-sf", testkit::sippScenario("caller_gives_up.xml").string(), "-s", "alice",
                          "127.0.0.1:" + *port, "-i", "127.0.0.1", "-p", std::to_string(testkit::freePort()), "-m",
                          "1", "-d", "500", "-nostdin", "-nd"});
    ASSERT_TRUE(caller.started());
    EXPECT_TRUE(run.awaitOut("\\] ended incoming [^\n]*\\(cancelled, SIP 487"))
        << run.out();
    // The time-out ends the watch; the call it saw is its outcome.
    EXPECT_EQ(run.wait(), 28) << run.out() << run.err();

    // historyIn reads the stored calls from the profile. The missed call must be the only one:
    // incoming, unanswered, ended as cancelled.
    const auto history = historyIn(profile);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].direction, core::CallDirection::incoming);
    EXPECT_FALSE(history[0].answered);
    EXPECT_EQ(history[0].endReason, core::CallEndReason::cancelled);
    // A second run on the same profile lists only missed calls. The unanswered call shows a
    // duration of 0s.
    CliRun missed(profile, {"history", "list", "--missed"});
    EXPECT_EQ(missed.wait(), 0) << missed.err();
    EXPECT_NE(missed.out().find("\tincoming\tmissed\t0s\terin\t"), std::string::npos) << missed.out();
    EXPECT_NE(missed.out().find("\n1 call\n"), std::string::npos) << missed.out();
}

// A caller's display name that would set the window title and the colours and turn the line right to left
// reaches a real terminal as text, and the history lists it the same way.
TEST(CallsPeer, ACallersNameReachesTheTerminalOnlyAsText) {
    // Skips rather than fails without tmux, because the name must be rendered by a real terminal.
    if (!tmuxAvailable()) GTEST_SKIP() << "tmux is not installed";
    storage::testing::TempDir folder;
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    const auto profile = folder.path() / "profile";
    std::vector<std::string> command{KELVANE_CLI_PROGRAM};
    for (const auto& argument : aliceAt(registrar.port(), {"--watch", "--timeout", "60"}))
        command.push_back(argument);
    std::vector<std::string> environment;
    // Variables starting with TMUX are dropped, so a test started inside tmux does not pass its
    // session to the pane.
    for (auto& variable : runEnvironment(profile, "secret1"))
        if (variable.rfind("TMUX", 0) != 0) environment.push_back(std::move(variable));
    TmuxPane pane(folder.path(), command, environment);
    ASSERT_TRUE(pane.started());
    // The title before any call, compared at the end to show the caller's name never changed it.
    const std::string title = pane.title();

    std::smatch port;
    std::string text;
    ASSERT_TRUE(testkit::waitFor(
        [&] {
            text = pane.capture();
            return text.find("[cli] registered") != std::string::npos &&
                   std::regex_search(text, port, std::regex("SIP stack listening on port ([0-9]+)"));
        },
        std::chrono::seconds(30)))
        << text;
    testkit::Peer caller({"sipp", "-sf", testkit::sippScenario("caller_named.xml").string(), "-s", "alice",
                          "127.0.0.1:" + port[1].str(), "-i", "127.0.0.1", "-p",
                          std::to_string(testkit::freePort()), "-m", "1", "-nostdin", "-nd", "-key", "name",
                          "\x1B]0;pwned\x07\x1B[31mEve \xE2\x80\xAEgpj.exe"});
    ASSERT_TRUE(caller.started());

    // The form the run must print instead of the raw bytes, with each control character as a
    // visible backslash sequence. The same form is expected in the ringing line, the ended line
    // and the history.
    const std::string shown = "\\e]0;pwned\\x07\\e[31mEve \\u202egpj.exe";
    ASSERT_TRUE(testkit::waitFor(
        [&] {
            text = pane.capture();
            return text.find("] ended incoming " + shown) != std::string::npos;
        },
        std::chrono::seconds(30)))
        << text;
    EXPECT_NE(text.find("] ringing-in incoming " + shown), std::string::npos) << text;
    // The capture taken with true must hold no ESC byte at all, and the title must still be the
    // one read before the call.
    EXPECT_EQ(pane.capture(true).find('\x1B'), std::string::npos) << pane.capture(true);
    EXPECT_EQ(pane.title(), title);

    CliRun history(profile, {"history", "list"});
    EXPECT_EQ(history.wait(), 0) << history.err();
    EXPECT_NE(history.out().find("\t" + shown + "\t"), std::string::npos) << history.out();
}

// Two accounts share one user on one server, and only the first has a password the registrar
// accepts. A run over all accounts registers work, gets 403 for second, and that failure sets
// status 3.
TEST(CallsPeer, EveryAccountSignsWithItsOwnPassword) {
    storage::testing::TempDir folder;
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    const auto profile = folder.path() / "profile";
    {
        CliRun work(profile, aliceAt(registrar.port(), {"--account", "work", "--save"}), "secret1");
        ASSERT_EQ(work.wait(), 0) << work.err();
        // The same user in another domain on the same server (so in the same realm), whose stored
        // password the registrar refuses.
        const std::string port = std::to_string(registrar.port());
        CliRun second(profile,
                      {"--account", "second", "--user", "alice", "--domain", "localhost", "--registrar", "127.0.0.1",
                       "--port", port, "--no-audio", "--timeout", "10", "--save"},
                      "not-it");
        // The saving run also tries to register and ends with 3 on the refused password. The
        // account is still stored, since the later run watches two accounts.
        ASSERT_EQ(second.wait(), 3) << second.out() << second.err();
    }
    // The run's password is for its own account only; the failing extra account decides the status.
    CliRun run(profile, {"--account", "work", "--all-accounts", "--no-audio"}, "secret1");
    EXPECT_EQ(run.wait(), 3) << run.out() << run.err();
    // The count shows the saved second account is included by --all-accounts alongside the named
    // one.
    EXPECT_NE(run.out().find("watching 2 account(s)\n"), std::string::npos) << run.out();
    EXPECT_NE(run.out().find("[work] registered\n"), std::string::npos) << run.out();
    EXPECT_NE(run.out().find("[second] failed (forbidden, SIP 403"), std::string::npos) << run.out();
}

}  // namespace
}  // namespace kelvane::cli::testing
