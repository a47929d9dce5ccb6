// Starting again must not delete a file another connection still writes into: on Linux the deletion would
// succeed, and that connection's rows would go into a file nobody can open again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "kelvane/plugins/storage/storage_host.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/child_process.h"
#include "storage_fixture.h"

namespace kelvane::plugins::storage {
namespace {

using core::StoreStatus;
using kelvane::storage::SqliteStore;
using testing::drain;
using testing::Heard;

// A running host over a file with one call and the telephone's tables declared.
class StartAgainRefusal : public testing::TemporaryProfile {
protected:
    void SetUp() override {
        testing::TemporaryProfile::SetUp();
        host.start(database(), opened.function());
        const auto telephone = kelvane::storage::telephoneCollection();
        host.declareCollections(std::string(telephone.owner), telephone.version, std::string(telephone.ddl));
        core::CallRecord call;
        call.callId = "before";
        ASSERT_EQ(host.callLog().record(call), StoreStatus::ok);
        ASSERT_TRUE(drain(host));
    }

    // Starts again and waits for the outcome; what the status function heard.
    std::vector<StoreStatus> startAgain() {
        Heard heard;
        host.startAgain(heard.function());
        EXPECT_TRUE(drain(host));
        return heard.statuses();
    }

    // The refusal as the host shows it: busy, status and file untouched, one warning, nothing declared.
    void expectRefused() {
        EXPECT_EQ(startAgain(), std::vector<StoreStatus>{StoreStatus::busy});
        EXPECT_EQ(host.status(), StoreStatus::ok);
        core::CallRecord call;
        call.callId = "after";
        ASSERT_EQ(host.callLog().record(call), StoreStatus::ok);
        ASSERT_TRUE(drain(host));
        EXPECT_EQ(sql("SELECT call_id FROM calls ORDER BY call_id; PRAGMA journal_mode;"), "after\nbefore\nwal\n");
        EXPECT_EQ(logged("storage"), std::vector<std::string>{
                                         "warning the database was not made again, because another connection "
                                         "still has it open: " +
                                         database().string()});
    }

    void expectMadeAgain() {
        EXPECT_EQ(startAgain(), std::vector<StoreStatus>{StoreStatus::ok});
        EXPECT_EQ(host.status(), StoreStatus::ok);
        EXPECT_EQ(sql("SELECT COUNT(*) FROM calls;"), "0\n");
        EXPECT_EQ(logged("storage").back(), "warning the database was thrown away and made again: " +
                                                database().string());
    }

    StorageHost host;
    Heard opened;
};

TEST_F(StartAgainRefusal, WhileASecondStoreHoldsTheFileAndNotOnceItClosed) {
    SqliteStore second;
    ASSERT_EQ(second.open(database()), StoreStatus::ok);
    expectRefused();
    second.close();
    expectMadeAgain();
}

// The same with Debian's sqlite3 shell keeping the file open from another process.
class StartAgainRefusalPeer : public StartAgainRefusal {};

TEST_F(StartAgainRefusalPeer, WhileTheSqliteShellHoldsTheFileFromAnotherProcess) {
    const auto printed = folder.path() / "shell-output";
    {
        testkit::Peer shellProcess({"sqlite3", "-batch", database().string()}, {true, printed});
        ASSERT_TRUE(shellProcess.started());
        // Reading makes the shell's connection take its share of the file; it keeps it until it ends.
        ASSERT_TRUE(shellProcess.say("SELECT 'holding ' || COUNT(*) FROM calls;"));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (testkit::tailOf(printed).find("holding 1") == std::string::npos &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_NE(testkit::tailOf(printed).find("holding 1"), std::string::npos) << testkit::tailOf(printed);

        expectRefused();
        ASSERT_TRUE(shellProcess.say(".quit"));
        ASSERT_TRUE(shellProcess.waitForExit(20));
    }
    expectMadeAgain();
}

}  // namespace
}  // namespace kelvane::plugins::storage
