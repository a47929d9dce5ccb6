/*
 * Tests the plain settings model without loading or saving anything. It checks the defaults of
 * StoredConfiguration and AccountConfig, and that equality notices a change in any part, including
 * order. It also checks lookup of owned groups by name, the bundled ringtone list and the defaults
 * of RetentionPolicy.
 */
#include <gtest/gtest.h>

#include "kelvane/core/audio/ringtones.h"
#include "kelvane/core/recording/retention.h"
#include "kelvane/core/settings/config_model.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

TEST(ConfigModel, DefaultConfigurationHoldsTheDocumentedDefaults) {
    const StoredConfiguration config;
    // A fresh configuration has no accounts and will number the first one 1; the ringtone is the
    // bundled "classic", the same name defaultRingtone returns.
    EXPECT_EQ(config.schemaVersion, 2);
    EXPECT_TRUE(config.accounts.empty());
    EXPECT_EQ(config.nextAccountNumber, 1);
    EXPECT_TRUE(config.owned.empty());

    const AudioSettings& audio = config.settings.audio;
    EXPECT_EQ(audio.microphone, AudioDevice{});
    EXPECT_TRUE(audio.speakers.systemDefault());
    EXPECT_TRUE(audio.ringer.driver.empty());
    EXPECT_EQ(audio.ringtone.bundled, "classic");
    EXPECT_TRUE(audio.ringtone.file.empty());
    // Volumes are compared as a whole, in the order the Volumes aggregate declares them.
    EXPECT_EQ(audio.volumes, (Volumes{80, 80, 50, 50}));

    const CallSettings& calls = config.settings.calls;
    EXPECT_TRUE(calls.codecs.empty());
    EXPECT_EQ(calls.callWaiting, CallWaiting::allowed);
    EXPECT_TRUE(calls.dialAccount.empty());
    EXPECT_EQ(calls.redialIntervalSeconds, 15);
    EXPECT_EQ(calls.redialGiveUpMinutes, 30);
    EXPECT_EQ(calls.historyDays, 0);
}

TEST(ConfigModel, DefaultAccountHoldsTheDocumentedDefaults) {
    const AccountConfig account;
    EXPECT_EQ(account.port, 5060);
    EXPECT_EQ(account.transport, SipTransport::udp);
    EXPECT_EQ(account.expirySeconds, 300s);
    EXPECT_TRUE(account.verifyCertificate);
    EXPECT_EQ(account.mediaEncryption, MediaEncryption::offered);
    EXPECT_TRUE(account.enabled);
    EXPECT_EQ(account.dtmfTransport, DtmfTransport::rfc2833);
    EXPECT_FALSE(account.autoAnswer);
    EXPECT_EQ(account.autoAnswerAfterSeconds, 0s);
    // Each listed text field of a new account starts empty, so code creating an account must fill
    // id, uuid and the others itself.
    for (const std::string* text :
         {&account.id, &account.uuid, &account.displayName, &account.username, &account.authUser,
          &account.domain, &account.registrar, &account.outboundProxy, &account.consent})
        EXPECT_TRUE(text->empty());
}

TEST(ConfigModel, EqualityComparesEveryField) {
    StoredConfiguration base;
    AccountConfig account;
    account.id = "a1";
    account.username = "100";
    account.domain = "pbx";
    base.accounts.push_back(account);
    base.owned["appearance"] = {"application", R"({"theme":"dark"})"};
    base.settings.calls.codecs = {{"opus/48000/2", true}, {"PCMU/8000/1", false}};

    StoredConfiguration copy = base;
    EXPECT_EQ(copy, base);

    // differs copies the base, applies one small change and reports whether equality broke; a
    // field left out of the comparison would make its case fail.
    auto differs = [&](auto change) {
        StoredConfiguration other = base;
        change(other);
        return !(other == base);
    };
    EXPECT_TRUE(differs([](auto& c) { c.owned["appearance"].owner = "integration"; }));
    // Group text is compared as written, so the same JSON with an added space counts as a change.
    EXPECT_TRUE(differs([](auto& c) { c.owned["appearance"].text = R"({"theme": "dark"})"; }));
    // Adding an empty group is still a change.
    EXPECT_TRUE(differs([](auto& c) { c.owned["api"] = {}; }));
    EXPECT_TRUE(differs([](auto& c) { c.accounts[0].consent = "tone"; }));
    EXPECT_TRUE(differs([](auto& c) { c.accounts[0].autoAnswerAfterSeconds = 3s; }));
    EXPECT_TRUE(differs([](auto& c) { c.accounts.push_back(c.accounts[0]); }));
    EXPECT_TRUE(differs([](auto& c) { c.settings.calls.codecs[1].enabled = true; }));
    // Swapping two codecs is a change, so codec order is part of equality.
    EXPECT_TRUE(differs([](auto& c) { std::swap(c.settings.calls.codecs[0], c.settings.calls.codecs[1]); }));
    EXPECT_TRUE(differs([](auto& c) { c.settings.audio.ringtone = {"", "/home/me/ring.wav"}; }));
    EXPECT_TRUE(differs([](auto& c) { c.settings.audio.volumes.notifications = 51; }));
    EXPECT_TRUE(differs([](auto& c) { c.settings.audio.ringer.driver = "alsa"; }));
    EXPECT_TRUE(differs([](auto& c) { c.nextAccountNumber = 2; }));
    EXPECT_TRUE(differs([](auto& c) { c.schemaVersion = 1; }));
}

TEST(ConfigModel, GroupsAreFoundByName) {
    StoredConfiguration config;
    config.owned["api"] = {"integration", R"({"enabled":true})"};
    // groupText returns the stored text of the group under that key, and nullopt for an absent
    // name.
    EXPECT_EQ(config.groupText("api"), R"({"enabled":true})");
    EXPECT_EQ(config.groupText("appearance"), std::nullopt);
}

TEST(ConfigModel, ShippedRingtonesAndTheDefault) {
    ASSERT_EQ(bundledRingtones().size(), 5u);
    EXPECT_EQ(defaultRingtone(), "classic");
    EXPECT_EQ(bundledRingtoneFile("insistent"), "ring-insistent.wav");
    // Ringtone names are case-sensitive: "Classic" has no file and gives empty text.
    EXPECT_EQ(bundledRingtoneFile("Classic"), "");
}

TEST(ConfigModel, RetentionPolicyDefaultsAndEquality) {
    const RetentionPolicy policy;
    // The default policy equals {0, 0, 0, 500}, and changing only the third value breaks equality.
    EXPECT_EQ(policy, (RetentionPolicy{0, 0, 0, 500}));
    EXPECT_NE(policy, (RetentionPolicy{0, 0, 1, 500}));
}
