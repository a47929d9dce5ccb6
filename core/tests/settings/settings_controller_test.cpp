/*
 * Exercises a settings controller that compares a requested stored configuration with the one in
 * effect. It hands the changes that may apply now to a sink, saves the request, and holds back
 * changes that must wait for calls to end. The fixture runs the controller on a real event loop in
 * its own thread and reaches it only by posting work there and waiting for it. The recording sink,
 * the save callback and the pending callback all append to one event list, so each test can check
 * the order of applying, saving and pending notices. TearDown destroys the controller on the loop
 * before stopping the loop and joining its thread.
 */
#include "kelvane/core/settings/settings_controller.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/settings/config_store.h"
#include "test_folder.h"

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {

using Events = std::vector<std::string>;

// Writes down what it is told, in order, and on which thread.
class RecordingSink : public ISettingsSink {
public:
    // Holds a reference to the fixture's event list; the fixture declares that list before the
    // sink, so the list is constructed first.
    explicit RecordingSink(Events& events) : events_(events) {}

    void applyAudio(const AudioSettings& audio) override {
        // Microphone and ringer share one event, so a change to both shows as a single entry such
        // as "audio Headset/Speaker".
        note("audio " + audio.microphone.name + "/" + audio.ringer.name);
    }
    void applyRingtone(const RingtoneChoice& ringtone) override { note("ringtone " + ringtone.bundled); }
    void applyVolumes(const Volumes& volumes) override { note("volumes " + std::to_string(volumes.ring)); }
    void applyCalls(const CallSettings& calls) override {
        note("calls " + std::to_string(calls.codecs.size()) + " codecs");
    }
    void applyAccount(const AccountConfig& settingsControllerAccount) override {
        // Id, display name and uuid are separated by spaces; an account with no uuid leaves a
        // trailing space, as in "account account-0 account-0 ".
        note("account " + settingsControllerAccount.id + " " + settingsControllerAccount.displayName + " " + settingsControllerAccount.uuid);
    }
    void forgetAccount(const std::string& accountId) override { note("forget " + accountId); }
    void applyOwned(const std::string& group, const std::string& text) override {
        note("owned " + group + "=" + text);
    }

    // Thread of the latest sink call, compared with the loop thread's id to show that the sink is
    // called there.
    std::thread::id thread;

private:
    // Every sink method funnels through here, so the recorded thread and the event order come from
    // the same calls.
    void note(std::string event) {
        thread = std::this_thread::get_id();
        events_.push_back(std::move(event));
    }
    Events& events_;
};

// An empty name falls back to the id, so settingsControllerAccount("account-1") has the display
// name "account-1"; the uuid stays empty.
AccountConfig settingsControllerAccount(const std::string& id, const std::string& name = "") {
    AccountConfig made;
    made.id = id;
    made.displayName = name.empty() ? id : name;
    made.username = "user";
    made.domain = "example.org";
    return made;
}

CallInfo settingsControllerCall(const std::string& id, const std::string& accountId, CallState state) {
    CallInfo made;
    made.id = id;
    made.accountId = accountId;
    made.state = state;
    return made;
}

// Two accounts, only the first with a uuid, and two owned groups. Each call builds a fresh copy,
// so tests can compare against it as the untouched baseline.
StoredConfiguration startingConfiguration() {
    StoredConfiguration config;
    config.accounts = {settingsControllerAccount("account-1"), settingsControllerAccount("account-2")};
    config.accounts[0].uuid = "uuid-1";
    config.nextAccountNumber = 3;
    config.owned["appearance"] = {"application", R"({"theme":"dark"})"};
    config.owned["zeta"] = {"application", "1"};
    return config;
}

// The controller lives on a real event loop running on its own thread, as on the telephone's engine
// thread; the test hands it work the way the interface does, by posting.
class SettingsControllerOnLoop : public ::testing::Test {
protected:
    // The loop thread must be running before start, since start posts to the loop and waits for
    // the work to finish.
    void SetUp() override {
        loopThread_ = std::thread([this] { loop_.run(); });
        start(startingConfiguration());
    }
    // Resetting on the loop keeps the controller's destruction on the thread it lived on; the stop
    // is posted so that it runs after that reset.
    void TearDown() override {
        onLoop([this] { controller_.reset(); });
        loop_.post([this] { loop_.stop(); });
        loopThread_.join();
    }

    void start(StoredConfiguration config) {
        // Capturing by reference works because onLoop waits for the lambda to finish. The save
        // callback records "save" and keeps a copy of each saved configuration; the pending
        // callback records how many changes pending() reports at the moment of the notice.
        onLoop([&] {
            controller_ = std::make_unique<SettingsController>(
                sink_, std::move(config),
                [this](const StoredConfiguration& saved) {
                    events_.push_back("save");
                    saves_.push_back(saved);
                },
                [this] { events_.push_back("pending " + std::to_string(controller_->pending().size())); });
        });
    }

    // Runs the work on the loop's thread and waits for it, with a generous deadline.
    template <typename Work>
    void onLoop(Work work) {
        // The future is set only after the work has run, so waiting on it makes each helper
        // synchronous with the loop; a 30-second deadline fails the test instead of hanging it.
        std::promise<void> done;
        auto finished = done.get_future();
        loop_.post([&] {
            work();
            done.set_value();
        });
        ASSERT_EQ(finished.wait_for(30s), std::future_status::ready);
    }

    // The calls passed in are the calls the controller treats as up when it decides each change's
    // schedule.
    std::vector<SettingChange> request(StoredConfiguration config, std::vector<CallInfo> calls = {}) {
        std::vector<SettingChange> changes;
        onLoop([&] { changes = controller_->request(std::move(config), calls); });
        return changes;
    }
    void callsChanged(std::vector<CallInfo> calls) {
        onLoop([&] { controller_->callsChanged(calls); });
    }
    StoredConfiguration wanted() {
        StoredConfiguration copy;
        onLoop([&] { copy = controller_->wanted(); });
        return copy;
    }
    StoredConfiguration inEffect() {
        StoredConfiguration copy;
        onLoop([&] { copy = controller_->inEffect(); });
        return copy;
    }
    std::vector<SettingChange> pending() {
        std::vector<SettingChange> copy;
        onLoop([&] { copy = controller_->pending(); });
        return copy;
    }
    // Swapping on the loop leaves the event list empty, so each takeEvents returns only what
    // happened since the previous one.
    Events takeEvents() {
        Events taken;
        onLoop([&] { taken.swap(events_); });
        return taken;
    }

    EventLoop loop_;
    std::thread loopThread_;
    Events events_;
    RecordingSink sink_{events_};
    std::vector<StoredConfiguration> saves_;
    std::unique_ptr<SettingsController> controller_;
};

}  // namespace

