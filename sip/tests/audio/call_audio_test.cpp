// Who hears whom, what each tap records and the feed pool, on the backend's bridge without the
// stack: calls are bare ports fed by hand, slot 0 a running device port, the clock ticked by hand.
#include "audio/call_audio.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "bridge/bridge_signals.h"
#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {
namespace {

using test::Tone;
using test::toneAmplitude;

// Tones on whole 50 Hz bins of a 320-sample frame.
constexpr double kMicrophone = 700, kA = 400, kB = 1000, kC = 1600;
// Each call id's far-end tone; Rig iterates this map in key order, so ports, tones and heard
// frames are always keyed a, b, c.
const std::map<std::string, double> kToneOf = {{"a", kA}, {"b", kB}, {"c", kC}};

using Frame = std::vector<std::int16_t>;

// Returns the test tones louder than `loud`; any tone between 200 and `loud` fails the test, so
// each tone must be clearly present or clearly absent. With the Rig's amplitude 8000, a tone at 25
// % gain (2000) sits exactly on the default threshold, so callers checking weak tones pass a lower
// `loud` or measure with toneAmplitude instead.
std::set<double> tonesIn(const Frame& frame, double loud = 2000) {
    std::set<double> found;
    for (const double f : {kMicrophone, kA, kB, kC}) {
        const double amplitude = toneAmplitude(frame, f);
        if (amplitude > loud) found.insert(f);
        else EXPECT_LT(amplitude, 200) << f << " Hz half there";
    }
    return found;
}

// Three calls with audio, a microphone saying 700 Hz; each step is one tick of the clock with the
// far ends and the sound card keeping pace.
struct Rig {
    CallAudio audio;
    std::map<std::string, std::shared_ptr<CallPort>> ports;
    std::map<std::string, Tone> tones;
    Tone microphone{kMicrophone, 8000};
    // Overwritten on every tick, so after step() it holds only the last tick's frame, not a sum of
    // them.
    std::map<std::string, Frame> heard;  // the latest frame each call was sent
    Frame speaker;

    // Each call gets a port with its reader open and an 8000-amplitude tone, and is marked as
    // having audio, neither early media nor held by the far end; the other cases change exactly
    // one of these three flags.
    Rig() {
        for (const auto& [id, frequency] : kToneOf) {
            ports[id] = audio.addCall(id);
            ports[id]->openReader();
            tones.emplace(id, Tone(frequency, 8000));
            audio.setMedia(id, true, false, false);
        }
        // Slot 0 is marked running so the microphone frames handed to captured() reach the bridge.
        audio.device().setRunning(true);
    }

    // Per tick the order is fixed: every far end's frame and the microphone capture go in, the
    // bridge mixes once, then each call's outgoing frame and the speaker frame are read out.
    // Twelve ticks by default, since the device's capture stays silent until its ring holds two
    // frames.
    void step(int times = 12) {
        for (int i = 0; i < times; ++i) {
            // One buffer is refilled by each tone and by the microphone before each hand-off.
            Frame frame(kBridgeFrame);
            for (auto& [id, port] : ports) {
                tones.at(id).fill(frame.data(), frame.size());
                port->fromFarEnd(frame.data(), frame.size());
            }
            microphone.fill(frame.data(), frame.size());
            audio.device().captured(frame.data(), frame.size());
            audio.bridge().tick();
            for (auto& [id, port] : ports) {
                // Cleared before reading, so a port that writes nothing leaves silence and tonesIn
                // finds no tone.
                heard[id].assign(kBridgeFrame, 0);
                port->toFarEnd(heard[id].data(), kBridgeFrame);
            }
            speaker.assign(kBridgeFrame, 0);
            audio.device().playable(speaker.data(), kBridgeFrame);
        }
    }
};

// Expected tone sets per case: what the speaker plays and what far ends a, b and c are sent. In "a
// conference", a hears the microphone and b, b hears the microphone and a, the speaker plays both,
// and the unrouted c hears nothing.
TEST(CallAudio, RoutedCallsHearTheMicrophoneAndEachOtherByTheRules) {
    struct Case {
        const char* name;
        std::vector<std::string> routed;
        std::function<void(CallAudio&)> also;
        std::set<double> speaker, a, b, c;
    };
    // For cases that need nothing beyond routing.
    const auto none = [](CallAudio&) {};
    const std::vector<Case> cases = {
        {"one call", {"a"}, none, {kA}, {kMicrophone}, {}, {}},
        {"a conference", {"a", "b"}, none, {kA, kB}, {kMicrophone, kB}, {kMicrophone, kA}, {}},
        {"a muted call hears and is heard, without the microphone",
         {"a", "b"},
         [](CallAudio& audio) { audio.setMuted("a", true); },
         {kA, kB},
         {kB},
         {kMicrophone, kA},
         {}},
        {"early media is heard and hears no microphone",
         {"a"},
         [](CallAudio& audio) { audio.setMedia("a", true, true, false); },
         {kA},
         {},
         {},
         {}},
        {"held by the far end: no microphone",
         {"a"},
         [](CallAudio& audio) { audio.setMedia("a", true, false, true); },
         {kA},
         {},
         {},
         {}},
        {"held here: off the bridge both ways",
         {"a", "b"},
         [](CallAudio& audio) { audio.setHeldHere("a", true); },
         {kB},
         {},
         {kMicrophone},
         {}},
        {"held here and back", {"a"}, [](CallAudio& audio) {
             // Held and taken back within the same step, which must leave the one-call result
             // unchanged.
             audio.setHeldHere("a", true);
             audio.setHeldHere("a", false);
         }, {kA}, {kMicrophone}, {}, {}},
        {"a call without audio yet",
         {"a", "b"},
         [](CallAudio& audio) { audio.setMedia("b", false, false, false); },
         {kA},
         {kMicrophone},
         {},
         {}},
        {"nothing routed", {}, none, {}, {}, {}, {}},
    };
    // A fresh Rig per case keeps one case's mute, hold or media flags from leaking into the next;
    // routing is applied before `also`, so each change acts on a call already on the bridge.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.audio.routeAudioTo(c.routed);
        c.also(rig.audio);
        rig.step();
        EXPECT_EQ(tonesIn(rig.speaker), c.speaker);
        EXPECT_EQ(tonesIn(rig.heard["a"]), c.a);
        EXPECT_EQ(tonesIn(rig.heard["b"]), c.b);
        EXPECT_EQ(tonesIn(rig.heard["c"]), c.c);
    }
}

