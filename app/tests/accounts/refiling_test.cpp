/*
 * Checks refilingFor, which gives a move of a stored password from the old credential name to the
 * account's new user@domain only when a name was stored before, a new one can be formed and the
 * two differ.
 */
#include <gtest/gtest.h>

#include "kelvane/app/accounts/refiling.h"

namespace kelvane::ui {
namespace {

core::AccountConfig refilingAccount(std::string user, std::string domain) {
    core::AccountConfig config;
    config.username = std::move(user);
    config.domain = std::move(domain);
    return config;
}

TEST(RefilingTest, MovesOnlyBetweenTwoKnownDifferentNames) {
    auto moved = refilingFor("anna@pbx.example", refilingAccount("anna", "voip.example"));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->from, "anna@pbx.example");
    EXPECT_EQ(moved->to, "anna@voip.example");

    EXPECT_FALSE(refilingFor("anna@pbx.example", refilingAccount("anna", "pbx.example")));  // unchanged
    EXPECT_FALSE(refilingFor("", refilingAccount("anna", "pbx.example")));                   // nothing stored before
    EXPECT_FALSE(refilingFor("anna@pbx.example", refilingAccount("", "pbx.example")));       // no new name
}

}  // namespace
}  // namespace kelvane::ui
