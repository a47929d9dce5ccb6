/*
 * Checks the telephone's calls collection on real SQLite files. Declared through SqliteStore, it
 * must leave one calls table, four secondary indexes and a kelvane|1 row in schema_versions.
 * Declaring again at that version must not run the text again. The raw DDL is also run twice
 * through the sqlite3 shell, with results read back as the shell's pipe-separated text.
 */
#include "kelvane/plugins/kelvane/collections.h"

#include <gtest/gtest.h>

#include <string>

#include "kelvane/storage/engine/sqlite_store.h"
#include "store_test_support.h"

using namespace kelvane;
using core::StoreStatus;
using storage::testing::shell;
using storage::testing::TempDir;

namespace {

// notnull is quoted because NOTNULL is an SQLite keyword. Each row gives the name, the type, the
// not-null flag, the default as SQL text and the primary-key position.
const std::string kColumns = "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('calls');";
const std::string kIndexes =
    "SELECT il.name, ix.name, ix.desc FROM pragma_index_list('calls') AS il, pragma_index_xinfo(il.name) AS ix "
    "WHERE ix.key = 1 ORDER BY il.name;";

// Makes one declareCollections call with the plugin's owner, version and DDL constants.
StoreStatus declare(storage::SqliteStore& store) {
    return store.declareCollections(std::string(plugins::kelvane::kCollectionOwner),
                                    plugins::kelvane::kCollectionVersion,
                                    std::string(plugins::kelvane::collectionsDdl()));
}

}  // namespace

TEST(TelephoneCollection, DeclaredTwiceMakesItsTableAndIndexesOnce) {
    TempDir dir;
    const auto file = dir.file("kelvane.db");
    {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
        ASSERT_EQ(declare(store), StoreStatus::ok) << store.lastError();
        // A second declaration at the same version must still answer ok.
        ASSERT_EQ(declare(store), StoreStatus::ok) << store.lastError();
    }

    // id shows 0 for not-null because its declaration does not say NOT NULL. Defaults print as
    // their SQL text, quotes included, so an empty string default reads ''.
    EXPECT_EQ(shell(file, kColumns),
              "id|TEXT|0||1\n"
              "started_at|INTEGER|1||0\n"
              "duration_seconds|INTEGER|1|0|0\n"
              "direction|TEXT|1||0\n"
              "answered|INTEGER|1|0|0\n"
              "end_reason|TEXT|1|''|0\n"
              "number|TEXT|1|''|0\n"
              "number_key|TEXT|1|''|0\n"
              "remote_uri|TEXT|1|''|0\n"
              "name|TEXT|1|''|0\n"
              "account_id|TEXT|1|''|0\n"
              "account_address|TEXT|1|''|0\n"
              "dialed_number|TEXT|1|''|0\n"
              "auto_answer|TEXT|1|'no'|0\n"
              "attempts|INTEGER|1|1|0\n"
              "recording_count|INTEGER|1|0|0\n"
              "call_id|TEXT|1|''|0\n"
              "seance_id|TEXT|1|''|0\n");
    // The primary key's own index comes with the table; the four are the collection's.
    EXPECT_EQ(shell(file, kIndexes),
              "calls_by_call|call_id|0\n"
              "calls_by_number|number_key|0\n"
              "calls_by_seance|seance_id|0\n"
              "calls_by_time|started_at|1\n"
              "sqlite_autoindex_calls_1|id|0\n");
    EXPECT_EQ(shell(file, "SELECT owner, version FROM schema_versions WHERE owner = 'kelvane';"), "kelvane|1\n");
    EXPECT_EQ(shell(file, ".schema calls"),
              "CREATE TABLE calls (\n"
              "    id TEXT PRIMARY KEY,\n"
              "    started_at INTEGER NOT NULL,\n"
              "    duration_seconds INTEGER NOT NULL DEFAULT 0,\n"
              "    direction TEXT NOT NULL,\n"
              "    answered INTEGER NOT NULL DEFAULT 0,\n"
              "    end_reason TEXT NOT NULL DEFAULT '',\n"
              "    number TEXT NOT NULL DEFAULT '',\n"
              "    number_key TEXT NOT NULL DEFAULT '',\n"
              "    remote_uri TEXT NOT NULL DEFAULT '',\n"
              "    name TEXT NOT NULL DEFAULT '',\n"
              "    account_id TEXT NOT NULL DEFAULT '',\n"
              "    account_address TEXT NOT NULL DEFAULT '',\n"
              "    dialed_number TEXT NOT NULL DEFAULT '',\n"
              "    auto_answer TEXT NOT NULL DEFAULT 'no',\n"
              "    attempts INTEGER NOT NULL DEFAULT 1,\n"
              "    recording_count INTEGER NOT NULL DEFAULT 0,\n"
              "    call_id TEXT NOT NULL DEFAULT '',\n"
              "    seance_id TEXT NOT NULL DEFAULT ''\n"
              ");\n"
              "CREATE INDEX calls_by_time ON calls(started_at DESC);\n"
              "CREATE INDEX calls_by_number ON calls(number_key);\n"
              "CREATE INDEX calls_by_call ON calls(call_id);\n"
              "CREATE INDEX calls_by_seance ON calls(seance_id);\n");

    // At the version it keeps, the store never runs the text again: an index taken away stays away.
    ASSERT_EQ(shell(file, "DROP INDEX calls_by_seance;"), "");
    {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(file), StoreStatus::ok) << store.lastError();
        // Declaring on the reopened store still answers ok, yet the dropped index is not
        // recreated.
        ASSERT_EQ(declare(store), StoreStatus::ok) << store.lastError();
    }
    EXPECT_EQ(shell(file, "SELECT count(*) FROM pragma_index_list('calls') WHERE name = 'calls_by_seance';"),
              "0\n");
}

TEST(TelephoneCollection, TheTextRunTwiceByTheShellChangesNothing) {
    TempDir dir;
    const auto file = dir.file("plain.db");
    const std::string ddl(plugins::kelvane::collectionsDdl());

    ASSERT_EQ(shell(file, ddl), "");
    const std::string schema = shell(file, ".schema");
    // Running the same text over the tables it already made must leave the schema unchanged.
    ASSERT_EQ(shell(file, ddl), "");
    EXPECT_EQ(shell(file, ".schema"), schema);

    // One table and four indexes, in that order, each statement ended by ";".
    EXPECT_EQ(shell(file, "SELECT type, name FROM sqlite_master ORDER BY rowid;"),
              "table|calls\n"
              "index|sqlite_autoindex_calls_1\n"
              "index|calls_by_time\n"
              "index|calls_by_number\n"
              "index|calls_by_call\n"
              "index|calls_by_seance\n");
    // Counts every occurrence by searching again one character past the last hit.
    const auto count = [&ddl](const std::string& what) {
        std::size_t found = 0;
        for (auto at = ddl.find(what); at != std::string::npos; at = ddl.find(what, at + 1)) ++found;
        return found;
    };
    // Five of each, matching the one table and four indexes listed above.
    EXPECT_EQ(count(";"), 5u);
    EXPECT_EQ(count("IF NOT EXISTS"), 5u);
    // find_last_not_of skips trailing spaces and newlines, so the text must end with ";" even when
    // whitespace follows.
    EXPECT_EQ(ddl.substr(ddl.find_last_not_of(" \n"), 1), ";");
}