// Routing to {"b"} after {"a", "b"} unwires a from both the speaker and the microphone, while b
// keeps its wiring; forgetRouted then drops b, leaving the speaker silent.
TEST(CallAudio, RoutingAwayUnwiresAndLeavesTheOthers) {
    Rig rig;
    rig.audio.routeAudioTo({"a", "b"});
    rig.audio.routeAudioTo({"b"});
    rig.step();
    EXPECT_EQ(tonesIn(rig.speaker), std::set<double>{kB});
    EXPECT_EQ(tonesIn(rig.heard["a"]), std::set<double>{});
    EXPECT_EQ(tonesIn(rig.heard["b"]), std::set<double>{kMicrophone});

    rig.audio.forgetRouted("b");
    rig.step();
    EXPECT_EQ(tonesIn(rig.speaker), std::set<double>{});
}

// The first volume is the microphone and the second the speakers, as linear percentages: 8000 at
// 25 % gives the 2000 the speaker plays, and 8000 at 50 % gives the 4000 the far end hears. The
// microphone level falls to 0 at volume 0, so levels are measured after the gain; the speaker
// level drops only once nothing is routed.
TEST(CallAudio, VolumesAreGainsAndLevelsFollowThem) {
    Rig rig;
    rig.audio.routeAudioTo({"a"});
    rig.audio.applyVolumes({50, 25, 50, 50});
    rig.step();
    EXPECT_NEAR(toneAmplitude(rig.speaker, kA), 2000, 150);
    EXPECT_NEAR(toneAmplitude(rig.heard["a"], kMicrophone), 4000, 250);
    const auto loud = rig.audio.levels();

    rig.audio.applyVolumes({0, 25, 50, 50});
    rig.step();
    EXPECT_LT(toneAmplitude(rig.heard["a"], kMicrophone), 50);
    EXPECT_EQ(rig.audio.levels().microphone, 0u);
    EXPECT_GT(loud.microphone, 0u);
    EXPECT_GT(rig.audio.levels().speaker, 0u);

    rig.audio.routeAudioTo({});
    rig.step();
    EXPECT_EQ(rig.audio.levels().speaker, 0u);
}

// Every frame of the ring: timestamps and the samples.
std::vector<std::pair<std::uint64_t, Frame>> callAudioDrain(core::RecordingRing& ring) {
    // Room for four bridge frames per read; only the samples the ring reports as filled are
    // copied, and reading stops when the ring has nothing more.
    std::vector<std::pair<std::uint64_t, Frame>> frames;
    Frame into(4 * kBridgeFrame);
    core::RecordingRing::Frame frame;
    while (ring.read(frame, into)) frames.emplace_back(frame.timestamp, Frame(into.begin(), into.begin() + frame.samples));
    return frames;
}

