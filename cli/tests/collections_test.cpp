/*
 * Checks three things about declareAllCollections. A new file gets the same schema and the same
 * owner versions as a second file where each plugin collection is declared from its own owner,
 * version and DDL. A second declaration leaves the dump and SQLite's schema counter unchanged. A
 * store that was never opened is passed over with no failure. Both files are read back through the
 * shell helper with the queries below.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kelvane/cli/collections.h"
#include "kelvane/storage/engine/collections.h"
#include "store_test_support.h"

namespace kelvane::cli {
namespace {

using storage::testing::shell;
using storage::testing::TempDir;

// One "owner version" row per owner, sorted by owner, so the whole output compares as one string.
constexpr const char* kVersions = "SELECT owner || ' ' || version FROM schema_versions ORDER BY owner;";
// sqlite_schema lists every table, index, view and trigger with its SQL. Sorting by type and name
// makes two files comparable whatever order the objects were created in.
constexpr const char* kSchema = "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name;";

// Opens the database file, declares as the program does and closes it again.
::testing::AssertionResult declaredByTheProgram(const std::filesystem::path& database) {
    storage::SqliteStore store;
    // A failed open ends the helper with the status in the assertion message instead of declaring
    // into a closed store.
    if (const auto opened = store.open(database); opened != core::StoreStatus::ok)
        return ::testing::AssertionFailure() << "the store did not open: " << core::toString(opened);
    declareAllCollections(store);
    return ::testing::AssertionSuccess();
}

TEST(StoreCollections, SixOwnersAtTheirVersionsAsThePluginsDeclareThem) {
    const TempDir folder;
    const auto mine = folder.file("cli.db");
    ASSERT_TRUE(declaredByTheProgram(mine));
    EXPECT_EQ(shell(mine, kVersions),
              "directory 1\nkelvane 1\nmediastorage 2\nprocessing 2\ntaxonomy 1\ntranscription 1\n");

    // The same six, declared from the owners' own texts.
    const auto theirs = folder.file("plugins.db");
    {
        storage::SqliteStore store;
        // The store is scoped to this block, so it is gone before shell reads the file.
        ASSERT_EQ(store.open(theirs), core::StoreStatus::ok);
        // Declared in the plugins' own order, not the alphabetical order of the versions query.
        // The sorted queries make the order irrelevant to the comparisons.
        for (const auto& c : {storage::telephoneCollection(), storage::directoryCollection(),
                              storage::mediaStorageCollection(), storage::taxonomyCollection(),
                              storage::transcriptionCollection(), storage::processingCollection()})
            ASSERT_EQ(store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl)),
                      core::StoreStatus::ok);
    }
    const std::string schema = shell(mine, kSchema);
    EXPECT_NE(schema.find("CREATE TABLE calls"), std::string::npos);
    EXPECT_NE(schema.find("CREATE TABLE contacts"), std::string::npos);
    EXPECT_NE(schema.find("CREATE TABLE recordings"), std::string::npos);
    EXPECT_EQ(schema, shell(theirs, kSchema));
    EXPECT_EQ(shell(mine, kVersions), shell(theirs, kVersions));
}

TEST(StoreCollections, ASecondDeclarationChangesNothing) {
    const TempDir folder;
    const auto database = folder.file("cli.db");
    ASSERT_TRUE(declaredByTheProgram(database));
    const std::string dump = shell(database, ".dump");
    const std::string counter = shell(database, "PRAGMA schema_version;");

    ASSERT_TRUE(declaredByTheProgram(database));
    EXPECT_EQ(shell(database, ".dump"), dump);
    EXPECT_EQ(shell(database, "PRAGMA schema_version;"), counter);
}

// A store that cannot take the declarations is left for its first read to report.
TEST(StoreCollections, AClosedStoreIsNotAnError) {
    // Never opened. The call must return without failing, and must leave the store closed.
    storage::SqliteStore store;
    declareAllCollections(store);
    EXPECT_FALSE(store.isOpen());
}

}  // namespace
}  // namespace kelvane::cli
