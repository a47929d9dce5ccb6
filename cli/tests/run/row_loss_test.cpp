// A run whose database another program keeps locked: the call goes on, and every row the store could not
// take is named on standard error and in the log, with its id.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <regex>
#include <thread>

#include "kelvane/cli/collections.h"
#include "kelvane/testkit/sip_switch.h"
#include "run_process.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

// Whether some other connection holds the database's write lock.
bool writeLocked(const std::filesystem::path& database) {
    sqlite3* probe = nullptr;
    bool locked = false;
    if (sqlite3_open(database.c_str(), &probe) == SQLITE_OK) {
        const int begun = sqlite3_exec(probe, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr);
        locked = begun == SQLITE_BUSY;
        if (begun == SQLITE_OK) sqlite3_exec(probe, "ROLLBACK;", nullptr, nullptr, nullptr);
    }
    sqlite3_close(probe);
    return locked;
}

class RowLossPeer : public ::testing::Test {
protected:
    void TearDown() override { ::unsetenv("KELVANE_PROFILE"); }
    storage::testing::TempDir folder;
};

TEST_F(RowLossPeer, ADatabaseLockedByAnotherProgramLosesItsRowsAloud) {
    const auto place = folder.path();
    testkit::SippSwitch pbx(place, "switch.xml");
    ASSERT_TRUE(pbx.started());
    const auto profile = place / "profile";
    ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
    keepRecordingSettings(R"({"policy":"always","consent":"silent"})");
    const auto database = storage::databaseFileIn(profile / "data");
    {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(database), core::StoreStatus::ok) << store.lastError();
        ASSERT_TRUE(declareAllCollections(store));
    }

    // The sqlite3 shell holds the write lock for the whole run, far beyond the store's 5 s of waiting.
    testkit::Peer shell({"sqlite3", database.string()}, testkit::Peer::Streams{true, place / "shell.out"});
    ASSERT_TRUE(shell.started());
    // The probe below takes the lock for a moment; without a timeout the shell's BEGIN would fail at once then.
    ASSERT_TRUE(shell.say(".timeout 10000"));
    ASSERT_TRUE(shell.say("BEGIN EXCLUSIVE;"));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!writeLocked(database) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(writeLocked(database)) << fileText(place / "shell.out");

    CliRun run(profile, aliceAt(pbx.port(), {"--call", "bob", "--timeout", "6"}), "secret1");
    EXPECT_EQ(run.wait(), 0) << run.out() << run.err();
    shell.say("COMMIT;");
    shell.say(".quit");
    EXPECT_TRUE(shell.waitForExit(10));

    // The call itself went as it would have: answered, recorded, hung up at the time-out.
    const std::string out = run.out();
    EXPECT_NE(out.find("talked for 6s; hanging up\n"), std::string::npos) << out;

    const std::string err = run.err();
    const std::string busy = " was not written: busy \\(database is locked\\)\n";
    const std::string uuid = "([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})";
    std::smatch started;
    ASSERT_TRUE(std::regex_search(err, started,
                                  std::regex("recording row " + uuid +
                                             " was not written at its start: busy \\(database is locked\\)\n")))
        << err;
    const std::string recording = started[1].str();
    EXPECT_TRUE(std::regex_search(err, std::regex("access log entry of recording " + recording + busy))) << err;
    EXPECT_TRUE(std::regex_search(err, std::regex("(^|\n)recording row " + recording + busy))) << err;
    std::smatch history;
    ASSERT_TRUE(std::regex_search(err, history, std::regex("history row " + uuid + " of call call-1" + busy)))
        << err;
    // The audio is kept all the same, in the file named by the recording's id.
    bool kept = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(profile))
        kept = kept || (entry.path().filename() == recording + ".mp3" && entry.file_size() > 0);
    EXPECT_TRUE(kept);

    // Nothing reached the database, and the log holds each loss with its row's id.
    EXPECT_TRUE(historyIn(profile).empty());
    const std::string log = fileText(profile / "logs" / "kelvane.log");
    EXPECT_NE(log.find("the history row was not written: busy"), std::string::npos) << log;
    EXPECT_NE(log.find(history[1].str()), std::string::npos) << log;
    EXPECT_NE(log.find("the recording was made and the row was not written: busy"), std::string::npos) << log;
    EXPECT_NE(log.find(recording), std::string::npos) << log;
}

}  // namespace
}  // namespace kelvane::cli::testing