TEST(CallAudio, RecordingsKeepTheFarEndAsItArrivedAndTheNearEndAtItsVolume) {
    Rig rig;
    rig.audio.routeAudioTo({"a", "b"});
    // The speakers at 1 % and the microphone at half: the far side and the stems still hold the
    // far ends at full level, the near side holds what the far ends hear.
    rig.audio.applyVolumes({50, 1, 50, 50});
    core::RecordingFeed& feed = rig.audio.openRecording("rec");
    EXPECT_EQ(feed.sampleRate(), kBridgeRate);
    EXPECT_EQ(feed.frameSamples(), kBridgeFrame);
    rig.audio.recordCalls("rec", {"a", "b"}, true);
    // The device's capture stays silent until its ring holds two frames, so the near side starts later.
    rig.step(8);

    // Far timestamps must step by exactly kBridgeFrame each tick, with no gaps, because every
    // routed far end keeps pace here.
    const auto far = callAudioDrain(feed.farSide());
    const auto near = callAudioDrain(feed.nearSide());
    ASSERT_GE(far.size(), 4u);
    ASSERT_GE(near.size(), 4u);
    for (std::size_t i = 1; i < far.size(); ++i) {
        EXPECT_EQ(far[i].second.size(), kBridgeFrame);
        EXPECT_EQ(far[i].first, far[i - 1].first + kBridgeFrame);
    }
    EXPECT_NEAR(toneAmplitude(far.back().second, kA), 8000, 100);
    EXPECT_NEAR(toneAmplitude(far.back().second, kB), 8000, 100);
    EXPECT_LT(toneAmplitude(far.back().second, kC), 50);  // not recorded
    EXPECT_NEAR(toneAmplitude(near.back().second, kMicrophone), 4000, 250);

    const auto stems = feed.stems();
    ASSERT_EQ(stems.size(), 2u);
    for (const auto& stem : stems) {
        const auto frames = callAudioDrain(*stem.ring);
        ASSERT_FALSE(frames.empty());
        // Each stem must hold only its own call's tone, at the full 8000 despite the 1 % speakers.
        const double own = stem.name == "a" ? kA : kB, other = stem.name == "a" ? kB : kA;
        EXPECT_NEAR(toneAmplitude(frames.back().second, own), 8000, 100) << stem.name;
        EXPECT_LT(toneAmplitude(frames.back().second, other), 50) << stem.name;
    }

    // A far end that sends nothing still moves the far ring's clock on.
    rig.audio.recordCalls("rec", {"c"}, false);
    // No step() runs, so no far end sends anything; two bare ticks must still move the far clock
    // by 2 × kBridgeFrame.
    const std::uint64_t before = feed.farSide().clock();
    rig.audio.bridge().tick();
    rig.audio.bridge().tick();
    EXPECT_EQ(feed.farSide().clock(), before + 2 * kBridgeFrame);
}

// The listening rings are opened after recording has begun, and recordCalls is repeated with the
// same arguments before they are expected to fill. Once muted, the near listening ring takes no
// more samples while the near recording keeps growing.
TEST(CallAudio, ListeningRingsFollowTheFeedAndMuteTakesTheMicrophoneFromTheListener) {
    Rig rig;
    rig.audio.routeAudioTo({"a"});
    core::RecordingFeed& feed = rig.audio.openRecording("rec");
    rig.audio.recordCalls("rec", {"a"}, false);
    rig.step(2);
    feed.openListening();
    rig.audio.recordCalls("rec", {"a"}, false);
    rig.step(2);
    EXPECT_GT(feed.nearListening()->waiting(), 0u);
    EXPECT_GT(feed.farListening()->waiting(), 0u);

    const auto nearBefore = feed.nearListening()->waiting();
    const auto recordedBefore = feed.nearSide().waiting();
    rig.audio.setMuted("a", true);
    rig.step(2);
    EXPECT_EQ(feed.nearListening()->waiting(), nearBefore);
    EXPECT_GT(feed.nearSide().waiting(), recordedBefore);
}

// Same key gives the same feed and a new key a new one; closing twice, closing an unknown key and
// recording under one are all no-ops. The closed feed is handed to the next key, and
// recordingRings reports null for a closed key.
TEST(CallAudio, AClosedRecordingsFeedServesTheNextAndUnknownKeysAreIgnored) {
    CallAudio audio;
    core::RecordingFeed& first = audio.openRecording("one");
    EXPECT_EQ(&audio.openRecording("one"), &first);
    EXPECT_NE(&audio.openRecording("two"), &first);
    audio.closeRecording("one");
    audio.closeRecording("one");
    audio.closeRecording("never");
    audio.recordCalls("never", {"a"}, true);
    EXPECT_EQ(audio.recordingRings("one"), nullptr);
    EXPECT_EQ(&audio.openRecording("three"), &first);
    EXPECT_EQ(audio.recordingRings("three"), &first);
}

