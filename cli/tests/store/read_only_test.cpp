// The subcommands over a database this process may not write: the reading ones read it, the writing ones
// say why they could not write. The program runs bound by the files' modes, as a user would be.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>

#include "../run/run_process.h"
#include "kelvane/cli/collections.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

class ReadOnlyDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        // One call and one contact, written as a run and "contacts add" would write them.
        ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
        storage::SqliteStore store;
        ASSERT_EQ(store.open(database), core::StoreStatus::ok) << store.lastError();
        ASSERT_TRUE(declareAllCollections(store));
        core::CallRecord call;
        call.number = "201";
        call.startedAt = std::chrono::system_clock::now();
        ASSERT_EQ(store.record(call), core::StoreStatus::ok);
        core::Contact ann;
        ann.name = "Ann";
        ann.number = "100";
        ASSERT_EQ(store.save(ann), core::StoreStatus::ok);
    }
    void TearDown() override {
        ::chmod(database.parent_path().c_str(), 0700);
        ::chmod(database.c_str(), 0600);
        ::unsetenv("KELVANE_PROFILE");
    }

    Ran run(const std::vector<std::string>& arguments) {
        CliRun command(profile, arguments, {}, {}, true);
        Ran ran;
        ran.status = command.wait(60);
        ran.out = command.out();
        ran.err = command.err();
        return ran;
    }

    storage::testing::TempDir folder;
    const std::filesystem::path profile = folder.path() / "profile";
    const std::filesystem::path database = profile / "data" / "kelvane.db";
};

TEST_F(ReadOnlyDatabase, AFileThatMayNotBeWritten) {
    ASSERT_EQ(::chmod(database.c_str(), 0400), 0);
    const std::string before = storage::testing::readFile(database);

    const Ran history = run({"history", "list"});
    EXPECT_EQ(history.status, 0) << history.err;
    EXPECT_NE(history.out.find("\t201\t"), std::string::npos) << history.out;
    EXPECT_TRUE(history.out.ends_with("\n1 call\n")) << history.out;

    const Ran added = run({"contacts", "add", "Bob", "300"});
    EXPECT_EQ(added.status, 2);
    EXPECT_EQ(added.err, "kelvane-cli: not saved: unwritable\n");
    EXPECT_EQ(storage::testing::readFile(database), before);
}

TEST_F(ReadOnlyDatabase, AFolderThatMayNotBeWritten) {
    // Nothing lies beside the file: it holds the whole database and is read as it stands.
    ASSERT_EQ(::chmod(database.parent_path().c_str(), 0500), 0);
    const Ran contacts = run({"contacts", "list"});
    EXPECT_EQ(contacts.status, 0) << contacts.err;
    EXPECT_NE(contacts.out.find("\tAnn\t100\n"), std::string::npos) << contacts.out;
    const Ran history = run({"history"});
    EXPECT_EQ(history.status, 0) << history.err;
    EXPECT_TRUE(history.out.ends_with("\n1 call\n")) << history.out;

    const Ran forgot = run({"history", "clear"});
    EXPECT_EQ(forgot.status, 2);
    EXPECT_TRUE(forgot.err.starts_with("kelvane-cli: cannot open ")) << forgot.err;
    EXPECT_NE(forgot.err.find(": unwritable ("), std::string::npos) << forgot.err;
}

TEST_F(ReadOnlyDatabase, AFolderThatMayNotBeWrittenWithAWriterStillOnIt) {
    // Another program's connection keeps a contact in the write-ahead log, not yet in the file: read
    // through the log and its index.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer,
                           "PRAGMA wal_autocheckpoint = 0; INSERT INTO contacts (id, name, number, number_key, "
                           "created_at, updated_at) VALUES ('late', 'Cyd', '400', '400', 1, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(writer);
    ASSERT_EQ(::chmod(database.parent_path().c_str(), 0500), 0);

    const Ran contacts = run({"contacts", "list"});
    sqlite3_close(writer);
    EXPECT_EQ(contacts.status, 0) << contacts.err;
    EXPECT_NE(contacts.out.find("late\tCyd\t400\n"), std::string::npos) << contacts.out;
    EXPECT_TRUE(contacts.out.ends_with("\n2 contacts\n")) << contacts.out;
}

}  // namespace
}  // namespace kelvane::cli::testing
