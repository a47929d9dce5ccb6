/*
 * Tests the capture page of the settings view model. Setters normalise out-of-range values and
 * post a capture job only on a real change. Per-application answers are kept by exact name, and
 * the control members call their installed hooks but do nothing without them. A level timer polls
 * capture levels only while the capture is both available and enabled. CapturePage installs a
 * requester that collects each posted CaptureSettings, and drain() runs the queued jobs so the
 * collected list can be checked.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <string>
#include <utility>
#include <vector>

#include "settings/view_model_fixture.h"

namespace kelvane::ui {
namespace {

using VM = SettingsViewModel;
using plugins::capture::ApplicationPolicy;
using plugins::capture::OnFinding;

// Fixture that routes the capture requester into captures, so every capture job run by drain()
// leaves its settings there in the order it was posted.
class CapturePage : public testing::ViewModelTest {
protected:
    std::unique_ptr<VM> makeCapture() {
        auto vm = make();
        vm->setCaptureRequester([this](CaptureSettings s) { captures.push_back(std::move(s)); });
        return vm;
    }
    std::vector<CaptureSettings> captures;
};

TEST_F(CapturePage, TheWritersNormaliseAndAnEqualValueAsksNothing) {
    auto vm = makeCapture();
    QSignalSpy changed(vm.get(), &VM::captureChanged);
    struct Case {
        std::function<void()> edit;
        std::function<int()> read;
        int expected;
    };
    // Each case edits once and reads back the normalised value: an unknown OnFinding becomes Ask,
    // pre-roll clamps to 0..300 seconds, and an unknown strip sketch becomes Uprights.
    const std::vector<Case> cases = {
        {[&] { vm->setCaptureOnFinding(VM::OnFinding::Record); }, [&] { return int(vm->captureOnFinding()); }, int(VM::OnFinding::Record)},
        {[&] { vm->setCaptureOnFinding(static_cast<VM::OnFinding>(5)); },
         [&] { return int(vm->captureOnFinding()); }, int(VM::OnFinding::Ask)},
        {[&] { vm->setCapturePreRoll(-5); }, [&] { return vm->capturePreRoll(); }, 0},
        {[&] { vm->setCapturePreRoll(1000); }, [&] { return vm->capturePreRoll(); }, 300},
        {[&] { vm->chooseCaptureSketch(VM::Sketch::Halo); }, [&] { return int(vm->captureSketch()); }, int(VM::Sketch::Halo)},
        {[&] { vm->chooseCaptureStripSketch(static_cast<VM::Sketch>(9)); },
         [&] { return int(vm->captureStripSketch()); }, int(VM::Sketch::Uprights)},
        {[&] { vm->setCaptureRemind(false); }, [&] { return int(vm->captureRemind()); }, 0},
        {[&] { vm->setCaptureEnabled(true); }, [&] { return int(vm->captureEnabled()); }, 1},
    };
    for (const auto& c : cases) {
        c.edit();
        EXPECT_EQ(c.read(), c.expected);
    }
    // Every case changed the state, so each gives one captureChanged.
    EXPECT_EQ(changed.count(), static_cast<int>(cases.size()));
    // Pre-roll is already 300 and the answer already Ask, so neither call signals or posts.
    vm->setCapturePreRoll(300);
    vm->setCaptureOnFinding(VM::OnFinding::Ask);
    EXPECT_EQ(changed.count(), static_cast<int>(cases.size()));
    drain();
    // Each change posted one job, and the last job carries the final state.
    ASSERT_EQ(captures.size(), cases.size());
    EXPECT_EQ(captures.back().onFinding, OnFinding::ask);
    EXPECT_EQ(captures.back().preRollSeconds, 300u);
    EXPECT_EQ(captures.back().stripDrawing, core::Visualisation::uprights);

    // Conversion in either direction falls back to uprights on an unknown value.
    EXPECT_EQ(vm->asSketch(static_cast<core::Visualisation>(9)), VM::Sketch::Uprights);
    EXPECT_EQ(vm->asSketch(core::Visualisation::aurora), VM::Sketch::Aurora);
    EXPECT_EQ(vm->asVisualisation(static_cast<VM::Sketch>(-1)), core::Visualisation::uprights);
}

TEST_F(CapturePage, AnswersPerApplicationAreKeptByExactName) {
    auto vm = makeCapture();
    QSignalSpy changed(vm.get(), &VM::captureChanged);
    // An empty application name is ignored.
    vm->setCapturePolicyFor("", VM::OnFinding::Record);
    EXPECT_EQ(changed.count(), 0);

    vm->setCapturePolicyFor("Zoom", VM::OnFinding::Ask);  // equal to the default, still an entry of its own
    vm->setCapturePolicyFor("zoom", VM::OnFinding::Never);
    vm->setCapturePolicyFor("zoom", VM::OnFinding::Never);
    vm->setCapturePolicyFor("teams", static_cast<VM::OnFinding>(7));
    // Three changes: Zoom, the first zoom and teams; the repeated zoom is equal, and the unknown
    // answer 7 is stored as Ask.
    EXPECT_EQ(changed.count(), 3);
    // Names compare case-sensitively and keep insertion order.
    EXPECT_EQ(vm->captureExceptions(), (QStringList{"Zoom", "zoom", "teams"}));
    EXPECT_EQ(vm->capturePolicyFor("zoom"), VM::OnFinding::Never);
    EXPECT_EQ(vm->capturePolicyFor("Zoom"), VM::OnFinding::Ask);
    EXPECT_EQ(vm->capturePolicyFor("teams"), VM::OnFinding::Ask);

    vm->setCaptureOnFinding(VM::OnFinding::Record);
    // An application without an entry follows the default, which is now Record.
    EXPECT_EQ(vm->capturePolicyFor("skype"), VM::OnFinding::Record);
    // Following the default removes the entry, and the second call finds none, making five changes
    // in all.
    vm->captureFollowsTheDefault("zoom");
    vm->captureFollowsTheDefault("zoom");
    EXPECT_EQ(vm->capturePolicyFor("zoom"), VM::OnFinding::Record);
    EXPECT_EQ(vm->captureExceptions(), (QStringList{"Zoom", "teams"}));
    EXPECT_EQ(changed.count(), 5);
    drain();
    ASSERT_EQ(captures.size(), 5u);
    EXPECT_EQ(captures.back().perApplication,
              (std::vector<ApplicationPolicy>{{"Zoom", OnFinding::ask}, {"teams", OnFinding::ask}}));
}

TEST_F(CapturePage, ControlMembersDoNothingWithoutTheirHooksAndAskThemWithThem) {
    auto vm = make();
    // Without hooks every control member returns false or zero.
    EXPECT_FALSE(vm->startCaptureOf("A meeting", "zoom"));
    EXPECT_FALSE(vm->startRecordingHere("A meeting"));
    vm->stopRecordingHere();
    EXPECT_FALSE(vm->renameCapture("Weekly"));
    EXPECT_EQ(vm->captureElapsedSeconds(), 0);
    EXPECT_FALSE(vm->notACall("rec-1"));
    vm->useCaptureDrawing(VM::Sketch::Wave);

    std::vector<std::string> calls;
    vm->setCaptureSwitch([&](bool start, QString what, QString process) {
        calls.push_back((start ? "start '" : "stop '") + what.toStdString() + "' '" + process.toStdString() + "'");
        return true;
    });
    vm->setCaptureRenamer([&](QString what) {
        calls.push_back("rename '" + what.toStdString() + "'");
        return true;
    });
    vm->setCaptureClock([] { return 42; });
    vm->setNotACallHook([&](QString id) {
        calls.push_back("not a call " + id.toStdString());
        return true;
    });
    vm->setCaptureDrawingRequester([&](core::Visualisation v) {
        calls.push_back("drawing " + std::to_string(static_cast<int>(v)));
    });
    QSignalSpy changed(vm.get(), &VM::captureChanged);
    EXPECT_TRUE(vm->startCaptureOf("A meeting", "zoom"));
    EXPECT_TRUE(vm->startRecordingHere("Here"));
    vm->stopRecordingHere();
    // A name of only whitespace is refused before the renamer is called, and other names reach it
    // trimmed.
    EXPECT_FALSE(vm->renameCapture(" \t "));
    EXPECT_TRUE(vm->renameCapture("  Weekly  "));
    EXPECT_EQ(vm->captureElapsedSeconds(), 42);
    EXPECT_TRUE(vm->notACall("rec-1"));
    // useCaptureDrawing only passes a converted drawing to its hook and leaves captureSketch
    // alone.
    vm->useCaptureDrawing(static_cast<VM::Sketch>(12));
    EXPECT_EQ(calls, (std::vector<std::string>{"start 'A meeting' 'zoom'", "start 'Here' ''", "stop '' ''",
                                               "rename 'Weekly'", "not a call rec-1", "drawing 7"}));
    // None of them touches the settings.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(vm->captureSketch(), VM::Sketch::Wave);
    EXPECT_TRUE(jobs.empty());

    QSignalSpy found(vm.get(), &VM::captureFound);
    // announceCaptureFound emits captureFound with the process name as its second argument.
    vm->announceCaptureFound("A call", "zoom");
    ASSERT_EQ(found.count(), 1);
    EXPECT_EQ(found[0][1].toString(), "zoom");
}

TEST_F(CapturePage, TheLevelTimerRunsWhileTheCaptureIsAvailableAndEnabled) {
    auto vm = make();
    // The hook returns 255 and 51, which read as 1.0 and 0.2, so each level is the value divided
    // by 255.
    vm->setCaptureLevels([] { return std::pair<unsigned, unsigned>{255, 51}; });
    // The timer is found by its object name and ticks every 50 ms.
    auto* timer = vm->findChild<QTimer*>("captureLevelTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 50);
    QSignalSpy levels(vm.get(), &VM::captureLevelChanged);
    QSignalSpy state(vm.get(), &VM::captureStateChanged);

    vm->showCaptureState(true, true, false, {}, false);
    EXPECT_FALSE(timer->isActive());  // not enabled yet
    vm->setCaptureEnabled(true);
    EXPECT_FALSE(timer->isActive());  // an edit alone decides nothing
    CaptureSettings enabled;
    enabled.enabled = true;
    enabled.preRollSeconds = 30;  // the receiver decides only when something differs
    vm->showCapture(enabled);
    // Only the settings shown by showCapture start the timer.
    EXPECT_TRUE(timer->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return levels.count() >= 2; }, 5000));
    EXPECT_DOUBLE_EQ(vm->captureNearLevel(), 1.0);
    EXPECT_NEAR(vm->captureFarLevel(), 0.2, 1e-9);

    const int beforeStop = levels.count();
    // Stopping emits one last level change with both levels zeroed; the repeated equal state then
    // emits no state signal, and no further levels arrive.
    vm->showCaptureState(false, true, false, {}, false);
    EXPECT_FALSE(timer->isActive());
    const int afterStop = levels.count();
    EXPECT_EQ(afterStop, beforeStop + 1);
    EXPECT_EQ(vm->captureNearLevel(), 0.0);
    EXPECT_EQ(vm->captureFarLevel(), 0.0);
    vm->showCaptureState(false, true, false, {}, false);
    EXPECT_EQ(state.count(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(levels.count(), afterStop);

    vm->showCaptureState(true, true, true, "A meeting", true);
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(vm->captureRunning());
    EXPECT_TRUE(vm->captureHeldOff());
    EXPECT_EQ(vm->captureWhat(), "A meeting");
    // A default CaptureSettings is not enabled, so the timer stops again.
    vm->showCapture(CaptureSettings{});
    EXPECT_FALSE(timer->isActive());
}

TEST_F(CapturePage, AnswersTheCapturePluginHoldsAreWrittenBackWhenTheyDiffer) {
    auto vm = makeCapture();
    QSignalSpy changed(vm.get(), &VM::captureChanged);
    // An empty answer list equals the one held, so nothing changes.
    vm->showCaptureExceptions({});
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(jobs.empty());

    const std::vector<ApplicationPolicy> answers{{"zoom", OnFinding::record}};
    vm->showCaptureExceptions(answers);
    // The repeated list is equal, giving one change and one job.
    vm->showCaptureExceptions(answers);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(jobs.size(), 1u);

    // The job calls the hook it carried, not the one installed after it was posted.
    std::vector<CaptureSettings> later;
    vm->setCaptureRequester([&](CaptureSettings s) { later.push_back(std::move(s)); });
    drain();
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].perApplication, answers);
    EXPECT_TRUE(later.empty());
}

TEST_F(CapturePage, DeviceNamesAreRequestedTrimmed) {
    auto vm = makeCapture();
    CaptureSettings stored;
    stored.inputDevice = " headset ";
    stored.outputDevice = "speakers\n";
    vm->showCapture(stored);
    // The edit posts the whole stored state, and the requested device names lose their surrounding
    // spaces and newline.
    vm->setCaptureRemind(false);
    drain();
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_EQ(captures[0].inputDevice, "headset");
    EXPECT_EQ(captures[0].outputDevice, "speakers");
}

}  // namespace
}  // namespace kelvane::ui