// Microphone at 30 and speakers at 10: remote still reads near 8000 and local above 6000 rather
// than 2400, so both taps sit before the sliders.
TEST(CallAudio, SignalTapsDrawTheWatchedRoutedCall) {
    Rig rig;
    rig.audio.routeAudioTo({"a"});
    rig.audio.applyVolumes({30, 10, 50, 50});
    rig.audio.watchSignals("a");
    rig.step(3);
    core::CallSignals& signals = rig.audio.signals();
    // Each read returns the sample count it copied; the newest frame is the last kBridgeFrame of
    // them.
    Frame local(core::SignalRing::kCapacity), remote(core::SignalRing::kCapacity);
    const auto localCount = signals.local().ring().read(local.data(), local.size());
    const auto remoteCount = signals.remote().ring().read(remote.data(), remote.size());
    ASSERT_GE(localCount, kBridgeFrame);
    ASSERT_GE(remoteCount, kBridgeFrame);
    // Before the sliders: as it arrived.
    EXPECT_NEAR(toneAmplitude({remote.data() + remoteCount - kBridgeFrame, kBridgeFrame}, kA), 8000, 100);
    EXPECT_GT(toneAmplitude({local.data() + localCount - kBridgeFrame, kBridgeFrame}, kMicrophone), 6000);

    // A muted call takes the microphone from the drawing; a call that is not routed draws nothing. The
    // rings are cleared by the drawing's own next read, never from the audio side.
    rig.audio.setMuted("a", true);
    rig.step(2);
    EXPECT_EQ(signals.local().ring().read(local.data(), local.size()), 0u);
    EXPECT_GT(signals.remote().ring().read(remote.data(), remote.size()), 0u);
    // b is not routed, so watching it leaves the remote ring empty after the earlier read drained
    // it.
    rig.audio.watchSignals("b");
    rig.step(2);
    EXPECT_EQ(signals.remote().ring().read(remote.data(), remote.size()), 0u);
}

// Opening the meter twice still counts as one reason: told shows a single true and, after the
// double close, a single false. A scoped Reason adds a second holder only for its lifetime, and
// the cross callback fires on the same transitions as the main one.
TEST(CallAudio, TheMeterHoldsOneReasonToWantTheSoundDevice) {
    CallAudio audio;
    std::vector<bool> told;
    std::vector<bool> crossed;
    audio.wants().setCallback([&](bool wanted) { told.push_back(wanted); });
    audio.wants().setOnCross([&](bool wanted) { crossed.push_back(wanted); });
    audio.openMeter();
    audio.openMeter();
    EXPECT_TRUE(audio.onlyTheMeterHoldsTheDevice());
    {
        DeviceWants::Reason change(audio.wants());
        EXPECT_FALSE(audio.onlyTheMeterHoldsTheDevice());
    }
    audio.closeMeter();
    audio.closeMeter();
    audio.wants().want(false);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(crossed, told);
}

// The clock wakes the machine 50 times a second: it runs only while a port or a reason for the
// device needs it, and never before the backend lets it.
TEST(CallAudio, TheClockRunsOnlyWhileSomethingNeedsIt) {
    CallAudio audio;
    audio.addCall("early");
    EXPECT_FALSE(audio.clockRunning());
    audio.removeCall("early");

    audio.start();
    EXPECT_FALSE(audio.clockRunning());
    audio.addCall("a");
    EXPECT_TRUE(audio.clockRunning());
    audio.removeCall("a");
    EXPECT_FALSE(audio.clockRunning());

    SoundRoute speakers;
    speakers.speakers = true;
    // addSound returns the handle that removeSound takes.
    const int sound = audio.addSound(std::make_shared<CallPort>(), speakers);
    EXPECT_TRUE(audio.clockRunning());
    audio.removeSound(sound);
    EXPECT_FALSE(audio.clockRunning());

    audio.openMeter();
    EXPECT_TRUE(audio.clockRunning());
    audio.closeMeter();
    EXPECT_FALSE(audio.clockRunning());

    audio.addCall("b");
    audio.stop();
    EXPECT_FALSE(audio.clockRunning());
}

}  // namespace
}  // namespace kelvane::sip
