// Recording notices and beeps into calls, on the speakers and into the recording; waiting for a
// conversation; the progress reported.
#include "sounds/notices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "log_capture.h"
#include "sounds/sound_rig.h"

namespace kelvane::sip {
namespace {

using core::NoticeProgress;
using test::SoundRig;
using testing::LogCapture;
using namespace std::chrono_literals;

// Records every progress callback in order. fn captures this, so the Progress must outlive
// whatever calls it.
struct Progress {
    std::vector<NoticeProgress> seen;
    std::function<void(NoticeProgress)> fn() {
        return [this](NoticeProgress p) { seen.push_back(p); };
    }
};

// Turns the loop until `done` or the time is up; no assertion is made on the time.
template <typename Done>
void turnUntil(SoundRig& rig, Done done, std::chrono::milliseconds limit = 5s) {
    // Each turn runs the loop for 20 ms, so the limit is only honoured to about that step.
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < until) rig.loop.runFor(20ms);
}

TEST(Notices, ANoticeIsHeardByEveryCallAndOnTheSpeakersThenFinishes) {
    SoundRig rig;
    LogCapture log;
    rig.addCall("a");
    rig.addCall("b");
    Notices notices(rig.context);
    Progress progress;
    notices.announceTo("rec", {"a", "b"}, {rig.sine("notice.wav", 1000, 10 * kBridgeFrame)}, false, progress.fn());
    // started is reported synchronously, before any bridge step.
    EXPECT_EQ(progress.seen, std::vector<NoticeProgress>{NoticeProgress::started});
    EXPECT_TRUE(log.has("sip", core::LogLevel::info, "playing the recording notice to 2 leg(s)"));
    // One claim on the audio device while the notice plays on the speakers.
    EXPECT_EQ(rig.audio.wants().count(), 1);
    rig.step(3);
    EXPECT_TRUE(rig.toCall("a", 1000));
    EXPECT_TRUE(rig.toCall("b", 1000));
    EXPECT_TRUE(rig.onSpeakers(1000));
    // The file is 10 frames long. These steps play it out, and runPending runs the posted finish.
    rig.step(10);
    rig.loop.runPending();
    EXPECT_EQ(progress.seen, (std::vector<NoticeProgress>{NoticeProgress::started, NoticeProgress::finished}));
    // The claim is released once the notice finishes.
    EXPECT_EQ(rig.audio.wants().count(), 0);
    // Further steps must carry no trace of the finished tone.
    rig.step(3);
    EXPECT_FALSE(rig.toCall("a", 1000));
    EXPECT_FALSE(rig.onSpeakers(1000));
}

TEST(Notices, APlayingNoticeFollowsTheNotificationsVolume) {
    SoundRig rig;
    rig.addCall("a");
    Notices notices(rig.context);
    notices.announceTo("rec", {"a"}, {rig.sine("notice.wav", 1000, 100 * kBridgeFrame)}, false, nullptr);
    rig.step(3);
    ASSERT_TRUE(rig.toCall("a", 1000));
    core::Volumes volumes;
    volumes.notifications = 0;
    rig.audio.applyVolumes(volumes);
    // levelsChanged makes the already playing notice pick up the new notification volume.
    notices.levelsChanged();
    rig.step(5);  // what the speakers' ring still held
    EXPECT_FALSE(rig.toCall("a", 1000));
    EXPECT_FALSE(rig.onSpeakers(1000));
}

TEST(Notices, OnTheNullDeviceOnlyTheCallsHearIt) {
    SoundRig rig;
    // On the null device the speakers are never fed and the device is never claimed.
    rig.nullDevice = true;
    rig.addCall("a");
    Notices notices(rig.context);
    Progress progress;
    notices.announceTo("rec", {"a"}, {rig.sine("notice.wav", 1000, 10 * kBridgeFrame)}, false, progress.fn());
    rig.step(3);
    EXPECT_TRUE(rig.toCall("a", 1000));
    EXPECT_FALSE(rig.onSpeakers(1000));
    EXPECT_EQ(rig.audio.wants().count(), 0);
}

TEST(Notices, FilesAreTriedInOrderAndNoneFailsAtOnce) {
    struct Case {
        const char* name;
        std::vector<std::string> files;  // "good" is a real file, "missing" one that is not there
        std::vector<NoticeProgress> progress;
        bool warned;
    };
    const std::vector<Case> cases = {
        {"empty, then a good file", {"", "good"}, {NoticeProgress::started}, false},
        {"missing, then a good file", {"missing", "good"}, {NoticeProgress::started}, true},
        {"only empty names", {"", ""}, {NoticeProgress::failed}, false},
        {"no files", {}, {NoticeProgress::failed}, false},
        {"only a missing file", {"missing"}, {NoticeProgress::failed}, true},
    };
    for (const Case& c : cases) {
        SoundRig rig;
        LogCapture log;
        rig.addCall("a");
        Notices notices(rig.context);
        std::vector<std::string> files;
        for (const std::string& f : c.files)
            files.push_back(f == "good"      ? rig.sine("good.wav", 1000, 10 * kBridgeFrame)
                            : f == "missing" ? (rig.folder / "missing.wav").string()
                                             : f);
        Progress progress;
        notices.announceTo("rec", {"a"}, files, false, progress.fn());
        // Empty names are skipped silently and missing files with a warning. Failure is reported
        // at once, inside announceTo, when nothing opens.
        EXPECT_EQ(progress.seen, c.progress) << c.name;
        EXPECT_EQ(log.has("sip", core::LogLevel::warning, "would not open: "), c.warned) << c.name;
        rig.step(2);
        // The tone reaches the call exactly in the cases that started.
        EXPECT_EQ(rig.toCall("a", 1000), c.progress.front() == NoticeProgress::started) << c.name;
        // stopAll leaves no claim on the device in any case, including the failed ones.
        notices.stopAll();
        EXPECT_EQ(rig.audio.wants().count(), 0) << c.name;
    }
}

TEST(Notices, ANoticeWaitsForTheConversationThenBegins) {
    SoundRig rig;
    LogCapture log;
    // The call is added without a conversation, so the notice has nowhere to play.
    rig.addCall("a", false);
    Notices notices(rig.context);
    Progress progress;
    notices.announceTo("rec", {"a"}, {rig.sine("notice.wav", 1000, 100 * kBridgeFrame)}, false, progress.fn());
    EXPECT_TRUE(progress.seen.empty());
    const std::string waiting = "the recording notice has nowhere to play yet: waiting for the conversation to come back";
    turnUntil(rig, [] { return false; }, 1200ms);  // two retries or so, each silent
    EXPECT_TRUE(progress.seen.empty());
    int waitingLines = 0;
    // The waiting line is logged once, not once per retry.
    for (const auto& line : log.from("sip")) waitingLines += line.message == waiting;
    EXPECT_EQ(waitingLines, 1);

    // Bringing the call's media back lets the waiting notice begin.
    rig.audio.setMedia("a", true, false, false);
    turnUntil(rig, [&] { return !progress.seen.empty(); });
    EXPECT_EQ(progress.seen, std::vector<NoticeProgress>{NoticeProgress::started});
    EXPECT_TRUE(log.has("sip", core::LogLevel::info, "the conversation is back: playing the recording notice to 1 leg(s)"));
    rig.step(3);
    EXPECT_TRUE(rig.toCall("a", 1000));
}

TEST(Notices, StoppingWhileWaitingReportsNothing) {
    SoundRig rig;
    rig.addCall("a", false);
    Notices notices(rig.context);
    Progress progress;
    notices.announceTo("rec", {"a"}, {rig.sine("notice.wav", 1000, 10 * kBridgeFrame)}, false, progress.fn());
    // Stopped before the conversation returns: nothing is ever reported and nothing plays
    // afterwards.
    notices.stopAnnouncing("rec");
    rig.audio.setMedia("a", true, false, false);
    turnUntil(rig, [] { return false; }, 700ms);
    rig.step(3);
    EXPECT_TRUE(progress.seen.empty());
    EXPECT_FALSE(rig.toCall("a", 1000));
}

TEST(Notices, TheEndOfAnEarlierNoticeDoesNotEndTheNextOne) {
    SoundRig rig;
    rig.addCall("a");
    Notices notices(rig.context);
    Progress first, second;
    notices.announceTo("rec", {"a"}, {rig.sine("short.wav", 400, kBridgeFrame)}, false, first.fn());
    rig.step(2);  // its end is posted, not yet run
    notices.announceTo("rec", {"a"}, {rig.sine("long.wav", 1000, 50 * kBridgeFrame)}, false, second.fn());
    rig.loop.runPending();
    // The first notice's posted end reports nothing for it and does not end the second, which
    // keeps playing.
    EXPECT_EQ(first.seen, std::vector<NoticeProgress>{NoticeProgress::started});
    EXPECT_EQ(second.seen, std::vector<NoticeProgress>{NoticeProgress::started});
    rig.step(3);
    EXPECT_TRUE(rig.toCall("a", 1000));
}

TEST(Notices, ANoticeForTheRecordingReachesItsNearSide) {
    SoundRig rig;
    rig.addCall("a");
    core::RecordingFeed& feed = rig.audio.openRecording("rec");
    rig.audio.recordCalls("rec", {"a"}, false);
    Notices notices(rig.context);
    // true routes the notice into the recording's near side as well.
    notices.announceTo("rec", {"a"}, {rig.sine("notice.wav", 1000, 20 * kBridgeFrame)}, true, nullptr);
    rig.step(5);
    std::vector<std::int16_t> near(kBridgeFrame);
    core::RecordingRing::Frame frame;
    double loudest = 0;
    while (feed.nearSide().read(frame, near))
        if (frame.samples == kBridgeFrame) loudest = std::max(loudest, test::toneAmplitude(near, 1000));
    EXPECT_GT(loudest, 1000);
}

TEST(Notices, BeepsRepeatEverySecondAndStopSilently) {
    // A period of 0 is logged as every 1s too, so both cases must beep three times.
    for (const auto period : {1s, 0s}) {
        SoundRig rig;
        LogCapture log;
        rig.addCall("a");
        Notices notices(rig.context);
        const std::string beep = rig.sine("beep.wav", 1000, 5 * kBridgeFrame);
        notices.beepEvery("rec", {"a"}, beep, period, false);
        EXPECT_TRUE(log.has("sip", core::LogLevel::info, "beeping 1 leg(s) every 1s")) << period.count();
        int beeps = 0;
        bool was = false;
        const auto tickWhileTurning = [&] {
            rig.loop.runFor(20ms);
            rig.step();
            const bool now = rig.toCall("a", 1000);
            // A beep is counted on each rising edge of the tone reaching the call.
            beeps += now && !was;
            was = now;
            return beeps >= 3;
        };
        // Three beeps one second apart fit well within the 10 s limit.
        turnUntil(rig, tickWhileTurning, 10s);
        EXPECT_EQ(beeps, 3) << period.count();
        notices.stopAnnouncing("rec");
        rig.step(4);
        // Stopping is silent: no tone after a few steps and no claim left on the device.
        EXPECT_FALSE(rig.toCall("a", 1000));
        EXPECT_EQ(rig.audio.wants().count(), 0);
    }
}

}  // namespace
}  // namespace kelvane::sip
