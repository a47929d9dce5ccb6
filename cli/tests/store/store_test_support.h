#pragma once

// A temporary profile (KELVANE_PROFILE) with the real database file and settings document, and a way to
// run one subcommand in it with its two output streams read apart.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "kelvane/cli/collections.h"
#include "kelvane/cli/store/store_command.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::cli::testing {

struct CommandResult {
    int status = -1;
    std::string out;
    std::string err;
};

class TemporaryProfile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        profile = pattern;
        ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("KELVANE_PROFILE");
        std::error_code ignored;
        std::filesystem::remove_all(profile, ignored);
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

    std::filesystem::path profile;
    storage::SqliteStore store;
};

}  // namespace kelvane::cli::testing
