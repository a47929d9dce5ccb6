// A run registering against sipp on 127.0.0.1, and the status it ends with.

#include <gtest/gtest.h>

#include <future>

#include "../run/run_process.h"
#include "kelvane/testkit/sip_switch.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

// A sipp registrar holding one user, alice with secret1, challenges the REGISTER. The test passes
// only when the run exits 0 and prints that it registered, and when sipp itself exits 0, which the
// comment below ties to the expiry-0 REGISTER arriving.
TEST(RegistrationPeer, AnsweredChallengeEndsWithZeroAfterTheUnregistration) {
    storage::testing::TempDir folder;
    // A sipp injection file: the SEQUENTIAL header makes sipp take rows in order, and the single
    // row gives the scenario alice's name and password.
    std::ofstream(folder.path() / "users.csv") << "SEQUENTIAL\nalice;secret1\n";
    const std::uint16_t port = testkit::freePort();
    // -t u1 keeps sipp on UDP with one socket, and -m 1 ends it after one pass of the scenario, so
    // its exit status reports how that pass went.
    testkit::Peer registrar({"sipp", "-sf", testkit::sippScenario("registrar_leaving.xml").string(), "-i",
                             "127.0.0.1", "-p", std::to_string(port), "-t", "u1", "-inf",
                             (folder.path() / "users.csv").string(), "-m", "1", "-nostdin", "-nd"});
    // The run starts only after the port is seen listening, so its first REGISTER is not sent to
    // nothing. The flag string selects UDP here and TCP for the TLS registrar below.
    ASSERT_TRUE(registrar.started() && testkit::waitForListener("-lun", port));

    CliRun run(folder.path() / "profile", aliceAt(port, {"--timeout", "20"}), "secret1");
    EXPECT_EQ(run.wait(), 0) << run.err();
    EXPECT_NE(run.out().find("[cli] registered\n"), std::string::npos) << run.out();
    // The registrar ends well only once the expiry-0 REGISTER came.
    int status = -1;
    // Waits up to 10 s. The status stays -1 if sipp did not exit in that time.
    ASSERT_TRUE(registrar.waitForExit(10, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Each case gets its own switch and run, all started before any is waited for, so the 12 s and 3 s
// time-outs overlap instead of adding up.
TEST(RegistrationPeer, RefusalsEndWithTheirStatus) {
    struct Case {
        std::string scenario;
        std::string password;
        std::vector<std::string> more;
        int status;
        std::string line;  // on standard output, or standard error for a time-out
    };
    // The statuses are 2, 3 and 4 for the refusals, 7 for a time-out after a failed attempt and 8
    // for a time-out with no outcome. Time-out lines go to standard error, so both streams are
    // searched.
    const std::vector<Case> cases{
        {"registrar_rechallenge.xml", "wrong", {}, 2, "[cli] failed (authentication-rejected"},
        {"registrar.xml", "wrong", {}, 3, "[cli] failed (forbidden, SIP 403"},
        {"registrar_404.xml", "secret1", {}, 4, "[cli] failed (account-not-found, SIP 404"},
        // Long enough for the 503 to arrive on a loaded machine; the run keeps trying until then.
        {"registrar_503.xml", "secret1", {"--timeout", "12"}, 7,
         "Timed out after 12s; the last attempt failed: server-unavailable\n"},
        {"registrar_silent.xml", "secret1", {"--timeout", "3"}, 8, "Timed out after 3s without an outcome\n"},
    };
    storage::testing::TempDir folder;
    const SwitchedRuns started = runAgainstSwitches(folder.path(), cases, [](const Case& c) {
        return std::tuple(c.scenario, c.more, c.password);
    });
    const auto& runs = started.runs;
    // runAgainstSwitches answers empty when any switch fails to start, and this check turns that
    // into a failure instead of an empty loop that passes.
    ASSERT_EQ(runs.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].scenario);
        EXPECT_EQ(runs[i]->wait(), cases[i].status) << runs[i]->out() << runs[i]->err();
        EXPECT_NE((runs[i]->out() + runs[i]->err()).find(cases[i].line), std::string::npos)
            << runs[i]->out() << runs[i]->err();
    }
}

TEST(RegistrationPeer, ASelfSignedTlsRegistrarEndsWithTwelve) {
    storage::testing::TempDir folder;
    const auto key = folder.path() / "key.pem";
    const auto certificate = folder.path() / "certificate.pem";
    testkit::Peer made({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key.string(), "-out",
                        certificate.string(), "-days", "2", "-subj", "/CN=127.0.0.1"});
    ASSERT_TRUE(made.waitForExit(60));
    const std::uint16_t port = testkit::freePort();
    // openssl s_server only completes TLS handshakes. The run cannot trust its self-signed
    // certificate and ends with 12 before any SIP is exchanged.
    testkit::Peer registrar({"openssl", "s_server", "-accept", std::to_string(port), "-cert", certificate.string(),
                             "-key", key.string(), "-quiet"});
    ASSERT_TRUE(registrar.started() && testkit::waitForListener("-ltn", port));

    CliRun run(folder.path() / "profile", aliceAt(port, {"--transport", "tls", "--timeout", "20"}), "secret1");
    EXPECT_EQ(run.wait(), 12) << run.out() << run.err();
    EXPECT_NE(run.out().find("[cli] failed (certificate-not-trusted"), std::string::npos) << run.out();
}

// The .invalid domain never resolves. The expected ending is 6, naming domain-not-resolved as the
// last failure; 8 is accepted when the resolver gives no answer at all.
TEST(RegistrationPeer, AnUnresolvableDomainEndsWithSixAtTheTimeOut) {
    storage::testing::TempDir folder;
    CliRun run(folder.path() / "profile",
               {"--user", "alice", "--domain", "registrar.kelvane.invalid", "--no-audio", "--timeout", "15"},
               "secret1");
    const int status = run.wait();
    // A resolver that never answers within the time-out leaves the run without an outcome.
    if (status == 8) {
        EXPECT_NE(run.err().find("Timed out after 15s without an outcome\n"), std::string::npos) << run.err();
        return;
    }
    EXPECT_EQ(status, 6) << run.out() << run.err();
    EXPECT_NE(run.err().find("Timed out after 15s; the last attempt failed: domain-not-resolved\n"),
              std::string::npos)
        << run.err();
}

}  // namespace
}  // namespace kelvane::cli::testing
