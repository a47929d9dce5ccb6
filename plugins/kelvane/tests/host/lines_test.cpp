/*
 * Tests EngineHost's line features without starting it; the test thread runs queued loop work
 * itself with loop.runPending. The tests cover busy lamps for phone buttons, passwords kept in the
 * sealed credentials file and out of the log, the list of known accounts, media reports, and live
 * listening on a call's recording feed.
 */
#include "host/host_fixture.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/paths.h"

namespace kelvane::plugins::kelvane::testing {
namespace {

using secrets::SecretStatus;

// The host is not started: the test thread runs the loop's work in its place.
class EngineHostLines : public HostFixture {};

// A watched button titled "Key " plus its id that calls number on account.
core::PhoneButton button(const std::string& id, const std::string& number, const std::string& account) {
    core::PhoneButton made;
    made.id = id;
    made.title = "Key " + id;
    made.number = number;
    made.account = account;
    made.watched = true;
    return made;
}

TEST_F(EngineHostLines, LampsFollowTheSwitchAndAnUnknownLineGetsNoAddress) {
    writeSettings([] {
        core::StoredConfiguration settings;
        settings.accounts = {aliceAt(5070)};
        return settings;
    }());
    auto host = makeHost();
    std::vector<std::string> lamps;
    host->setLampListener([&](const std::string& key, core::LampState) { lamps.push_back(key); });
    // line-9 is marked registered though no account has that id, which is what produces the
    // missing-line warning.
    host->lampController->setAccountRegistered("line-1", true);
    host->lampController->setAccountRegistered("line-9", true);

    host->setButtons({button("k1", "201", "line-1"), button("k2", "202", "line-9")}, "line-1");
    EXPECT_EQ(host->lampController->find("k1"), nullptr) << "lamps are off until armed";
    EXPECT_TRUE(lamps.empty());

    host->armLamps(true);
    // armLamps only queues its work; running it here makes lamps for both buttons, and each is
    // reported once.
    host->loop.runPending();
    ASSERT_NE(host->lampController->find("k1"), nullptr);
    EXPECT_EQ(host->lampController->find("k1")->title, "Key k1");
    EXPECT_EQ(lamps, (std::vector<std::string>{"k1", "k2"}));
    const std::string text = log();
    // Only the button on the unknown line is logged, with its line; 201 on line-1 completes.
    const auto at = text.find("cannot complete 202: no such line is known");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("line=line-9", at), std::string::npos);
    EXPECT_EQ(text.find("cannot complete 201"), std::string::npos);

    host->armLamps(false);
    host->loop.runPending();
    EXPECT_EQ(host->lampController->find("k1"), nullptr);
    // The buttons are kept for the next arming.
    host->armLamps(true);
    host->loop.runPending();
    EXPECT_NE(host->lampController->find("k2"), nullptr);
}

TEST_F(EngineHostLines, PasswordsInTheSealedFileAndNeverInTheLog) {
    core::AccountConfig enabled = aliceAt(5070);
    core::AccountConfig disabled = aliceAt(5070);
    // A second account listed before the enabled one, so it is the first in the list but not the
    // first enabled.
    disabled.id = "line-0";
    disabled.username = "zed";
    disabled.enabled = false;
    writeSettings([&] {
        core::StoredConfiguration settings;
        settings.accounts = {disabled, enabled};
        return settings;
    }());
    // Trace level, so the final check covers the most verbose logging the host does.
    core::Logger::instance().setLevel(core::LogLevel::trace);
    auto host = makeHost(core::LogLevel::trace);
    // The fixture leaves no session bus, so the host picks the sealed file.
    ASSERT_EQ(host->credentialStore.kind, secrets::ChosenStore::sealedFile);

    core::AccountConfig nameless;
    nameless.id = "line-x";
    // An account with only an id gets no password stored and has none to forget.
    EXPECT_EQ(host->rememberPassword(nameless, "unused-secret-1"), SecretStatus::failed);
    EXPECT_EQ(host->forgetPassword(nameless), SecretStatus::notFound);

    // The first enabled account decides, and it has nothing stored yet.
    EXPECT_EQ(host->rememberPassword(disabled, "zeds-secret-2"), SecretStatus::ok);
    EXPECT_EQ(host->storedPasswordStatus(), SecretStatus::notFound);
    EXPECT_EQ(host->rememberPassword(enabled, "alices-secret-3"), SecretStatus::ok);
    EXPECT_EQ(host->storedPasswordStatus(), SecretStatus::ok);

    // Moving a password that was never stored creates nothing under the new name.
    EXPECT_EQ(host->refilePassword({"nobody@nowhere", "alice@elsewhere"}), SecretStatus::notFound);
    std::string out;
    EXPECT_EQ(host->credentialStore.store->fetch("alice@elsewhere", out), SecretStatus::notFound);
    // Moving the enabled account's password away leaves the first enabled account without one, so
    // storedPasswordStatus returns to notFound.
    EXPECT_EQ(host->refilePassword({core::credentialName(enabled), "alice@elsewhere"}), SecretStatus::ok);
    EXPECT_EQ(host->credentialStore.store->fetch("alice@elsewhere", out), SecretStatus::ok);
    EXPECT_EQ(out, "alices-secret-3");
    EXPECT_EQ(host->storedPasswordStatus(), SecretStatus::notFound);

    EXPECT_EQ(host->forgetPassword(disabled), SecretStatus::ok);
    // A second forget finds nothing left.
    EXPECT_EQ(host->forgetPassword(disabled), SecretStatus::notFound);

    // The sealed file beside its key in the configuration folder holds them, not the log.
    EXPECT_TRUE(std::filesystem::exists(core::configDirectory() / "credentials.sealed"));
    const std::string text = log();
    for (const char* secret : {"unused-secret-1", "zeds-secret-2", "alices-secret-3"}) {
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
        EXPECT_EQ(readText(core::configDirectory() / "credentials.sealed").find(secret), std::string::npos);
    }
}

TEST_F(EngineHostLines, KnownAccountsAndAnEmptyMediaReport) {
    auto host = makeHost();
    EXPECT_EQ(host->accountById("line-1"), nullptr);
    host->setKnownAccounts({aliceAt(5070)});
    ASSERT_NE(host->accountById("line-1"), nullptr);
    EXPECT_EQ(host->accountById("line-1")->port, 5070);

    int reports = 0;
    host->pollMedia([&](std::vector<core::CallMedia> media) {
        ++reports;
        EXPECT_TRUE(media.empty());
    });
    // An empty callback is ignored, so only one report arrives after runPending.
    host->pollMedia({});
    host->loop.runPending();
    EXPECT_EQ(reports, 1);
}

TEST_F(EngineHostLines, LiveListeningOpensTheCallsFeedUntilItStops) {
    auto host = makeHost();
    // The feed returned for call-3 must be the one the backend keeps for call-3.
    core::RecordingFeed* feed = host->listenTo("call-3", {"call-3", "call-4"});
    ASSERT_NE(feed, nullptr);
    EXPECT_TRUE(feed->listening());
    EXPECT_NE(feed->nearListening(), nullptr);
    EXPECT_EQ(host->backend->recordingRings("call-3"), feed);
    host->stopListening("call-3");
}

}  // namespace
}  // namespace kelvane::plugins::kelvane::testing
