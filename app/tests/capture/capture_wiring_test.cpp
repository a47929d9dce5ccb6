// The capture wiring over a capture-control double offered in a real service registry.
#include "kelvane/app/capture/capture_wiring.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

#include "kelvane/app/records/recording_arrivals.h"
#include "kelvane/app/settings/settings_view_model.h"
#include "kelvane/core/runtime/logging.h"
#include "line_catcher.h"

namespace kelvane::ui {
namespace {

using plugins::capture::ICaptureControl;

// Stands in for the capture plugin. Every action is recorded as a string in calls, and each
// callback the wiring hands over is kept so a test can fire it. Settings and state are guarded by
// the mutex because the last test reads state from three threads.
class CaptureDouble : public ICaptureControl {
public:
    class Taps : public core::ISignalTaps {
    public:
        void watchSignals(const std::string& callId) override { watched.push_back(callId); }
        // The same CallSignals object is returned on every call.
        core::CallSignals& feed() override { return signals_; }
        std::vector<std::string> watched;
        core::CallSignals signals_{16000};
    };

    void setSettings(const Settings& s) override {
        std::lock_guard lock(mutex);
        settings_ = s;
    }
    Settings settings() const override {
        std::lock_guard lock(mutex);
        return settings_;
    }
    core::RecordingFeed* listenTo() override { return nullptr; }
    void setListener(std::function<void()> l) override { listener = std::move(l); }
    void watchWith(const kelvane::capture::Endings& e) override { endings.push_back(e); }
    void setExcluded(std::function<void(std::vector<plugins::capture::ApplicationPolicy>)>) override {}
    void setFound(std::function<void(std::string, std::string)> f) override { found = std::move(f); }
    void setLost(std::function<void()>) override {}
    void setMeetingPhrase(std::function<std::string()> p) override { phrase = std::move(p); }
    void setWritten(std::function<void(const core::Recording&)> w) override { written = std::move(w); }
    // The state turns to recording under the name even when startAnswer reports a refusal. A test
    // sets startAnswer to make start fail.
    kelvane::capture::CaptureError start(std::string name, std::string process) override {
        calls.push_back("start " + name + "|" + process);
        setRecording(true, name);
        return startAnswer;
    }
    // It always reports success.
    bool notACall(const std::string& id) override {
        calls.push_back("not a call " + id);
        return true;
    }
    bool rename(std::string name) override {
        calls.push_back("rename " + name);
        setRecording(true, name);
        return true;
    }
    void stop() override {
        calls.push_back("stop");
        setRecording(false, "");
    }
    State state() const override {
        std::lock_guard lock(mutex);
        return state_;
    }
    Levels takeLevels() override { return {7, 9}; }
    core::ISignalTaps& drawings() override { return taps; }
    void suppress(bool on) override {
        calls.push_back(on ? "suppress" : "release");
        suppressed_ = on;
    }
    bool suppressed() const override { return suppressed_; }
    void yieldTheSoundCard(bool y) override { calls.push_back(y ? "yield" : "take back"); }

    // While recording, elapsedMs is 42'500 and captureClock() reports 42, the whole seconds. When
    // stopped it is 0.
    void setRecording(bool recording, const std::string& name) {
        std::lock_guard lock(mutex);
        state_.available = true;
        state_.recording = recording;
        state_.name = name;
        state_.elapsedMs = recording ? 42'500 : 0;
    }

    // mutable so that the const accessors settings() and state() can lock it.
    mutable std::mutex mutex;
    Settings settings_;
    State state_;
    bool suppressed_ = false;
    kelvane::capture::CaptureError startAnswer = kelvane::capture::CaptureError::none;
    std::vector<std::string> calls;
    std::vector<kelvane::capture::Endings> endings;
    std::function<void()> listener;
    std::function<void(std::string, std::string)> found;
    std::function<std::string()> phrase;
    std::function<void(const core::Recording&)> written;
    Taps taps;
};

class CaptureWiringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log level belongs to the process-wide Logger, so it is saved here and restored in
        // TearDown.
        level = core::Logger::instance().level();
        core::Logger::instance().setSink(lines);
    }
    void TearDown() override {
        // Work the wiring posted to context is run before the sink is detached, while the
        // fixture's hooks and catcher still exist.
        deliver();
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(level);
    }
    // The double is offered as capture.controller version 1.0.0. A test that never calls offer
    // exercises the wiring without the plugin.
    void offer() { ASSERT_TRUE(registry.offer<ICaptureControl>("capture.controller", {1, 0, 0}, "capture", &control)); }
    // Only MetaCall events posted to context are run. Hook results the wiring posts there appear
    // in seen only after this.
    void deliver() { QCoreApplication::sendPostedEvents(&context, QEvent::MetaCall); }
    CaptureWiring::Hooks hooks() {
        CaptureWiring::Hooks h;
        h.reloadRecordings = [this] { seen.push_back("reload"); };
        h.refreshPrompterAvailability = [this] { ++refreshed; };
        h.captureStarted = [this] { seen.push_back("started"); };
        h.captureEnded = [this] { seen.push_back("ended"); };
        h.setCapturing = [this](bool on) { capturing = on; };
        h.advance = [this](const std::string& id) { seen.push_back("advance " + id); };
        h.countCapture = [this] { seen.push_back("counted"); };
        // Reads the atomic callUp, which the suppression test turns on and off.
        h.telephoneCallUp = [this] { return callUp.load(); };
        h.bus = &bus;
        return h;
    }

