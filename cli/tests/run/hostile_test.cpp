// A watching run under hostile SIP: seeded mutations of the requests a telephone receives, sent to its
// port while it watches. Every batch must be answered and the run must still be there afterwards.
// KELVANE_SIP_MUTATIONS and KELVANE_SIP_MUTATION_SEED run more by hand; a failing batch is kept in
// KELVANE_SIP_MUTATION_DIR (the temporary folder otherwise), one file per datagram.

#include <gtest/gtest.h>

#include <thread>

#include "../run/run_process.h"
#include "kelvane/testkit/sip_mutations.h"
#include "kelvane/testkit/sip_switch.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

TEST(HostileCallerPeer, SeededMutationsNeitherCrashNorStallAWatchingRun) {
    storage::testing::TempDir folder;
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    CliRun run(folder.path() / "profile", aliceAt(registrar.port(), {"--watch", "--timeout", "600"}),
               "secret1");
    const auto port = run.awaitOut("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(port) << run.err();
    ASSERT_TRUE(run.awaitOut("\\[cli\\] registered\n")) << run.out() << run.err();

    const auto outcome = testkit::sendMutations(
        static_cast<std::uint16_t>(std::stoi(*port)), testkit::mutationSeed(48), testkit::mutationCount(1000),
        testkit::mutationFolder(), [](std::chrono::milliseconds time) { std::this_thread::sleep_for(time); });
    EXPECT_EQ(outcome.failure, "") << "datagrams kept in " << outcome.kept << "\n" << run.err();
    EXPECT_EQ(run.wait(1), -1) << "the run ended:\n" << run.out() << run.err();
}

}  // namespace
}  // namespace kelvane::cli::testing
