/*
 * Tests SqliteStore's life cycle: opening new, foreign, malformed, too-new and old files; the
 * journal mode, foreign keys, SQL functions and file modes it sets up; the statuses a closed or
 * read-only store returns; schema raising that is undone whole on failure; waiting for and writing
 * beside other connections; recreate; and how declareCollections reacts to versions. Most checks
 * read the file back through the shell helper, a raw sqlite3 connection or its bytes, so they see
 * what was really written. Log lines are captured with LogCapture around the calls expected to
 * log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "store_test_support.h"

namespace kelvane::storage {
namespace {

using core::CallLogQuery;
using core::StoreStatus;
using ::testing::HasSubstr;
using testing::declareEveryCollection;
using testing::shell;

// Collection DDL runs on the store's own connection, so it can show what that connection is set to.
constexpr const char* kProbe =
    "CREATE TABLE probe AS SELECT (SELECT foreign_keys FROM pragma_foreign_keys) AS foreign_keys, "
    "(SELECT journal_mode FROM pragma_journal_mode) AS journal, casefold('ÄrGER Ölmühle') AS folded, "
    "numberkey('sip:+49 (30) 1234-5@pbx') AS key, casefold(NULL) IS NULL AS folded_null;";

// The path's parent directories do not exist yet, so open must make them.
TEST(Store, NewFileOpensInWriteAheadModeWithForeignKeysAndTextFunctions) {
    testing::TempDir dir;
    const auto file = dir.file("profile/data/kelvane.db");  // directories that do not exist yet
    SqliteStore store;
    EXPECT_FALSE(store.isOpen());
    ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
    EXPECT_TRUE(store.isOpen());
    EXPECT_EQ(store.schemaVersion(), 35);
    ASSERT_EQ(store.declareCollections("probe", 1, kProbe), StoreStatus::ok) << store.lastError();
    store.close();
    EXPECT_FALSE(store.isOpen());
    // schemaVersion reports 0 once the store is closed.
    EXPECT_EQ(store.schemaVersion(), 0);

    EXPECT_EQ(shell(file, "PRAGMA journal_mode; PRAGMA user_version;"), "wal\n35\n");
    // Worked values: casefold lower-cases every letter including umlauts, so 'ÄrGER Ölmühle'
    // becomes 'ärger ölmühle'. numberkey keeps only the leading plus and the digits of the SIP
    // URI, giving '+493012345'. casefold(NULL) stays NULL, so the last column is 1.
    EXPECT_EQ(shell(file, "SELECT * FROM probe;"), "1|wal|ärger ölmühle|+493012345|1\n");
}

TEST(Store, ANewDatabaseAndItsCompanionFilesAreOwnerOnlyAndAnOlderOneKeepsItsMode) {
    testing::TempDir dir;
    // Returns the permission bits, including setuid, setgid and sticky, of the path itself without
    // following a symlink, or -1 when lstat fails.
    const auto modeOf = [](const std::filesystem::path& path) {
        struct stat info {};
        return ::lstat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
    };
    // With umask 022, ordinary new files get 0644. That shows the 0600 and 0700 below come from
    // the store, not from the umask. The old umask is restored before the first ASSERT, because a
    // failing ASSERT returns at once.
    const mode_t old = ::umask(022);
    const auto file = dir.file("profile/data/kelvane.db");
    SqliteStore store;
    const StoreStatus opened = store.open(file);
    // An older database, as another program made it.
    const auto older = dir.file("older.db");
    // runSql makes this file outside the store, so it keeps the umask's 0644. The store's later
    // open must not change that mode.
    const int made = testing::runSql(older, "CREATE TABLE t (x);");
    SqliteStore second;
    const StoreStatus reopened = second.open(older);
    ::umask(old);
    ASSERT_EQ(opened, StoreStatus::ok) << store.lastError();
    ASSERT_EQ(made, SQLITE_OK);
    ASSERT_EQ(reopened, StoreStatus::ok) << second.lastError();

    // The write-ahead log and the shared memory exist while the store is open.
    const std::pair<std::string, int> modes[] = {
        {"profile", 0700},
        {"profile/data", 0700},
        {"profile/data/kelvane.db", 0600},
        {"profile/data/kelvane.db-wal", 0600},
        {"profile/data/kelvane.db-shm", 0600},
        {"older.db", 0644},
    };
    // Both stores are still open here, which is why the -wal and -shm files exist to be checked.
    for (const auto& [path, mode] : modes) EXPECT_EQ(modeOf(dir.file(path)), mode) << path;
}

// An in-memory database cannot use write-ahead logging, so its journal mode stays 'memory', while
// foreign keys and numberkey still hold.
TEST(Store, InMemoryDatabaseKeepsTheDefaultJournal) {
    SqliteStore store;
    ASSERT_EQ(store.open(":memory:"), StoreStatus::ok);
    EXPECT_EQ(store.schemaVersion(), 35);
    ASSERT_EQ(store.declareCollections("probe", 1, kProbe), StoreStatus::ok);
    // json() of a non-JSON text raises an error, so the declaration fails unless the probe holds.
    EXPECT_EQ(store.declareCollections("check", 1,
                                       "SELECT CASE WHEN foreign_keys = 1 AND journal = 'memory' "
                                       "AND key = '+493012345' THEN 1 ELSE json('no') END FROM probe;"),
              StoreStatus::ok)
        << store.lastError();
}

// 4096 bytes of 'x' are not an SQLite header, so open returns malformed, leaves the store closed
// and records an error text.
TEST(Store, FileThatIsNoDatabaseIsMalformedAndLeavesTheStoreClosed) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    std::ofstream(file) << std::string(4096, 'x');
    SqliteStore store;
    EXPECT_EQ(store.open(file), StoreStatus::malformed);
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.lastError().empty());
}

TEST(Store, ClosedStoreAnswersUnavailableAndKeepsTheLastFailure) {
    testing::TempDir dir;
    // A plain file named "taken" prevents making a directory of that name, so the open below
    // returns unwritable.
    std::ofstream(dir.file("taken")) << "a file where a directory should be";
    SqliteStore store;
    EXPECT_EQ(store.open(dir.file("taken/kelvane.db")), StoreStatus::unwritable);
    const std::string failure = store.lastError();
    ASSERT_FALSE(failure.empty());

    std::vector<core::Contact> contacts;
    std::vector<core::CallRecord> calls;
    core::Contact contact;
    core::CallRecord call;
    // Starts at 7 so the test can show that removeCallsBefore sets the count to 0 even when it
    // returns unavailable.
    int removed = 7;
    EXPECT_EQ(store.contacts(contacts), StoreStatus::unavailable);
    EXPECT_EQ(store.save(contact), StoreStatus::unavailable);
    EXPECT_EQ(store.removeContact("x"), StoreStatus::unavailable);
    EXPECT_EQ(store.record(call), StoreStatus::unavailable);
    // A record that was not stored leaves the call without an id.
    EXPECT_TRUE(call.id.empty());
    EXPECT_EQ(store.calls({}, calls), StoreStatus::unavailable);
    EXPECT_EQ(store.removeCall("x"), StoreStatus::unavailable);
    EXPECT_EQ(store.clearCalls(), StoreStatus::unavailable);
    EXPECT_EQ(store.removeCallsBefore(std::chrono::system_clock::now(), removed), StoreStatus::unavailable);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(store.declareCollections("x", 1, "CREATE TABLE x (y);"), StoreStatus::unavailable);
    // Calls on a closed store return unavailable without replacing the last open failure's text.
    EXPECT_EQ(store.lastError(), failure);

    ASSERT_EQ(store.open(":memory:"), StoreStatus::ok);
    // A successful open does not clear lastError either; it still holds the earlier failure.
    EXPECT_EQ(store.lastError(), failure);
}

// The version is written into user_version, and the message is the exact lastError the open must
// report.
struct RefusedVersion {
    int version;
    const char* message;
};

class Refusal : public ::testing::TestWithParam<RefusedVersion> {};

// Makes a file with a calls table and the given user_version. The open must refuse it, stay
// closed, and leave every byte of the file unchanged.
TEST_P(Refusal, LeavesTheFileAsItWas) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    ASSERT_EQ(testing::runSql(file, "CREATE TABLE calls (id TEXT PRIMARY KEY); PRAGMA user_version = " +
                                        std::to_string(GetParam().version) + ";"),
              SQLITE_OK);
    const std::string before = testing::readFile(file);

    SqliteStore store;
    EXPECT_EQ(store.open(file), StoreStatus::unsupportedSchema);
    EXPECT_EQ(store.lastError(), GetParam().message);
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(testing::readFile(file), before);
}

// 36 is one above the current 35. 2 is below 3, the oldest fixture version these tests show being
// raised.
INSTANTIATE_TEST_SUITE_P(
    Versions, Refusal,
    ::testing::Values(RefusedVersion{36, "database schema is newer than this build understands"},
                      RefusedVersion{2,
                                     "database was made by a build older than the first release; delete the "
                                     "file and it will be made again"}),
    [](const ::testing::TestParamInfo<RefusedVersion>& info) {
        return "Version" + std::to_string(info.param.version);
    });

// Raising from schema 3 must write exactly one info line from "storage", naming both the start and
// the end version.
TEST(Store, OldDatabaseIsRaisedInOneStepWithOneLogLine) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    ASSERT_EQ(testing::runSql(file, testing::readFile(testing::fixture("schema-3.sql"))), SQLITE_OK);
    testing::LogRemover remover;
    auto log = testing::LogCapture::install();

    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_EQ(log->lines()[0].level, core::LogLevel::info);
    EXPECT_EQ(log->lines()[0].source, "storage");
    EXPECT_EQ(log->lines()[0].message, "raising the database from schema 3 to 35");

    // The old call survives with the columns added since.
    std::vector<core::CallRecord> calls;
    // The fixture's one call reads back through the store, with attempts and endReason set for
    // columns that schema 3 lacks.
    ASSERT_EQ(store.calls({}, calls), StoreStatus::ok);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, "old-call");
    EXPECT_EQ(calls[0].attempts, 1);
    EXPECT_EQ(calls[0].endReason, core::CallEndReason::noAnswer);

    // Opening again finds the current schema: no transaction, no line.
    store.close();
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    EXPECT_EQ(log->lines().size(), 1u);
}

// Raises the schema-24 fixture. The expected output lines are the two flag ids left in id order,
// rec-1's red_flag_count of 1, a count of 1 meaning exactly one of digest_artifact_id and
// seance_id remains, and models_seen being empty on every provider row.
TEST(Store, MidwayDatabaseKeepsOneFlagPerCodeAndDropsTheDigestColumn) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    ASSERT_EQ(testing::runSql(file, testing::readFile(testing::fixture("schema-24.sql"))), SQLITE_OK);
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
    store.close();
    EXPECT_EQ(
        shell(file,
              "SELECT id FROM red_flags ORDER BY id; SELECT red_flag_count FROM recordings "
              "WHERE id = 'rec-1'; SELECT count(*) FROM pragma_table_info('recordings') "
              "WHERE name IN ('digest_artifact_id', 'seance_id'); SELECT models_seen = '' FROM providers;"),
        "flag-dismissed\nflag-threat\n1\n1\n1\n");
}

// A file at user_version 3 with no calls table makes the first step, to schema 4, fail.
TEST(Store, FailedStepLeavesTheDatabaseAsItWas) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    // A version-3 database without its call log: the very first step cannot alter it.
    ASSERT_EQ(testing::runSql(
                  file, "CREATE TABLE notes (x); INSERT INTO notes VALUES (1); PRAGMA user_version = 3;"),
              SQLITE_OK);
    const std::string before = shell(file, ".schema\nPRAGMA user_version;");
    testing::LogRemover remover;
    auto log = testing::LogCapture::install();

    SqliteStore store;
    EXPECT_EQ(store.open(file), StoreStatus::failed);
    EXPECT_FALSE(store.isOpen());
    EXPECT_THAT(store.lastError(), HasSubstr("calls"));
    // Only the second of the two log lines is checked: it is the error, and it repeats lastError
    // word for word.
    ASSERT_EQ(log->lines().size(), 2u);
    EXPECT_EQ(log->lines()[1].level, core::LogLevel::error);
    EXPECT_EQ(log->lines()[1].message, "the step to schema 4 failed: " + store.lastError());
    // The schema and user_version are as before, so nothing the failed step did stayed in the
    // file.
    EXPECT_EQ(shell(file, ".schema\nPRAGMA user_version;"), before);
}

TEST(Store, BusyDatabaseIsWaitedFor) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("kelvane", 1, std::string(telephoneCollection().ddl)),
              StoreStatus::ok);

    // A raw connection takes the write lock with BEGIN IMMEDIATE and leaves an insert uncommitted.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "BEGIN IMMEDIATE; INSERT INTO calls (id, started_at, direction) "
                           "VALUES ('theirs', 1, 'incoming');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // Commits after 300 ms. The store's record returns ok only if it waits for the lock instead of
    // failing when the file is busy.
    std::thread releaser([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT;", nullptr, nullptr, nullptr);
    });

    core::CallRecord call;
    call.startedAt = std::chrono::system_clock::now();
    const StoreStatus status = store.record(call);
    // The thread is joined and the raw connection closed before the checks, so a failure cannot
    // leave the lock held.
    releaser.join();
    sqlite3_close(other);
    EXPECT_EQ(status, StoreStatus::ok) << store.lastError();
    std::vector<core::CallRecord> calls;
    ASSERT_EQ(store.calls({}, calls), StoreStatus::ok);
    // Two rows: the other connection's committed row and the store's own.
    EXPECT_EQ(calls.size(), 2u);
}

// Two stores, each on its own thread, write 40 calls at once with the same callId. All 80 rows
// must be present, so no write is lost and calls with the same callId are all kept.
TEST(Store, TwoStoresOnOneFileWriteSideBySide) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore first;
    SqliteStore second;
    ASSERT_EQ(first.open(file), StoreStatus::ok);
    ASSERT_EQ(first.declareCollections("kelvane", 1, std::string(telephoneCollection().ddl)),
              StoreStatus::ok);
    ASSERT_EQ(second.open(file), StoreStatus::ok);

    const auto writeMany = [](SqliteStore& store, int& failures) {
        for (int i = 0; i < 40; ++i) {
            core::CallRecord call;
            call.callId = "engine-call";
            if (store.record(call) != StoreStatus::ok) ++failures;
        }
    };
    int firstFailures = 0;
    int secondFailures = 0;
    std::thread other([&] { writeMany(second, secondFailures); });
    writeMany(first, firstFailures);
    other.join();
    EXPECT_EQ(firstFailures, 0) << first.lastError();
    EXPECT_EQ(secondFailures, 0) << second.lastError();

    CallLogQuery all;
    // A limit of -1 returns every row, so all 80 can be counted.
    all.limit = -1;
    std::vector<core::CallRecord> calls;
    ASSERT_EQ(second.calls(all, calls), StoreStatus::ok);
    EXPECT_EQ(calls.size(), 80u);
}

// Recreating an in-memory store keeps it open at schema 35 but drops every declared table.
TEST(Store, RecreateOfAnInMemoryStoreForgetsEverything) {
    SqliteStore store;
    ASSERT_EQ(store.open(":memory:"), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("kelvane", 1, std::string(telephoneCollection().ddl)),
              StoreStatus::ok);
    EXPECT_EQ(store.recreate(), StoreStatus::ok);
    EXPECT_EQ(store.schemaVersion(), 35);
    std::vector<core::CallRecord> calls;
    EXPECT_EQ(store.calls({}, calls), StoreStatus::failed);  // no calls table any more
}

TEST(Store, RecreateOfAFileDeletesItAndItsJournalFiles) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("kelvane", 1, std::string(telephoneCollection().ddl)),
              StoreStatus::ok);
    core::CallRecord call;
    ASSERT_EQ(store.record(call), StoreStatus::ok);
    // Recording one call makes sure the -wal file exists before recreate.
    ASSERT_TRUE(std::filesystem::exists(dir.file("kelvane.db-wal")));
    // Opening in append mode makes the -shm file exist, whether or not SQLite left one.
    std::ofstream(dir.file("kelvane.db-shm"), std::ios::app);  // present either way

    testing::LogRemover remover;
    auto log = testing::LogCapture::install();
    EXPECT_EQ(store.recreate(), StoreStatus::ok);
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_EQ(log->lines()[0].level, core::LogLevel::warning);
    EXPECT_EQ(log->lines()[0].message, "the database was thrown away and made again: " + file.string());
    EXPECT_TRUE(store.isOpen());
    store.close();
    // After recreate only seeded remains, so schema_versions and every collection table are gone.
    EXPECT_EQ(shell(file, "SELECT name FROM sqlite_master WHERE type = 'table';"), "seeded\n");
}

// Another connection to the file would go on writing into the deleted one and lose its rows.
TEST(Store, RecreateLeavesAFileAnotherConnectionHoldsAndThrowsAwayOneThatIsNoDatabase) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore store;
    SqliteStore other;
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    ASSERT_EQ(store.declareCollections("kelvane", 1, std::string(telephoneCollection().ddl)), StoreStatus::ok);
    core::CallRecord call;
    ASSERT_EQ(store.record(call), StoreStatus::ok);
    ASSERT_EQ(other.open(file), StoreStatus::ok);

    testing::LogRemover remover;
    auto log = testing::LogCapture::install();
    // Another open connection makes recreate return busy with a warning, and nothing is deleted.
    EXPECT_EQ(store.recreate(), StoreStatus::busy);
    EXPECT_EQ(store.lastError(), "another connection still has the database open");
    ASSERT_EQ(log->lines().size(), 1u);
    EXPECT_EQ(log->lines()[0].level, core::LogLevel::warning);
    EXPECT_EQ(log->lines()[0].source, "storage");
    EXPECT_EQ(log->lines()[0].message,
              "the database was not made again, because another connection still has it open: " + file.string());
    // Both connections go on as they were, in write-ahead mode, on the same file.
    core::CallRecord later;
    ASSERT_EQ(other.record(later), StoreStatus::ok) << other.lastError();
    std::vector<core::CallRecord> calls;
    ASSERT_EQ(store.calls({}, calls), StoreStatus::ok);
    EXPECT_EQ(calls.size(), 2u);

    // A closed store asks through a connection of its own.
    store.close();
    // A closed store still checks for other holders before deleting, and the shell shows the file
    // still in write-ahead mode with both rows.
    EXPECT_EQ(store.recreate(), StoreStatus::busy);
    EXPECT_EQ(shell(file, "PRAGMA journal_mode; SELECT COUNT(*) FROM calls;"), "wal\n2\n");

    other.close();
    // Once the other store is closed, recreate deletes and makes the file again, so calls then
    // fails.
    EXPECT_EQ(store.recreate(), StoreStatus::ok);
    EXPECT_EQ(log->lines().back().message, "the database was thrown away and made again: " + file.string());
    EXPECT_EQ(store.calls({}, calls), StoreStatus::failed);  // no calls table any more

    // A file SQLite cannot read, held or not, is no database anyone could lose rows from.
    store.close();
    // Text long enough for a header makes the file unreadable to SQLite. other.open returns
    // malformed and leaves other closed.
    std::ofstream(file, std::ios::trunc) << "not a database, only text long enough to fill a header....";
    ASSERT_EQ(other.open(file), StoreStatus::malformed);
    EXPECT_EQ(store.recreate(), StoreStatus::ok);
    // A schemaVersion of 35 shows that recreate left the previously closed store open.
    EXPECT_EQ(store.schemaVersion(), 35);
}

// A read-only open reads what is there and never changes the file, whoever else holds it.
TEST(Store, ReadOnlyOpenReadsAndWritesNothing) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    {
        SqliteStore writer;
        ASSERT_EQ(writer.open(file), StoreStatus::ok);
        // Any failure from the helper shows here as a status rather than an assertion inside it.
        ASSERT_EQ(declareEveryCollection(writer), StoreStatus::ok);
        core::CallRecord call;
        call.number = "201";
        ASSERT_EQ(writer.record(call), StoreStatus::ok);
    }
    // The bytes are taken after the writer is destroyed, so the read-only open must leave that
    // exact content.
    const std::string before = testing::readFile(file);

    SqliteStore store;
    ASSERT_EQ(store.open(file, OpenMode::readOnly), StoreStatus::ok) << store.lastError();
    // Every collection is already at its version, so declaring runs no DDL and succeeds without a
    // write.
    EXPECT_EQ(declareEveryCollection(store), StoreStatus::ok);  // all there: nothing to run
    std::vector<core::CallRecord> calls;
    ASSERT_EQ(store.calls({}, calls), StoreStatus::ok);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].number, "201");

    core::CallRecord another;
    EXPECT_EQ(store.record(another), StoreStatus::unwritable);
    // The write reaches SQLite, which refuses it, and its error text mentions "readonly".
    EXPECT_THAT(store.lastError(), HasSubstr("readonly"));
    EXPECT_EQ(store.removeCall(calls[0].id), StoreStatus::unwritable);
    EXPECT_EQ(store.declareCollections("newcomer", 1, "CREATE TABLE IF NOT EXISTS newcomer (x);"),
              StoreStatus::unwritable);
    // recreate is refused by the store itself, with its own message instead of SQLite's.
    EXPECT_EQ(store.recreate(), StoreStatus::unwritable);
    EXPECT_EQ(store.lastError(), "the database was opened read-only");
    store.close();
    EXPECT_EQ(testing::readFile(file), before);
    EXPECT_EQ(shell(file, "SELECT COUNT(*) FROM calls;"), "1\n");
}

// What a read-only open would have to make or raise first, it refuses, touching nothing.
TEST(Store, ReadOnlyOpenRefusesWhatItWouldHaveToWrite) {
    testing::TempDir dir;
    SqliteStore store;
    const auto missing = dir.file("not/there/kelvane.db");
    // A read-only open of a missing path must not make the parent directories.
    EXPECT_EQ(store.open(missing, OpenMode::readOnly), StoreStatus::unwritable);
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));

    const auto old = dir.file("old.db");
    ASSERT_EQ(testing::runSql(old, testing::readFile(testing::fixture("schema-24.sql"))), SQLITE_OK);
    const std::string before = testing::readFile(old);
    // The schema-24 file would need raising, so the read-only open refuses it with both versions
    // in the message. The file keeps its bytes and its 'delete' journal mode.
    EXPECT_EQ(store.open(old, OpenMode::readOnly), StoreStatus::unwritable);
    EXPECT_EQ(store.lastError(), "the database needs raising from schema 24 to 35, and it was opened read-only");
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(testing::readFile(old), before);
    EXPECT_EQ(shell(old, "PRAGMA journal_mode;"), "delete\n");  // not switched to write-ahead logging

    const auto empty = dir.file("empty.db");
    std::ofstream{empty};
    // An empty file has no schema yet, so it would need setting up. The read-only open refuses it
    // and the file stays at 0 bytes.
    EXPECT_EQ(store.open(empty, OpenMode::readOnly), StoreStatus::unwritable);
    EXPECT_EQ(store.lastError(), "the database is not set up yet, and it was opened read-only");
    EXPECT_EQ(std::filesystem::file_size(empty), 0u);
}

TEST(Collections, RunOnceForEachRiseOfTheirVersion) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    // Counts how often the text ran.
    const std::string ddl = "CREATE TABLE IF NOT EXISTS runs (n INTEGER); INSERT INTO runs VALUES (1);";
    // Closes the store so the shell reads the committed file, then opens it again for the next
    // declaration.
    const auto runs = [&] {
        store.close();
        const auto out = shell(file, "SELECT count(*) FROM runs; SELECT version FROM schema_versions;");
        EXPECT_EQ(store.open(file), StoreStatus::ok);
        return out;
    };
    EXPECT_EQ(store.declareCollections("counter", 1, ddl), StoreStatus::ok);
    // Declaring the same owner at the same version again runs nothing, leaving 1 run at version 1.
    EXPECT_EQ(store.declareCollections("counter", 1, ddl), StoreStatus::ok);
    EXPECT_EQ(runs(), "1\n1\n");
    // Going from 1 to 3 runs the text once more, not once per skipped version, giving 2 runs at
    // version 3.
    EXPECT_EQ(store.declareCollections("counter", 3, ddl), StoreStatus::ok);
    EXPECT_EQ(runs(), "2\n3\n");
    // A lower version runs nothing and does not lower the stored version.
    EXPECT_EQ(store.declareCollections("counter", 2, ddl), StoreStatus::ok);
    EXPECT_EQ(runs(), "2\n3\n");
}

TEST(Collections, FailingTextLeavesNeitherTablesNorVersion) {
    testing::TempDir dir;
    const auto file = dir.file("kelvane.db");
    SqliteStore store;
    ASSERT_EQ(store.open(file), StoreStatus::ok);
    // The first statement is valid and the second is a syntax error. The whole declaration fails,
    // and SQLite's "syntax error" text reaches lastError.
    EXPECT_EQ(store.declareCollections("broken", 1, "CREATE TABLE half (x); CREATE TABLE oops (;"),
              StoreStatus::failed);
    EXPECT_THAT(store.lastError(), HasSubstr("syntax error"));
    store.close();
    // No row names half, so the first select prints nothing, and the 0 shows that no version was
    // stored for "broken".
    EXPECT_EQ(
        shell(file,
              "SELECT name FROM sqlite_master WHERE name = 'half'; SELECT count(*) FROM schema_versions;"),
        "0\n");
}

}  // namespace
}  // namespace kelvane::storage
