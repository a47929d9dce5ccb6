/*
 * Runs a settings change end to end across two threads. The view model lives on the GUI thread and
 * hands jobs to an engine thread's event loop. There the settings controller applies them through
 * the shell sink to the fake backend, engine and call controllers, and results come back as queued
 * calls on the view model. The test removes a line during a call and checks that the removal waits
 * as pending, then withdraws it once and carries it out once by ending the calls.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "fake_backend.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/app/settings/shell_settings_sink.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/settings/configuration_edits.h"
#include "kelvane/core/settings/settings_controller.h"

namespace kelvane::ui {
namespace {

constexpr int kPatience = 10000;  // ms; only a deadline for a hang, never a measure

// The lines differ only by id, so removing one leaves the other intact.
core::AccountConfig settingsFlowLine(const std::string& id) {
    core::AccountConfig a;
    a.id = id;
    a.username = "alice";
    a.domain = "pbx.example";
    return a;
}

// An active call on the given account, which the controller holds a removal of that account back
// for.
core::CallInfo upOn(const std::string& accountId) {
    core::CallInfo call;
    call.id = "call-1";
    call.accountId = accountId;
    call.state = core::CallState::active;
    return call;
}

// The whole road of a change: the view model on this (the GUI) thread, the settings controller, the
// sink, the engine and the controllers on an engine thread running a real event loop; every hand-over
// back is a queued call on the view model.
class SettingsFlow : public ::testing::Test {
protected:
    // The engine thread starts last, after sink and controller exist; the forget and pending
    // callbacks hand their results to the GUI thread as queued calls.
    SettingsFlow() {
        backend.setCallObserver(&calls);
        core::StoredConfiguration start;
        start.accounts = {settingsFlowLine("line-1"), settingsFlowLine("line-2")};
        sink = std::make_unique<ShellSettingsSink>(
            backend, backend, engine, calls, redial, nullptr, nullptr, nullptr,
            [this](const core::AccountConfig& account) {
                QMetaObject::invokeMethod(
                    &vm, [this, account] { forgotten.push_back(account); }, Qt::QueuedConnection);
            },
            nullptr, nullptr, nullptr);
        controller = std::make_unique<core::SettingsController>(*sink, start, nullptr, [this] {
            QMetaObject::invokeMethod(
                &vm, [this, pending = controller->pending()] { vm.showPending(pending); }, Qt::QueuedConnection);
        });
        engineThread = std::thread([this] { loop.run(); });
    }
    // Stops and joins the loop before any member is destroyed, then detaches the call observer.
    ~SettingsFlow() override {
        loop.stop();
        engineThread.join();
        backend.setCallObserver(nullptr);
    }

    // Runs on the engine thread, as the program's requesters do.
    void onEngine(std::function<void()> job) { loop.post(std::move(job)); }
    void removeLineOneDuring(std::vector<core::CallInfo> callsNow) {
        onEngine([this, callsNow] {
            // Starts from the configuration the controller wants and keeps only line-2.
            core::StoredConfiguration wanted = controller->wanted();
            wanted.accounts = {settingsFlowLine("line-2")};
            controller->request(wanted, callsNow);
        });
    }

    // Members are built in declaration order, so the loop exists before the backend and
    // controllers that take it.
    core::EventLoop loop;
    core::testing::FakeBackend backend{&loop};
    core::Engine engine{backend, loop, core::RegistrationPolicy{}, {}};
    core::CallController calls{backend, loop, core::CallPolicy{}, {}};
    core::RedialController redial{calls, loop, core::RedialPolicy{}, {}};
    // The view model's first hook runs its jobs on the engine thread, and the second withdraws the
    // controller's pending change.
    SettingsViewModel vm{[this](std::function<void()> job) { onEngine(std::move(job)); },
                         [this] { controller->withdrawPending(); },
                         {}, {}, {}, {}, {}, {}, {}};
    std::unique_ptr<ShellSettingsSink> sink;
    std::unique_ptr<core::SettingsController> controller;
    std::vector<core::AccountConfig> forgotten;
    std::thread engineThread;
};

TEST_F(SettingsFlow, ARemovalWaitsForTheCallAndCanBeWithdrawnOrCarriedOut) {
    removeLineOneDuring({upOn("line-1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.pendingCount() == 1; }, kPatience));
    EXPECT_EQ(vm.pendingSchedule(), SettingsViewModel::Schedule::WhenCallsEnd);

    QSignalSpy pending(&vm, &SettingsViewModel::pendingChanged);
    vm.withdrawPending();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.pendingCount() == 0; }, kPatience));
    EXPECT_EQ(pending.count(), 1);
    std::atomic<bool> kept{false};
    // inEffect is read on the engine thread, and an atomic flag carries the answer back.
    onEngine([&] { kept = core::find(controller->inEffect(), "line-1") != nullptr; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return kept.load(); }, kPatience));
    EXPECT_TRUE(forgotten.empty());

    // Again, and this time the call ends.
    removeLineOneDuring({upOn("line-1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.pendingCount() == 1; }, kPatience));
    // Reporting no calls lets the held removal go ahead, and the forget hook then delivers
    // line-1's configuration.
    onEngine([this] { controller->callsChanged({}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return vm.pendingCount() == 0 && !forgotten.empty(); }, kPatience));
    ASSERT_EQ(forgotten.size(), 1u);
    EXPECT_EQ(forgotten[0], settingsFlowLine("line-1"));
    EXPECT_EQ(forgotten[0].username, "alice");
}

}  // namespace
}  // namespace kelvane::ui
