// A run registering against sipp on 127.0.0.1, and the status it ends with.

#include <gtest/gtest.h>

#include <future>

#include "../run/run_process.h"
#include "kelvane/testkit/sip_switch.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

TEST(RegistrationPeer, AnsweredChallengeEndsWithZeroAfterTheUnregistration) {
    storage::testing::TempDir folder;
    std::ofstream(folder.path() / "users.csv") << "SEQUENTIAL\nalice;secret1\n";
    const std::uint16_t port = testkit::freePort();
    testkit::Peer registrar({"sipp", "-sf", testkit::sippScenario("registrar_leaving.xml").string(), "-i",
                             "127.0.0.1", "-p", std::to_string(port), "-t", "u1", "-inf",
                             (folder.path() / "users.csv").string(), "-m", "1", "-nostdin", "-nd"});
    ASSERT_TRUE(registrar.started() && testkit::waitForListener("-lun", port));

    CliRun run(folder.path() / "profile", aliceAt(port, {"--timeout", "20"}), "secret1");
    EXPECT_EQ(run.wait(), 0) << run.err();
    EXPECT_NE(run.out().find("[cli] registered\n"), std::string::npos) << run.out();
    // The registrar ends well only once the expiry-0 REGISTER came.
    int status = -1;
    ASSERT_TRUE(registrar.waitForExit(10, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(RegistrationPeer, RefusalsEndWithTheirStatus) {
    struct Case {
        std::string scenario;
        std::string password;
        std::vector<std::string> more;
        int status;
        std::string line;  // on standard output, or standard error for a time-out
    };
    const std::vector<Case> cases{
        {"registrar_rechallenge.xml", "wrong", {}, 2, "[cli] failed (authentication-rejected"},
        {"registrar.xml", "wrong", {}, 3, "[cli] failed (forbidden, SIP 403"},
        {"registrar_404.xml", "secret1", {}, 4, "[cli] failed (account-not-found, SIP 404"},
        {"registrar_503.xml", "secret1", {"--timeout", "6"}, 7,
         "Timed out after 6s; the last attempt failed: server-unavailable\n"},
        {"registrar_silent.xml", "secret1", {"--timeout", "3"}, 8, "Timed out after 3s without an outcome\n"},
    };
    storage::testing::TempDir folder;
    const SwitchedRuns started = runAgainstSwitches(folder.path(), cases, [](const Case& c) {
        return std::tuple(c.scenario, c.more, c.password);
    });
    const auto& runs = started.runs;
    ASSERT_EQ(runs.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].scenario);
        EXPECT_EQ(runs[i]->wait(), cases[i].status) << runs[i]->out() << runs[i]->err();
        EXPECT_NE((runs[i]->out() + runs[i]->err()).find(cases[i].line), std::string::npos)
            << runs[i]->out() << runs[i]->err();
    }
}

}  // namespace
}  // namespace kelvane::cli::testing