    core::LogLevel level = core::LogLevel::info;
    std::shared_ptr<core::testing::LineCatcher> lines = std::make_shared<core::testing::LineCatcher>();
    container::ServiceRegistry registry;
    container::EventBus bus;
    CaptureDouble control;
    QObject context;
    // Built with no dependencies. It serves only as the settings page whose capture properties the
    // wiring sets.
    std::unique_ptr<SettingsViewModel> settings = std::make_unique<SettingsViewModel>(
        nullptr, nullptr, nullptr, nullptr, SettingsViewModel::AudioProbe{}, nullptr, nullptr, nullptr, nullptr);
    std::vector<std::string> seen;
    int refreshed = 0;
    bool capturing = false;
    std::atomic<bool> callUp{false};
    // Declared last, so it is built after everything handed to it and destroyed first. The 4242
    // comes back as the plugin's ownProcessId.
    CaptureWiring wiring{registry, *settings, context, hooks(), 4242};
};

TEST_F(CaptureWiringTest, WithoutThePluginEveryHookAnswersNothingAndTheFeedIsSilent) {
    wiring.installHooks();
    CaptureSettings group;
    group.enabled = true;
    wiring.connectCapture(asText(group));
    deliver();
    // The page still shows the stored group as enabled while reporting capture as unavailable.
    EXPECT_TRUE(settings->captureEnabled()) << "the page shows the stored group";
    EXPECT_FALSE(settings->captureAvailable());
    EXPECT_EQ(wiring.captureClock(), 0);
    EXPECT_EQ(wiring.captureLevels(), (std::pair<unsigned, unsigned>{0, 0}));
    EXPECT_FALSE(wiring.notACall("r1"));
    EXPECT_FALSE(wiring.renameCapture("Weekly"));
    EXPECT_FALSE(wiring.switchCapture(true, "Meeting", "zoom"));
    wiring.sessionAway(platform::Away::leaving);
    // With no plugin, even a session that is leaving logs nothing.
    EXPECT_TRUE(lines->lines.empty());
    core::CallSignals& silent = wiring.taps().feed();
    wiring.taps().watchSignals("call-1");
    // The silent feed remains the same object after watchSignals, so watching swapped nothing in.
    EXPECT_EQ(&wiring.taps().feed(), &silent);
    // Only one availability refresh ran, for the connection.
    EXPECT_EQ(refreshed, 1);
}

