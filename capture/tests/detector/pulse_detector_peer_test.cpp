#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "kelvane/capture/detector/conversation_detector.h"
#include "support/log_lines.h"
#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::capture {
namespace {

using namespace std::chrono_literals;
using core::LogLevel;
using testkit::FakeApplication;
using testing::LogLines;
using testkit::PulseDaemon;
using testkit::waitFor;

// What the detector told its owner.
struct Told {
    std::mutex lock;
    std::vector<Conversation> began;
    int ended = 0;

    IConversationDetector::Began beginning() {
        return [this](const Conversation& c) {
            std::lock_guard<std::mutex> guard(lock);
            began.push_back(c);
        };
    }
    IConversationDetector::Ended ending() {
        return [this] {
            std::lock_guard<std::mutex> guard(lock);
            ++ended;
        };
    }
    std::size_t beginnings() {
        std::lock_guard<std::mutex> guard(lock);
        return began.size();
    }
    int endings() {
        std::lock_guard<std::mutex> guard(lock);
        return ended;
    }
};

DetectorSettings quick() {
    DetectorSettings settings;
    settings.settle = 300ms;
    settings.holdOff = 600ms;
    return settings;
}

class DetectorPeer : public ::testing::Test {
protected:
    void SetUp() override {
        daemon_ = std::make_unique<PulseDaemon>(std::vector<std::string>{
            "module-null-sink sink_name=kelvane_speakers sink_properties=device.description=Speakers",
            "module-null-source source_name=kelvane_mic description=Microphone"});
        if (!daemon_->available()) GTEST_SKIP() << "no PulseAudio daemon";
        tone_ = daemon_->dir() / "tone.wav";
        testkit::writeTone(tone_, 440, 60);
    }

    bool trailShows(const IConversationDetector& detector, const std::string& letters) {
        return waitFor([&] { return detector.trail().find(" " + letters + "\n") != std::string::npos; }, 10s);
    }

    std::unique_ptr<PulseDaemon> daemon_;
    std::filesystem::path tone_;
    LogLines log_;
};

TEST_F(DetectorPeer, BeginsAndEndsForAnApplicationHoldingTheMicrophoneAndPlaying) {
    Told told;
    auto detector = makeConversationDetector();
    EXPECT_TRUE(detector->available());
    ASSERT_EQ(detector->start(quick(), told.beginning(), told.ending()), CaptureError::none);
    ASSERT_TRUE(trailShows(*detector, "...."));

    auto holds = FakeApplication::holds("kelvane_mic", "Zoom", "Zoom Meeting");
    auto plays = FakeApplication::plays("kelvane_speakers", tone_, "zoom", "Zoom Meeting");
    ASSERT_TRUE(waitFor([&] { return told.beginnings() == 1; }, 15s));
    EXPECT_EQ(told.began[0].process, "zoom");
    EXPECT_EQ(told.began[0].label, "Zoom Meeting");
    EXPECT_TRUE(detector->talking());
    EXPECT_NE(detector->trail().find(" HPDT\n"), std::string::npos);

    holds.end();
    ASSERT_TRUE(waitFor([&] { return told.endings() == 1; }, 10s));
    EXPECT_FALSE(detector->talking());
    detector->stop();
    EXPECT_EQ(told.beginnings(), 1u);

    // One line at the first pass, then one per change of the microphone or the holder's output.
    const auto lines = log_.at(LogLevel::debug);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "the machine: microphone free, output quiet, the holder has none");
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "the machine: microphone held by zoom, output playing, the holder has one open") +
                  std::count(lines.begin(), lines.end(),
                             "the machine: microphone held by zoom, output quiet, the holder has one open"),
              1);
    EXPECT_EQ(lines.back().rfind("the machine: microphone free, output ", 0), 0u);
    EXPECT_LE(lines.size(), 4u);
}

