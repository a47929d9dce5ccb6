// Tones on the speakers: once or looping, the ended callback, replacing, late ends, the null device.
#include "sounds/tones.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "sounds/sound_rig.h"

namespace kelvane::sip {
namespace {

using test::SoundRig;
using testing::LogCapture;

// Sip log messages containing "tone", in order; the warning in the bad-file case also contains it.
std::vector<std::string> toneLines(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.from("sip"))
        if (line.message.find("tone") != std::string::npos) lines.push_back(line.message);
    return lines;
}

TEST(Tones, AToneThatPlaysOnceEndsOnceOnTheEngineAfterStopping) {
    SoundRig rig;
    LogCapture log;
    Tones tones(rig.context, rig.loop);
    // Five frames long: three steps are heard and ten more play past its end.
    const std::string file = rig.sine("once.wav", 1000, 5 * kBridgeFrame);
    int ended = 0;
    std::vector<std::string> atEnd;
    tones.setToneEndedCallback([&] {
        ++ended;
        atEnd = toneLines(log);
    });
    tones.startTone(file, false, core::ToneOutput::speakers, core::ToneLevel::speakers);
    // The tone adds one to the audio's wants while it plays, and removes it when it stops.
    EXPECT_EQ(rig.audio.wants().count(), 1);
    rig.step(3);
    EXPECT_TRUE(rig.onSpeakers(1000));
    rig.step(10);
    EXPECT_EQ(ended, 0) << "the end is posted, not called on the clock";
    rig.loop.runPending();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(atEnd, (std::vector<std::string>{"playing tone " + file + " on the speakers", "stopped the tone"}));
    EXPECT_FALSE(tones.playing());
    EXPECT_EQ(rig.audio.wants().count(), 0);
    // Stepping and running the loop again neither ends it a second time nor plays anything.
    rig.step(3);
    rig.loop.runPending();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(rig.onSpeakers(1000));
}

TEST(Tones, ALoopingRingNeverEndsAndAReplacementStopsItFirst) {
    SoundRig rig;
    LogCapture log;
    Tones tones(rig.context, rig.loop);
    const std::string ring = rig.sine("ring.wav", 1000, 3 * kBridgeFrame);
    const std::string busy = rig.sine("busy.wav", 400, 30 * kBridgeFrame);
    int ended = 0;
    tones.setToneEndedCallback([&] { ++ended; });
    // No ringer of its own: it says so and rings through the speakers.
    tones.startTone(ring, true, core::ToneOutput::ringer, core::ToneLevel::ring);
    rig.step(3);
    for (int i = 0; i < 20; ++i) {
        rig.step();
        ASSERT_TRUE(rig.onSpeakers(1000)) << i;
        rig.loop.runPending();
    }
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(tones.ringerOpen());

    // Starting another tone stops the ring first, as the log line order below shows, and leaves
    // one want, not two.
    tones.startTone(busy, false, core::ToneOutput::speakers, core::ToneLevel::notifications);
    rig.step(3);
    EXPECT_TRUE(rig.onSpeakers(400));
    EXPECT_FALSE(rig.onSpeakers(1000));
    EXPECT_EQ(toneLines(log), (std::vector<std::string>{"playing tone " + ring + " on the speakers", "stopped the tone",
                                                        "playing tone " + busy + " on the speakers"}));
    EXPECT_EQ(rig.audio.wants().count(), 1);
}

TEST(Tones, TheLateEndOfAReplacedToneIsIgnored) {
    SoundRig rig;
    Tones tones(rig.context, rig.loop);
    int ended = 0;
    tones.setToneEndedCallback([&] { ++ended; });
    tones.startTone(rig.sine("short.wav", 1000, kBridgeFrame), false, core::ToneOutput::speakers,
                    core::ToneLevel::speakers);
    // A one-frame tone has ended after two steps, and that end sits posted on the loop.
    rig.step(2);  // its end is posted, not yet run
    tones.startTone(rig.sine("long.wav", 400, 50 * kBridgeFrame), false, core::ToneOutput::speakers,
                    core::ToneLevel::speakers);
    // The posted end of the replaced tone runs only now, after the longer tone started, and must
    // not end that tone or call back.
    rig.loop.runPending();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(tones.playing());
    rig.step(3);
    EXPECT_TRUE(rig.onSpeakers(400));
}

TEST(Tones, NothingPlaysOnTheNullDeviceWhileStoppedOrFromABadFile) {
    struct Case {
        const char* name;
        bool nullDevice;
        bool running;
        bool goodFile;
        const char* warning;
    };
    // Each case must play nothing, never call back and add no wants; only the missing file logs a
    // warning.
    for (const Case& c : {Case{"null device", true, true, true, nullptr}, Case{"stopped", false, false, true, nullptr},
                          Case{"missing file", false, true, false, "could not play a tone: "}}) {
        SoundRig rig;
        LogCapture log;
        rig.nullDevice = c.nullDevice;
        rig.running = c.running;
        Tones tones(rig.context, rig.loop);
        int ended = 0;
        tones.setToneEndedCallback([&] { ++ended; });
        // The missing-file case names a path in the rig's folder that is never written.
        const std::string file = c.goodFile ? rig.sine("t.wav", 1000, kBridgeFrame) : (rig.folder / "none.wav").string();
        tones.startTone(file, false, core::ToneOutput::speakers, core::ToneLevel::speakers);
        rig.step(5);
        rig.loop.runPending();
        EXPECT_FALSE(rig.onSpeakers(1000)) << c.name;
        EXPECT_EQ(ended, 0) << c.name;
        EXPECT_EQ(rig.audio.wants().count(), 0) << c.name;
        if (c.warning != nullptr) {
            EXPECT_TRUE(log.has("sip", core::LogLevel::warning, c.warning)) << c.name;
        }
        tones.stopTone();
        // No tone lines are logged unless a warning was, since that warning itself contains
        // "tone".
        EXPECT_TRUE(toneLines(log).empty() || c.warning != nullptr) << c.name;
    }
}

TEST(Tones, EachLevelPlaysAtItsVolume) {
    SoundRig rig;
    core::Volumes volumes;
    // Only the speakers level is audible at first; each level in turn replaces the previous tone
    // with the same looping file.
    volumes.speakers = 100;
    volumes.ring = 0;
    volumes.notifications = 0;
    rig.audio.applyVolumes(volumes);
    Tones tones(rig.context, rig.loop);
    const std::string file = rig.sine("level.wav", 1000, 100 * kBridgeFrame);
    for (const auto& [level, heard] : std::vector<std::pair<core::ToneLevel, bool>>{
             {core::ToneLevel::speakers, true}, {core::ToneLevel::ring, false}, {core::ToneLevel::notifications, false}}) {
        tones.startTone(file, true, core::ToneOutput::speakers, level);
        rig.step(3);
        EXPECT_EQ(rig.onSpeakers(1000), heard) << static_cast<int>(level);
    }
    volumes.notifications = 100;
    rig.audio.applyVolumes(volumes);
    // Changing the volumes is not enough: levelsChanged makes the tone already playing, at the
    // notifications level, pick up its new volume.
    tones.levelsChanged();
    rig.step(3);
    EXPECT_TRUE(rig.onSpeakers(1000));
}

TEST(Tones, AReplayStartsOnlyALoopingToneAgain) {
    SoundRig rig;
    LogCapture log;
    Tones tones(rig.context, rig.loop);
    tones.startTone(rig.sine("loop.wav", 1000, kBridgeFrame), true, core::ToneOutput::speakers,
                    core::ToneLevel::speakers);
    tones.replayTone();
    // Replaying the looping tone adds a stop line and a play line to the first play line, three in
    // all.
    EXPECT_EQ(toneLines(log).size(), 3u);
    EXPECT_TRUE(tones.playing());
    tones.startTone(rig.sine("once.wav", 1000, 10 * kBridgeFrame), false, core::ToneOutput::speakers,
                    core::ToneLevel::speakers);
    // The one-shot tone's start added a stop and a play line, five in all; replaying it adds
    // nothing and keeps a single want.
    tones.replayTone();
    EXPECT_EQ(toneLines(log).size(), 5u);
    EXPECT_EQ(rig.audio.wants().count(), 1);
}

}  // namespace
}  // namespace kelvane::sip
