#pragma once

// A temporary profile (KELVANE_PROFILE) with the real database file and settings document, and a way to
// run one subcommand in it with its two output streams read apart.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/cli/collections.h"
#include "kelvane/cli/store/store_command.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {

struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

class TemporaryProfile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
    }
    void TearDown() override {
        store.close();
        ::unsetenv("KELVANE_PROFILE");
    }

    // The profile's database, opened with every collection, for seeding and reading back.
    storage::SqliteStore& database() {
        if (!store.isOpen()) {
            EXPECT_EQ(store.open(storage::defaultDatabaseFile()), core::StoreStatus::ok);
            declareAllCollections(store);
        }
        return store;
    }

    CommandResult run(const std::vector<std::string>& arguments) {
        std::ostringstream out, err;
        CommandResult result;
        result.status = runStoreCommand(arguments, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

    storage::testing::TempDir folder;
    const std::filesystem::path profile = folder.path();
    storage::SqliteStore store;
};

}  // namespace kelvane::cli::testing