// An identical request yields no changes and no events, not even a save.
TEST_F(SettingsControllerOnLoop, NothingNewIsTurnedAwayAndUntrackedFieldsAreOnlySaved) {
    EXPECT_TRUE(request(startingConfiguration()).empty());
    EXPECT_TRUE(takeEvents().empty());

    StoredConfiguration longer = startingConfiguration();
    longer.settings.calls.historyDays = 30;
    // historyDays is saved into the wanted configuration, but no change is reported for it and the
    // in-effect copy keeps 0.
    EXPECT_TRUE(request(longer).empty());
    EXPECT_EQ(takeEvents(), Events{"save"});
    EXPECT_EQ(wanted().settings.calls.historyDays, 30);
    EXPECT_EQ(inEffect().settings.calls.historyDays, 0);
    // The save carries schema version 2 although the request never set one.
    EXPECT_EQ(saves_.back().schemaVersion, 2);
}

// Seven tracked changes: microphone, ringer, ring volume, the two owned groups, the edited
// account-2 and the new account-0. nextAccountNumber is taken into effect without counting as a
// change.
TEST_F(SettingsControllerOnLoop, ChangesThatMayApplyNowReachTheSinkOnTheLoopThreadBeforeTheSave) {
    StoredConfiguration config = startingConfiguration();
    config.settings.audio.microphone.name = "Headset";
    config.settings.audio.ringer.name = "Speaker";
    config.settings.audio.volumes.ring = 70;
    config.owned["zeta"].text = "2";
    config.owned.erase("appearance");
    config.accounts[1].displayName = "Home";
    config.accounts.push_back(settingsControllerAccount("account-0"));
    config.nextAccountNumber = 5;

    const auto changes = request(config);
    ASSERT_EQ(changes.size(), 7u);
    // Changes come back with the microphone first, then the ringer.
    EXPECT_EQ(changes[0].area, SettingArea::microphone);
    EXPECT_EQ(changes[1].area, SettingArea::ringer);
    for (const SettingChange& change : changes) EXPECT_EQ(change.schedule, ApplySchedule::now);
    // Every sink call lands before the save. Owned groups come first in key order, with the
    // removed group arriving as empty text; then audio, volumes, and the accounts in id order,
    // account-0 before account-2.
    EXPECT_EQ(takeEvents(),
              (Events{"owned appearance=", "owned zeta=2", "audio Headset/Speaker", "volumes 70",
                      "account account-0 account-0 ", "account account-2 Home ", "save"}));
    EXPECT_EQ(sink_.thread, loopThread_.get_id());
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(inEffect().nextAccountNumber, 5);
    EXPECT_EQ(saves_.back(), config);

    // The new settingsControllerAccount was appended; the next pass puts the accounts in the wanted order, telling no one.
    EXPECT_EQ(inEffect().accounts.back().id, "account-0");
    callsChanged({});
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_EQ(inEffect().accounts, config.accounts);
}

