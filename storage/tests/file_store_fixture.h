#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kelvane/storage/engine/sqlite_store.h"
#include "store_test_support.h"

namespace kelvane::storage::testing {

// A store on a fresh file with every plugin's tables, read back through the sqlite3 shell.
class FileStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(store.open(file), core::StoreStatus::ok) << store.lastError();
        ASSERT_EQ(declareEveryCollection(store), core::StoreStatus::ok) << store.lastError();
    }

    std::string sql(const std::string& commands) { return shell(file, commands); }
    // Changes the file behind the store's back, as another program would.
    void run(const std::string& commands) { ASSERT_EQ(runSql(file, commands), SQLITE_OK) << commands; }

    TempDir dir;
    std::filesystem::path file = dir.file("kelvane.db");
    SqliteStore store;
};

}  // namespace kelvane::storage::testing