TEST_F(DetectorPeer, NothingBeginsForStreamsThatAreNoConversation) {
    const std::string loopback = "module-loopback source=kelvane_mic sink=kelvane_speakers";
    const struct {
        const char* what;
        const char* holder;
        const char* player;
        std::vector<std::string> neverReport;
        bool ownHolder;
        bool loopback;
        const char* letters;  // what the trail must show before the wait for a beginning
    } cases[] = {
        {"a mixer", "pavucontrol", "pavucontrol", {}, false, false, ".P.."},
        {"a name the owner never reports", "zoom", "zoom", {"zoom"}, false, false, ".P.."},
        {"this program's own streams", "zoom", "zoom", {}, true, false, ".P.."},
        {"the server's own loopback", nullptr, "music", {}, false, true, ".P.."},
        {"a holder without an output of its own", "zoom", "music", {}, false, false, "HP.."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string module;
        if (c.loopback) {
            ASSERT_TRUE(daemon_->pactl("load-module " + loopback, &module));
        }
        std::vector<FakeApplication> apps;
        if (c.holder) apps.push_back(FakeApplication::holds("kelvane_mic", c.holder, c.holder));
        apps.push_back(FakeApplication::plays("kelvane_speakers", tone_, c.player, c.player));
        auto settings = quick();
        settings.neverReport = c.neverReport;
        if (c.ownHolder) settings.ownProcessId = static_cast<std::uint32_t>(apps.front().pid());
        Told told;  // outlives the detector, whose thread calls into it
        auto detector = makeConversationDetector();
        ASSERT_EQ(detector->start(settings, told.beginning(), told.ending()), CaptureError::none);
        EXPECT_TRUE(trailShows(*detector, c.letters)) << detector->trail();
        std::this_thread::sleep_for(1s);
        detector->stop();
        EXPECT_EQ(told.beginnings(), 0u) << detector->trail();
        EXPECT_FALSE(detector->talking());
        if (c.loopback) daemon_->pactl("unload-module " + module.substr(0, module.find('\n')));
    }
}

TEST_F(DetectorPeer, HoldersOwnOutputByNameOrProcess) {
    const struct {
        const char* what;
        const char* holder;
        const char* player;
        bool sameProcessId;
        std::vector<std::string> neverReport;
        const char* process;
    } cases[] = {
        {"a browser playing from another process", "firefox", "firefox", false, {}, "firefox"},
        {"a never-report entry in other letter case", "zoom", "zoom", false, {"Zoom"}, "zoom"},
        {"an output declared by the holder's process", "meetapp", "meetsound", true, {}, "meetapp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto holds = FakeApplication::holds("kelvane_mic", c.holder, c.holder);
        std::vector<std::string> properties;
        if (c.sameProcessId) properties.push_back("application.process.id=" + std::to_string(holds.pid()));
        auto plays = FakeApplication::plays("kelvane_speakers", tone_, c.player, c.player, properties);
        auto settings = quick();
        settings.neverReport = c.neverReport;
        Told told;  // outlives the detector, whose thread calls into it
        auto detector = makeConversationDetector();
        ASSERT_EQ(detector->start(settings, told.beginning(), told.ending()), CaptureError::none);
        ASSERT_TRUE(waitFor([&] { return told.beginnings() == 1; }, 15s)) << detector->trail();
        EXPECT_EQ(told.began[0].process, c.process);
        detector->stop();
    }
}

TEST_F(DetectorPeer, StartFromTheBeginningCallbackIsRefused) {
    auto holds = FakeApplication::holds("kelvane_mic", "zoom", "Zoom");
    auto plays = FakeApplication::plays("kelvane_speakers", tone_, "zoom", "Zoom");
    std::atomic<int> answer{-1};
    auto detector = makeConversationDetector();
    ASSERT_EQ(detector->start(
                  quick(),
                  [&](const Conversation&) {
                      answer = static_cast<int>(detector->start(quick(), nullptr, nullptr));
                  },
                  nullptr),
              CaptureError::none);
    ASSERT_TRUE(waitFor([&] { return answer != -1; }, 15s));
    EXPECT_EQ(answer, static_cast<int>(CaptureError::refused));
    // Watching ended: the trail the refused start emptied stays empty.
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(detector->trail(),
              "# trail: settle 300 ms, hold-off 600 ms; H held, P playing, D the holder's own output, T talking\n");
    EXPECT_FALSE(detector->talking());
    detector->stop();
}

}  // namespace
}  // namespace kelvane::capture
