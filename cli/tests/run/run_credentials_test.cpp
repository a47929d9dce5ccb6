#include "kelvane/cli/run/run_credentials.h"

#include <gtest/gtest.h>

#include "kelvane/core/lines/in_memory_credentials.h"

namespace kelvane::cli {
namespace {

TEST(RunCredentials, TheGivenPasswordIsForTheRunsAccountOnly) {
    core::InMemoryCredentialProvider store;
    store.set("alice@example.org", "stored");
    store.set("bob@example.org", "bobs");
    core::AccountConfig account;
    account.id = "work";
    account.username = "alice";
    account.domain = "example.org";
    const RunCredentials credentials(store, account, "given");

    EXPECT_EQ(credentials.password("alice@example.org"), "given");
    EXPECT_EQ(credentials.password("work"), "given");
    EXPECT_EQ(credentials.password("bob@example.org"), "bobs");
    EXPECT_EQ(credentials.password("other"), std::nullopt);
    EXPECT_EQ(credentials.password(""), std::nullopt);
}

}  // namespace
}  // namespace kelvane::cli
