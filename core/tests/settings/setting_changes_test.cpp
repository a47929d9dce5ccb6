/*
 * Checks settingChanges, which compares the current and the wanted configuration, given the calls
 * that are up, and returns one scheduled change per affected area. Typed setting areas come in a
 * fixed order, then owned groups by name, then accounts by id, and untracked fields yield nothing.
 * A change waits for the next call, or for calls to end, when a live call would be disturbed;
 * otherwise it applies now.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/core/settings/setting_changes.h"

using namespace kelvane::core;

namespace {

AccountConfig settingChangesAccount(std::string id) {
    AccountConfig config;
    config.id = std::move(id);
    config.username = "100";
    config.domain = "pbx.example";
    return config;
}

CallInfo settingChangesCall(std::string id, std::string accountId, CallState state) {
    CallInfo info;
    info.id = std::move(id);
    info.accountId = std::move(accountId);
    info.state = state;
    return info;
}

// Two accounts, two enabled codecs and two owned groups, so that reorders, removals and
// owned-group edits each have something to act on.
StoredConfiguration twoAccounts() {
    StoredConfiguration config;
    config.accounts = {settingChangesAccount("account-1"), settingChangesAccount("account-2")};
    config.settings.calls.codecs = {{"opus/48000/2", true}, {"PCMU/8000/1", true}};
    config.owned["alpha"] = {"application", "{}"};
    config.owned["zeta"] = {"application", R"({"a":1})"};
    return config;
}

// An immediate change for an area, optionally naming an account or a group, with no calls to wait
// for.
SettingChange now(SettingArea area, std::string settingChangesAccount = {}) {
    return {area, ApplySchedule::now, std::move(settingChangesAccount), {}};
}

using Changes = std::vector<SettingChange>;

}  // namespace

// The history days, the id counter and the schema version differ, yet no change results, so these
// fields are not tracked.
TEST(SettingChanges, EqualConfigurationsAndUntrackedFieldsGiveNothing) {
    const StoredConfiguration base = twoAccounts();
    EXPECT_TRUE(settingChanges(base, base, {}).empty());

    StoredConfiguration other = base;
    other.settings.calls.historyDays = 90;
    other.nextAccountNumber = 40;
    other.schemaVersion = 1;
    EXPECT_TRUE(settingChanges(base, other, {}).empty());
}

// One edit per area, made in a scattered order, comes back in the area order fixed by
// settingChanges. A changed account field such as consent is reported as a change to that account
// by its id.
TEST(SettingChanges, EachAreaIsFoundAndTheyComeInTheirFixedOrder) {
    const StoredConfiguration base = twoAccounts();
    StoredConfiguration wanted = base;
    wanted.settings.audio.microphone = {"pulse", "USB headset"};
    wanted.settings.audio.speakers.driver = "alsa";
    wanted.settings.audio.ringer.name = "Speakers";
    wanted.settings.audio.ringtone.file = "/home/me/ring.wav";
    wanted.settings.audio.volumes.ring = 70;
    wanted.settings.calls.codecs[1].enabled = false;
    wanted.settings.calls.redialGiveUpMinutes = 5;
    wanted.settings.calls.callWaiting = CallWaiting::busy;
    wanted.settings.calls.dialAccount = "account-2";
    wanted.owned["mid"] = {"application", "[]"};
    wanted.accounts[0].consent = "tone";

    EXPECT_EQ(settingChanges(base, wanted, {}),
              (Changes{now(SettingArea::microphone), now(SettingArea::speakers), now(SettingArea::ringer),
                       now(SettingArea::ringtone), now(SettingArea::volumes), now(SettingArea::codecs),
                       now(SettingArea::redial), now(SettingArea::callWaiting), now(SettingArea::dialAccount),
                       now(SettingArea::owned, "mid"), now(SettingArea::account, "account-1")}));
}

// The edits are made in reverse, yet they still come back as microphone, volumes and dial account.
TEST(SettingChanges, MicrophoneVolumeAndDialAccountInThatOrder) {
    const StoredConfiguration base = twoAccounts();
    StoredConfiguration wanted = base;
    wanted.settings.calls.dialAccount = "account-1";
    wanted.settings.audio.volumes.microphone = 10;
    wanted.settings.audio.microphone.name = "Built-in";
    EXPECT_EQ(
        settingChanges(base, wanted, {}),
        (Changes{now(SettingArea::microphone), now(SettingArea::volumes), now(SettingArea::dialAccount)}));
}

// A ringing call puts a codec change off until the next call. Ended and idle calls do not count as
// up, so with only those the change applies now. Dropping a codec is also a codec change.
TEST(SettingChanges, CodecsWaitForTheNextCallWhileACallIsUp) {
    const StoredConfiguration base = twoAccounts();
    StoredConfiguration wanted = base;
    std::swap(wanted.settings.calls.codecs[0], wanted.settings.calls.codecs[1]);

    const std::vector<CallInfo> ringing{settingChangesCall("7", "account-1", CallState::ringingIn)};
    EXPECT_EQ(settingChanges(base, wanted, ringing),
              (Changes{{SettingArea::codecs, ApplySchedule::nextCall, "", {}}}));

    const std::vector<CallInfo> over{settingChangesCall("7", "account-1", CallState::ended),
                                     settingChangesCall("8", "account-1", CallState::idle)};
    EXPECT_EQ(settingChanges(base, wanted, over), (Changes{now(SettingArea::codecs)}));

    wanted.settings.calls.codecs.pop_back();
    EXPECT_EQ(settingChanges(base, wanted, {}), (Changes{now(SettingArea::codecs)}));
}

// Removing an account that has live calls waits for them to end and lists the ids of its active
// and dialing calls in the order given. Its ended call and calls on other accounts are left out,
// and with no live call on it the removal applies now.
TEST(SettingChanges, RemovingAnAccountWaitsForItsCallsToEnd) {
    const StoredConfiguration base = twoAccounts();
    StoredConfiguration wanted = base;
    wanted.accounts.erase(wanted.accounts.begin());

    const std::vector<CallInfo> onIt{
        settingChangesCall("12", "account-1", CallState::active), settingChangesCall("3", "account-1", CallState::dialing),
        settingChangesCall("5", "account-1", CallState::ended), settingChangesCall("9", "account-2", CallState::active)};
    EXPECT_EQ(settingChanges(base, wanted, onIt),
              (Changes{{SettingArea::account, ApplySchedule::whenCallsEnd, "account-1", {"12", "3"}}}));

    const std::vector<CallInfo> elsewhere{settingChangesCall("9", "account-2", CallState::active)};
    EXPECT_EQ(settingChanges(base, wanted, elsewhere), (Changes{now(SettingArea::account, "account-1")}));
}

// Only a permutation of the same ids is an order change. An account added at the end or in front
// is reported only as that account, since the others keep their relative order.
TEST(SettingChanges, ReorderingIsNotAnAccountChangeAndAddingIsNotAReordering) {
    const StoredConfiguration base = twoAccounts();
    StoredConfiguration swapped = base;
    std::swap(swapped.accounts[0], swapped.accounts[1]);
    EXPECT_EQ(settingChanges(base, swapped, {}), (Changes{now(SettingArea::accountOrder)}));

    StoredConfiguration added = base;
    added.accounts.push_back(settingChangesAccount("account-3"));
    EXPECT_EQ(settingChanges(base, added, {}), (Changes{now(SettingArea::account, "account-3")}));

    // Added in front: the order of the others moved, but not among the same accounts.
    StoredConfiguration inFront = base;
    inFront.accounts.insert(inFront.accounts.begin(), settingChangesAccount("account-0"));
    EXPECT_EQ(settingChanges(base, inFront, {}), (Changes{now(SettingArea::account, "account-0")}));
}

TEST(SettingChanges, OwnedGroupsByNameThenAccountsById) {
    const StoredConfiguration base = twoAccounts();
    StoredConfiguration wanted = base;
    wanted.owned["zeta"].text = R"({"a":2})";
    wanted.owned.erase("alpha");
    wanted.owned["beta"] = {"integration", "{}"};
    wanted.accounts.erase(wanted.accounts.begin() + 1);
    wanted.accounts.push_back(settingChangesAccount("account-10"));
    wanted.accounts[0].uuid = "0b5c4e46-56a1-4f0c-9d5e-9d4f3f51a2c1";

    // Groups come sorted by name whether they were removed, added or edited. Accounts are sorted
    // by id as text, so account-10 sits between account-1 and account-2. The new uuid makes
    // account-1 an account change.
    EXPECT_EQ(settingChanges(base, wanted, {}),
              (Changes{now(SettingArea::owned, "alpha"), now(SettingArea::owned, "beta"),
                       now(SettingArea::owned, "zeta"), now(SettingArea::account, "account-1"),
                       now(SettingArea::account, "account-10"), now(SettingArea::account, "account-2")}));

    // Changing only a group's owner also counts as a change to that group.
    StoredConfiguration moved = base;
    moved.owned["alpha"].owner = "telephone";
    EXPECT_EQ(settingChanges(base, moved, {}), (Changes{now(SettingArea::owned, "alpha")}));
}
