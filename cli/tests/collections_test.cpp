#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "kelvane/cli/collections.h"
#include "kelvane/storage/engine/collections.h"

namespace kelvane::cli {
namespace {

namespace fs = std::filesystem;

// What the sqlite3 shell prints for the commands.
std::string shell(const fs::path& database, const std::string& commands) {
    const fs::path script = database.parent_path() / "commands.sql";
    std::ofstream(script) << commands << "\n";
    const std::string command = "sqlite3 -batch '" + database.string() + "' < '" + script.string() + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got = 0;
        while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, got);
        pclose(pipe);
    }
    fs::remove(script);
    return output;
}

class StoreCollections : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("kelvane-cli-collections-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

constexpr const char* kVersions = "SELECT owner || ' ' || version FROM schema_versions ORDER BY owner;";
constexpr const char* kSchema = "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name;";

TEST_F(StoreCollections, SixOwnersAtTheirVersionsAsThePluginsDeclareThem) {
    const fs::path mine = folder / "cli.db";
    {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(mine), core::StoreStatus::ok);
        declareAllCollections(store);
    }
    EXPECT_EQ(shell(mine, kVersions),
              "directory 1\nkelvane 1\nmediastorage 1\nprocessing 2\ntaxonomy 1\ntranscription 1\n");

    // The same six, declared from the owners' own texts.
    const fs::path theirs = folder / "plugins.db";
    {
        storage::SqliteStore store;
        ASSERT_EQ(store.open(theirs), core::StoreStatus::ok);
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

TEST_F(StoreCollections, ASecondDeclarationChangesNothing) {
    const fs::path database = folder / "cli.db";
    storage::SqliteStore store;
    ASSERT_EQ(store.open(database), core::StoreStatus::ok);
    declareAllCollections(store);
    store.close();
    const std::string dump = shell(database, ".dump");
    const std::string counter = shell(database, "PRAGMA schema_version;");

    ASSERT_EQ(store.open(database), core::StoreStatus::ok);
    declareAllCollections(store);
    store.close();
    EXPECT_EQ(shell(database, ".dump"), dump);
    EXPECT_EQ(shell(database, "PRAGMA schema_version;"), counter);
}

// A store that cannot take the declarations is left for its first read to report.
TEST_F(StoreCollections, AClosedStoreIsNotAnError) {
    storage::SqliteStore store;
    declareAllCollections(store);
    EXPECT_FALSE(store.isOpen());
}

}  // namespace
}  // namespace kelvane::cli