TEST_F(CaptureWiringTest, ThePostureFollowsTheSessionAndStateTwoClosesAtOnce) {
    offer();
    control.setRecording(true, "Stand-up");
    struct Case {
        platform::Away state;
        std::int64_t quiet;
        bool closed;
    } cases[] = {{platform::Away::locked, 60'000, false},
                 {platform::Away::back, 600'000, false},
                 {platform::Away::leaving, 600'000, true}};
    for (const Case& c : cases) {
        const CapturePosture posture = capturePostureFor(c.state);
        EXPECT_EQ(posture.closeNow, c.closed);
        EXPECT_EQ(posture.endings.ceiling, 28'800'000);
        EXPECT_EQ(posture.endings.quietLimit, c.quiet);
        EXPECT_EQ(posture.endings.stallLimit, 5'000);
        lines->lines.clear();
        wiring.sessionAway(c.state);
        ASSERT_FALSE(control.endings.empty());
        EXPECT_EQ(control.endings.back().quietLimit, c.quiet);
        // A capture that was closed has had stop() called, so the double no longer records.
        EXPECT_EQ(control.state().recording, !c.closed);
        if (c.closed) {
            ASSERT_EQ(lines->lines.size(), 1u);
            EXPECT_EQ(lines->lines[0].level, core::LogLevel::info);
            EXPECT_EQ(lines->lines[0].source, "capture");
            EXPECT_EQ(lines->lines[0].message,
                      "this session is going away; closing any capture while it can still be closed honestly");
        } else {
            EXPECT_TRUE(lines->lines.empty());
        }
    }
}

TEST_F(CaptureWiringTest, SettingsCallbacksAndSuppressionReachThePlugin) {
    offer();
    wiring.installHooks();
    CaptureSettings group;
    group.enabled = true;
    group.preRollSeconds = 30;
    wiring.connectCapture(asText(group));
    EXPECT_TRUE(control.settings().enabled);
    EXPECT_EQ(control.settings().preRollSeconds, 30);
    EXPECT_EQ(control.settings().ownProcessId, 4242u);
    ASSERT_TRUE(control.listener && control.written && control.phrase);
    // The meeting phrase keeps its %1 placeholder for the plugin to fill.
    EXPECT_EQ(control.phrase(), "Meeting in %1");

    callUp = true;
    wiring.syncCaptureSuppression();
    callUp = false;
    wiring.syncCaptureSuppression();
    wiring.syncCaptureSuppression();
    // Suppression acts only on a change: a call going up suppresses and a call going down
    // releases. The second sync while down does nothing.
    EXPECT_EQ(control.calls, (std::vector<std::string>{"suppress", "release"}));

    // The name and the process are trimmed before start, e.g. "  Weekly call " becomes "Weekly
    // call".
    EXPECT_TRUE(wiring.switchCapture(true, "  Weekly call ", " zoom "));
    EXPECT_EQ(control.calls.back(), "start Weekly call|zoom");
    EXPECT_EQ(wiring.captureClock(), 42);
    EXPECT_EQ(wiring.captureLevels(), (std::pair<unsigned, unsigned>{7, 9}));
    deliver();
    EXPECT_TRUE(settings->captureRunning());
    EXPECT_EQ(settings->captureWhat(), "Weekly call");
    EXPECT_TRUE(capturing);
    // Starting notifies "started" before the recordings are reloaded, and both arrive only after
    // deliver().
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "reload"}));

    seen.clear();
    EXPECT_TRUE(wiring.renameCapture("Planning"));
    deliver();
    // Renaming triggers a reload without another started.
    EXPECT_EQ(seen, (std::vector<std::string>{"reload"})) << "a new title reloads the recordings";
    control.startAnswer = kelvane::capture::CaptureError::refused;
    EXPECT_FALSE(wiring.switchCapture(true, "Again", "zoom"));
    deliver();

    seen.clear();
    // Stopping reports success, clears capturing and notifies "ended" before the reload.
    EXPECT_TRUE(wiring.switchCapture(false, {}, {}));
    deliver();
    EXPECT_FALSE(capturing);
    EXPECT_EQ(seen, (std::vector<std::string>{"ended", "reload"}));
}

TEST_F(CaptureWiringTest, AWrittenCaptureIsCountedAdvancedAndAnnouncedFromTheApplication) {
    offer();
    wiring.connectCapture({});
    std::vector<std::string> events;
    // With the inline executor the subscriber runs on the publishing thread, so events is filled
    // before join returns.
    bus.subscribe<events::RecordingFinished>(container::inlineExecutor(),
                                             [&](const events::RecordingFinished& e) { events.push_back(e.recordingId); });
    std::vector<std::string> publishers;
    bus.watch([&](const container::Trace& t) { publishers.emplace_back(t.publisher); });
    core::Recording recording;
    recording.id = "rec-7";
    std::thread plugin([&] { control.written(recording); });
    plugin.join();
    // Counting and advancing happen on the plugin's thread, before any delivery to context.
    EXPECT_EQ(seen, (std::vector<std::string>{"counted", "advance rec-7"}));
    EXPECT_EQ(events, (std::vector<std::string>{"rec-7"}));
    // The finished event is published under the application's name, not the plugin's.
    EXPECT_EQ(publishers, (std::vector<std::string>{"application"}));
    deliver();
    // The reload comes only through context, after deliver().
    EXPECT_EQ(seen.back(), "reload");
}

TEST_F(CaptureWiringTest, StateChangesSeenFromThreeThreadsAreEachToldOnce) {
    offer();
    std::atomic<bool> go{false};
    auto publisher = [&] {
        while (!go) std::this_thread::yield();
        for (int i = 0; i < 200; ++i) wiring.publishCaptureState();
    };
    control.setRecording(true, "Call with Kim");
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) threads.emplace_back(publisher);
    go = true;
    for (auto& t : threads) t.join();
    control.setRecording(false, "");
    threads.clear();
    go = false;
    for (int i = 0; i < 3; ++i) threads.emplace_back(publisher);
    go = true;
    for (auto& t : threads) t.join();
    deliver();
    // Hundreds of publications in each phase still produce one started and one ended, each
    // followed by one reload.
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "reload", "ended", "reload"}));
    // 2 phases × 3 threads × 200 publications = 1200: every publication refreshes availability,
    // even when the state has not changed.
    EXPECT_EQ(refreshed, 1200);
    EXPECT_FALSE(capturing);
}

}  // namespace
}  // namespace kelvane::ui