// An edit with an empty uuid keeps the stored "uuid-1", which shows in the account event.
TEST_F(SettingsControllerOnLoop, AnAccountKeepsItsUuidWhenTheEditCarriesNone) {
    StoredConfiguration config = startingConfiguration();
    config.accounts[0].uuid.clear();
    config.accounts[0].displayName = "Office";
    request(config);
    EXPECT_EQ(takeEvents(), (Events{"account account-1 Office uuid-1", "save"}));
}

// With a call active, a codec change is scheduled for the next call, yet it is handed to the sink
// at once and leaves nothing pending.
TEST_F(SettingsControllerOnLoop, CodecsChangedDuringACallApplyAtOnceForTheNextCall) {
    StoredConfiguration config = startingConfiguration();
    config.settings.calls.codecs = {{"opus/48000/2", true}};
    const auto changes = request(config, {settingsControllerCall("c1", "account-1", CallState::active)});
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].schedule, ApplySchedule::nextCall);
    EXPECT_EQ(takeEvents(), (Events{"calls 1 codecs", "save"}));
    EXPECT_TRUE(pending().empty());
}

// Removing account-1 while two of its calls are up has to wait; the call on account-2 does not
// hold the removal back.
TEST_F(SettingsControllerOnLoop, RemovalWaitsUntilTheCallsOnTheAccountEnd) {
    StoredConfiguration config = startingConfiguration();
    config.accounts.erase(config.accounts.begin());
    const std::vector<CallInfo> up{settingsControllerCall("c2", "account-1", CallState::active),
                                   settingsControllerCall("c1", "account-1", CallState::ringingIn),
                                   settingsControllerCall("c9", "account-2", CallState::active)};

    const auto changes = request(config, up);
    // The waiting change lists the calls it waits for sorted by id, c1 before c2, though they were
    // given in the other order.
    const SettingChange waiting{SettingArea::account, ApplySchedule::whenCallsEnd, "account-1", {"c1", "c2"}};
    EXPECT_EQ(changes, std::vector<SettingChange>{waiting});
    // The pending notice comes before the save. The saved configuration already drops the account,
    // while the in-effect one keeps both accounts.
    EXPECT_EQ(takeEvents(), (Events{"pending 1", "save"}));
    EXPECT_EQ(saves_.back().accounts.size(), 1u);
    EXPECT_EQ(inEffect().accounts.size(), 2u);
    EXPECT_EQ(pending(), std::vector<SettingChange>{waiting});

    // Reporting the same calls again changes nothing, so no notice is sent.
    callsChanged(up);
    EXPECT_TRUE(takeEvents().empty());
    // With one call ended, a fresh "pending 1" is sent even though the count is unchanged, because
    // the waiting change now names fewer calls.
    callsChanged({settingsControllerCall("c1", "account-1", CallState::ended), settingsControllerCall("c2", "account-1", CallState::active)});
    EXPECT_EQ(takeEvents(), Events{"pending 1"});  // waits for one settingsControllerCall fewer
    // Once no call on account-1 remains, the sink forgets the account and then the pending count
    // drops to 0. No second save happens, since the saved configuration already lacked the
    // account.
    callsChanged({settingsControllerCall("c9", "account-2", CallState::active)});
    EXPECT_EQ(takeEvents(), (Events{"forget account-1", "pending 0"}));
    EXPECT_EQ(inEffect().accounts, config.accounts);
    EXPECT_EQ(saves_.size(), 1u);
}

