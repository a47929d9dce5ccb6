/*
 * Checks that each SecretStatus value's text parses back to the same value, that values outside
 * the enum print as "unknown", and that credential targets are the fixed prefix followed by the
 * key, even an empty one.
 */
#include <gtest/gtest.h>

#include "kelvane/secrets/credential_store.h"

using namespace kelvane::secrets;

TEST(SecretStatus, TextsRoundTripAndUnknownValuesSayUnknown) {
    const std::pair<SecretStatus, std::string_view> table[] = {
        {SecretStatus::ok, "ok"},
        {SecretStatus::notFound, "not-found"},
        {SecretStatus::serviceUnavailable, "service-unavailable"},
        {SecretStatus::denied, "denied"},
        {SecretStatus::failed, "failed"},
    };
    for (auto [status, text] : table) {
        EXPECT_EQ(toString(status), text);
        EXPECT_EQ(parseSecretStatus(text), status);
    }
    EXPECT_EQ(toString(static_cast<SecretStatus>(7)), "unknown");
    EXPECT_EQ(toString(static_cast<SecretStatus>(-1)), "unknown");
    // Parsing fails for "unknown", which is only printed for stray values, and for "OK", because
    // matching is case-sensitive.
    EXPECT_FALSE(parseSecretStatus("unknown"));
    EXPECT_FALSE(parseSecretStatus("OK"));
}

TEST(SecretStatus, TargetNameIsThePrefixAndTheKey) {
    EXPECT_EQ(credentialTargetFor("alice"), "Kelvane: alice");
    EXPECT_EQ(credentialTargetFor(""), "Kelvane: ");
}
