/*
 * Checks the helpers that edit and query the account list of a stored configuration, and the rules
 * that resolve recording consent, recording policy and volume gain. Accounts are matched by exact,
 * case-sensitive id, and the id counter skips numbers that are already taken.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/core/settings/setting_rules.h"

using namespace kelvane::core;

namespace {

// Builds an account that is enabled by default and has a fixed user and domain, so tests differ
// only by id and enabled.
AccountConfig account(std::string id, bool enabled = true) {
    AccountConfig config;
    config.id = std::move(id);
    config.username = "100";
    config.domain = "pbx.example";
    config.enabled = enabled;
    return config;
}

std::vector<std::string> idsOf(const std::vector<AccountConfig>& accounts) {
    std::vector<std::string> ids;
    for (const auto& a : accounts) ids.push_back(a.id);
    return ids;
}

}  // namespace

// Duplicate ids are allowed in the list. find and upsert act on the first match only, while remove
// deletes every match and reports whether any was found.
TEST(ConfigurationEdits, FindUpsertAndRemove) {
    StoredConfiguration config;
    config.accounts = {account("a"), account("b"), account("a")};
    config.accounts[0].uuid = "kept";
    config.accounts[2].displayName = "second a";

    ASSERT_NE(find(config, "a"), nullptr);
    EXPECT_EQ(find(config, "a"), &config.accounts[0]);
    EXPECT_EQ(find(config, "A"), nullptr);
    EXPECT_EQ(find(config, ""), nullptr);

    AccountConfig changed = account("a");
    changed.displayName = "Desk";
    changed.port = 5070;
    // upsert replaces the fields of the first match, but an empty incoming uuid keeps the stored
    // one. A non-empty uuid replaces it, and an unknown id is appended at the end.
    upsert(config, changed);
    EXPECT_EQ(config.accounts[0].displayName, "Desk");
    EXPECT_EQ(config.accounts[0].port, 5070);
    EXPECT_EQ(config.accounts[0].uuid, "kept");
    EXPECT_EQ(config.accounts[2].displayName, "second a");

    changed.uuid = "new";
    upsert(config, changed);
    EXPECT_EQ(config.accounts[0].uuid, "new");

    upsert(config, account("c"));
    EXPECT_EQ(idsOf(config.accounts), (std::vector<std::string>{"a", "b", "a", "c"}));

    EXPECT_TRUE(remove(config, "a"));
    EXPECT_EQ(idsOf(config.accounts), (std::vector<std::string>{"b", "c"}));
    EXPECT_FALSE(remove(config, "a"));
}

// Minting starts at the counter and skips taken ids: account-3 and account-4 exist, so the result
// is account-5 and the counter moves to 6, one past the id given. A fresh configuration starts at
// account-1.
TEST(ConfigurationEdits, MintAccountIdSkipsTakenNumbers) {
    StoredConfiguration config;
    config.nextAccountNumber = 3;
    config.accounts = {account("account-3"), account("account-4")};
    EXPECT_EQ(mintAccountId(config), "account-5");
    EXPECT_EQ(config.nextAccountNumber, 6);
    EXPECT_EQ(mintAccountId(config), "account-6");
    EXPECT_EQ(config.nextAccountNumber, 7);

    StoredConfiguration fresh;
    EXPECT_EQ(mintAccountId(fresh), "account-1");
    EXPECT_EQ(fresh.nextAccountNumber, 2);
}

// A counter at INT_MAX names a taken id and has no next value, so minting restarts at 1. account-1
// is taken too, which gives account-2 and a counter of 3. A negative counter restarts the same
// way.
TEST(ConfigurationEdits, MintAccountIdSurvivesTheEndOfTheCounter) {
    StoredConfiguration config;
    config.nextAccountNumber = INT_MAX;
    config.accounts = {account("account-" + std::to_string(INT_MAX)), account("account-1")};
    EXPECT_EQ(mintAccountId(config), "account-2");
    EXPECT_EQ(config.nextAccountNumber, 3);

    config.nextAccountNumber = -4;
    EXPECT_EQ(mintAccountId(config), "account-2");
    EXPECT_EQ(config.nextAccountNumber, 3);
}

// dialingAccount keeps the chosen account only while it exists and is enabled. Otherwise it falls
// back to the first enabled account, and it returns an empty id when no account is enabled.
TEST(ConfigurationEdits, EnabledAndDialingAccounts) {
    StoredConfiguration config;
    config.accounts = {account("a", false), account("b"), account("c")};
    EXPECT_EQ(idsOf(enabledAccounts(config)), (std::vector<std::string>{"b", "c"}));

    config.settings.calls.dialAccount = "c";
    EXPECT_EQ(dialingAccount(config), "c");
    config.settings.calls.dialAccount = "a";  // disabled
    EXPECT_EQ(dialingAccount(config), "b");
    config.settings.calls.dialAccount = "gone";
    EXPECT_EQ(dialingAccount(config), "b");
    config.settings.calls.dialAccount.clear();
    EXPECT_EQ(dialingAccount(config), "b");

    for (auto& a : config.accounts) a.enabled = false;
    config.settings.calls.dialAccount = "c";
    EXPECT_EQ(dialingAccount(config), "");
    EXPECT_TRUE(enabledAccounts(config).empty());
}

// The account's own consent text wins only when it exactly matches a posture name in lower case.
// Empty, differently cased or unknown text falls back to the recording default, here tone.
TEST(SettingRules, ConsentForPrefersTheAccountsOwnPosture) {
    RecordingSettings recording;
    recording.consent = ConsentPosture::tone;
    struct Case {
        std::string own;
        ConsentPosture posture;
    };
    const Case cases[] = {
        {"confirm", ConsentPosture::confirm},   {"silent", ConsentPosture::silent},
        {"announce", ConsentPosture::announce}, {"", ConsentPosture::tone},
        {"Confirm", ConsentPosture::tone},      {"beep", ConsentPosture::tone},
    };
    for (const Case& c : cases) {
        AccountConfig line = account("a");
        line.consent = c.own;
        EXPECT_EQ(consentFor(recording, line), c.posture) << c.own;
    }
}

// Policies other than theseAccounts apply to every account alike. theseAccounts becomes always for
// listed ids, compared case-sensitively, and never for any other id, including an empty one.
TEST(SettingRules, RecordingPolicyForResolvesTheseAccounts) {
    RecordingSettings recording;
    recording.accounts = {"a", "b"};
    for (auto policy : {RecordingPolicy::never, RecordingPolicy::ask, RecordingPolicy::always}) {
        recording.policy = policy;
        EXPECT_EQ(recordingPolicyFor(recording, "a"), policy);
        EXPECT_EQ(recordingPolicyFor(recording, "z"), policy);
    }
    recording.policy = RecordingPolicy::theseAccounts;
    EXPECT_EQ(recordingPolicyFor(recording, "b"), RecordingPolicy::always);
    EXPECT_EQ(recordingPolicyFor(recording, "B"), RecordingPolicy::never);
    EXPECT_EQ(recordingPolicyFor(recording, ""), RecordingPolicy::never);
}

// The gain is the percentage divided by 100 and clamped to 0..1: 37 gives 0.37 and 150 gives 1.
// INT_MIN must also clamp to 0.
TEST(SettingRules, VolumeGainIsClampedLinear) {
    EXPECT_FLOAT_EQ(volumeGain(150), 1.0f);
    EXPECT_FLOAT_EQ(volumeGain(-5), 0.0f);
    EXPECT_FLOAT_EQ(volumeGain(37), 0.37f);
    EXPECT_FLOAT_EQ(volumeGain(100), 1.0f);
    EXPECT_FLOAT_EQ(volumeGain(INT_MIN), 0.0f);
}
