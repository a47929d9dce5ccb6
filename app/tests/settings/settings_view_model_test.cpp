#include <gtest/gtest.h>

#include <QMetaEnum>
#include <QSignalSpy>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/app/settings/settings_view_model.h"
#include "settings/view_model_fixture.h"

namespace kelvane::ui {

// The private ask members, which the settings pages call after an edit.
struct SettingsViewModelProbe {
    static core::AppearanceSettings& appearance(SettingsViewModel& vm) { return vm.appearance_; }
    static core::StartupSettings& startup(SettingsViewModel& vm) { return vm.startup_; }
    static core::HotkeySettings& hotkeys(SettingsViewModel& vm) { return vm.hotkeys_; }
    static void askForAppearance(SettingsViewModel& vm) { vm.askForAppearance(); }
    static void askForStartup(SettingsViewModel& vm) { vm.askForStartup(); }
    static void askForHotkeys(SettingsViewModel& vm) { vm.askForHotkeys(); }
};

namespace {

using core::ApplySchedule;
using Probe = SettingsViewModelProbe;

core::SettingChange change(ApplySchedule schedule, std::string account = {}) {
    core::SettingChange c;
    c.area = core::SettingArea::account;
    c.schedule = schedule;
    c.account = std::move(account);
    return c;
}

using Frame = testing::ViewModelTest;

TEST_F(Frame, ThePendingScheduleIsTheLatestOfTheList) {
    using S = SettingsViewModel::Schedule;
    struct Case {
        std::vector<ApplySchedule> schedules;
        S expected;
    };
    const std::vector<Case> cases = {
        {{}, S::Now},
        {{ApplySchedule::now}, S::Now},
        {{ApplySchedule::nextCall}, S::NextCall},
        {{ApplySchedule::nextCall, ApplySchedule::whenCallsEnd}, S::WhenCallsEnd},
        {{ApplySchedule::whenCallsEnd, ApplySchedule::nextCall}, S::WhenCallsEnd},
        {{ApplySchedule::nextStart, ApplySchedule::nextCall, ApplySchedule::whenCallsEnd}, S::NextStart},
        {{ApplySchedule::nextCall, ApplySchedule::whenCallsEnd, ApplySchedule::nextStart}, S::NextStart},
    };
    for (const auto& c : cases) {
        auto vmp = make();
    auto& vm = *vmp;
        std::vector<core::SettingChange> list;
        for (auto s : c.schedules) list.push_back(change(s, "line-" + std::to_string(list.size())));
        vm.showPending(list);
        EXPECT_EQ(vm.pendingCount(), static_cast<int>(c.schedules.size()));
        EXPECT_EQ(vm.pendingSchedule(), c.expected) << c.schedules.size();
        EXPECT_EQ(vm.property("pendingSchedule").toInt(), static_cast<int>(c.expected));
    }
}

TEST_F(Frame, AnEqualPendingListIsSilentAndAnotherOrderIsNot) {
    auto vmp = make();
    auto& vm = *vmp;
    QSignalSpy spy(&vm, &SettingsViewModel::pendingChanged);
    vm.showPending({});
    EXPECT_EQ(spy.count(), 0);

    const std::vector<core::SettingChange> list = {change(ApplySchedule::whenCallsEnd, "a"),
                                                   change(ApplySchedule::nextCall, "b")};
    vm.showPending(list);
    EXPECT_EQ(spy.count(), 1);
    vm.showPending(list);
    EXPECT_EQ(spy.count(), 1);
    vm.showPending({list[1], list[0]});
    EXPECT_EQ(spy.count(), 2);

    // A difference in the list of calls alone counts.
    auto changed = list;
    changed[0].calls = {"call-1"};
    vm.showPending(changed);
    EXPECT_EQ(spy.count(), 3);
}

TEST_F(Frame, WithdrawingPostsOneJobOnlyWhenThereIsSomethingAndAWayToAsk) {
    {
        auto vmp = make();
    auto& vm = *vmp;
        vm.withdrawPending();  // nothing pending
        EXPECT_TRUE(jobs.empty());
        vm.showPending({change(ApplySchedule::whenCallsEnd, "a")});
        vm.withdrawPending();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(drain(), (std::vector<std::string>{"withdraw"}));
        // The list empties only when the core says so.
        EXPECT_EQ(vm.pendingCount(), 1);
    }
    for (const auto& [runner, hooks] : {std::pair{false, true}, std::pair{true, false}}) {
        auto vmp = make(runner, hooks);
        auto& vm = *vmp;
        vm.showPending({change(ApplySchedule::whenCallsEnd, "a")});
        vm.withdrawPending();
        EXPECT_TRUE(jobs.empty());
    }
}

TEST_F(Frame, FirstRunIsToldOnlyWhenItChanges) {
    auto vmp = make();
    auto& vm = *vmp;
    QSignalSpy spy(&vm, &SettingsViewModel::firstRunChanged);
    vm.setFirstRun(false);
    EXPECT_EQ(spy.count(), 0);
    vm.setFirstRun(true);
    vm.setFirstRun(true);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(vm.property("firstRun").toBool());
}

TEST_F(Frame, EveryEnumerationHasItsValues) {
    const std::vector<std::pair<const char*, std::vector<std::pair<const char*, int>>>> enums = {
        {"Schedule", {{"Now", 0}, {"NextCall", 1}, {"WhenCallsEnd", 2}, {"NextStart", 3}}},
        {"OnFinding", {{"Never", 0}, {"Ask", 1}, {"Record", 2}}},
        {"Theme", {{"Default", 0}, {"Light", 1}, {"Dark", 2}}},
        {"Layout",
         {{"Windows", 0}, {"Compact", 1}, {"Workspace", 2}, {"WorkspaceAndPhone", 3}, {"Bar", 4}, {"NoWindow", 5}}},
        {"Notice", {{"Banner", 0}, {"Raise", 1}, {"Silent", 2}}},
        {"CallWaiting", {{"Allowed", 0}, {"Busy", 1}}},
        {"Glyphs", {{"Solid", 0}, {"Outline", 1}}},
        {"IconScale", {{"Normal", 0}, {"Large", 1}}},
        {"Verbosity", {{"Error", 0}, {"Warning", 1}, {"Info", 2}, {"Debug", 3}, {"Trace", 4}}},
        {"Action", {{"Answer", 0}, {"HangUp", 1}, {"HoldResume", 2}, {"Mute", 3}, {"ShowWindow", 4}}},
        {"KeyProblem", {{"None", 0}, {"Unreadable", 1}, {"NoModifier", 2}}},
        {"Grab", {{"Working", 0}, {"Unsupported", 1}, {"Taken", 2}, {"NoSuchKey", 3}}},
        {"Sketch",
         {{"Nothing", 0}, {"Levels", 1}, {"Histogram", 2}, {"Wave", 3}, {"Spectrum", 4}, {"Aurora", 5}, {"Halo", 6},
          {"Uprights", 7}}},
        {"RingProblem",
         {{"Playable", 0}, {"NoSuchFile", 1}, {"NotAFile", 2}, {"Locked", 3}, {"NotAWave", 4}, {"WrongFormat", 5},
          {"NoAudio", 6}}},
    };
    const QMetaObject& meta = SettingsViewModel::staticMetaObject;
    EXPECT_EQ(meta.enumeratorCount() - meta.enumeratorOffset(), static_cast<int>(enums.size()));
    for (const auto& [name, values] : enums) {
        const int index = meta.indexOfEnumerator(name);
        ASSERT_GE(index, 0) << name;
        const QMetaEnum e = meta.enumerator(index);
        ASSERT_EQ(e.keyCount(), static_cast<int>(values.size())) << name;
        for (std::size_t i = 0; i < values.size(); ++i) {
            EXPECT_STREQ(e.key(static_cast<int>(i)), values[i].first);
            EXPECT_EQ(e.value(static_cast<int>(i)), values[i].second) << name << "." << values[i].first;
        }
    }
}

TEST_F(Frame, AnAskPostsAJobWithItsOwnCopyAndOnlyWithARunnerAndAHook) {
    auto vmp = make();
    auto& vm = *vmp;
    Probe::appearance(vm).language = "de";
    Probe::askForAppearance(vm);
    Probe::appearance(vm).language = "fr";
    Probe::askForAppearance(vm);
    Probe::startup(vm).autostart = true;
    Probe::askForStartup(vm);
    Probe::hotkeys(vm).hotkeys.resize(1);
    Probe::askForHotkeys(vm);
    // Edits after the ask do not reach a job already made.
    Probe::appearance(vm).language = "it";
    ASSERT_EQ(jobs.size(), 4u);
    EXPECT_EQ(drain(), (std::vector<std::string>{"appearance de", "appearance fr", "startup on", "hotkeys 1"}));

    for (const auto& [runner, hooks] : {std::pair{false, true}, std::pair{true, false}}) {
        auto otherp = make(runner, hooks);
        auto& other = *otherp;
        Probe::askForAppearance(other);
        Probe::askForStartup(other);
        Probe::askForHotkeys(other);
        EXPECT_TRUE(jobs.empty());
    }
}

}  // namespace
}  // namespace kelvane::ui