// Asking for the starting configuration again while the call is still up cancels the waiting
// removal. No change is returned, and the pending notice comes before the save.
TEST_F(SettingsControllerOnLoop, AskingForTheAccountBackDropsTheWaitingRemoval) {
    StoredConfiguration without = startingConfiguration();
    without.accounts.erase(without.accounts.begin());
    const std::vector<CallInfo> up{settingsControllerCall("c1", "account-1", CallState::active)};
    request(without, up);
    takeEvents();

    EXPECT_TRUE(request(startingConfiguration(), up).empty());
    EXPECT_EQ(takeEvents(), (Events{"pending 0", "save"}));
    EXPECT_TRUE(pending().empty());
    EXPECT_EQ(wanted(), startingConfiguration());
}

// Withdrawing with nothing pending sends no notice and no save.
TEST_F(SettingsControllerOnLoop, WithdrawingGivesUpEveryWaitingChange) {
    onLoop([this] { controller_->withdrawPending(); });
    EXPECT_TRUE(takeEvents().empty());

    StoredConfiguration without = startingConfiguration();
    without.accounts.erase(without.accounts.begin());
    request(without, {settingsControllerCall("c1", "account-1", CallState::active)});
    takeEvents();

    // Withdrawing puts the removed account back into the wanted configuration and saves that
    // first, then reports 0 pending. A later calls pass forgets nothing.
    onLoop([this] { controller_->withdrawPending(); });
    EXPECT_EQ(takeEvents(), (Events{"save", "pending 0"}));
    EXPECT_EQ(wanted(), startingConfiguration());
    EXPECT_EQ(saves_.back(), startingConfiguration());
    EXPECT_TRUE(pending().empty());
    callsChanged({});
    EXPECT_TRUE(takeEvents().empty());
}

// Here saves go to a real store and the pending callback is null, so no pending notices are
// recorded.
TEST_F(SettingsControllerOnLoop, WhatWaitedWhenTheProgramQuitIsInEffectAtTheNextStart) {
    TestFolder folder;
    const ConfigStore store(folder.path());
    onLoop([&] {
        controller_ = std::make_unique<SettingsController>(
            sink_, startingConfiguration(), [&store](const StoredConfiguration& saved) { store.save(saved); },
            nullptr);
    });
    StoredConfiguration without = startingConfiguration();
    without.accounts.erase(without.accounts.begin());
    // The store already lacks account-1 while the removal still waits on c1.
    request(without, {settingsControllerCall("c1", "account-1", CallState::active)});
    EXPECT_EQ(pending().size(), 1u);

    // The program quits with the settingsControllerCall still up; the next start builds its controller from the store.
    StoredConfiguration loaded;
    ASSERT_EQ(store.load(loaded), ConfigStoreStatus::ok);
    // start replaces the controller, so the old one is destroyed on the loop. The new one starts
    // from what the store holds, with account-1 gone and nothing pending.
    start(loaded);
    takeEvents();
    EXPECT_EQ(inEffect().accounts.size(), 1u);
    EXPECT_EQ(inEffect().accounts[0].id, "account-2");
    EXPECT_TRUE(pending().empty());
}
