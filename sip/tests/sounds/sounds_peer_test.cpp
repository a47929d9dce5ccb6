// The backend's own sounds on a private sound server, heard back from the null sinks' monitors, and
// in calls to a sipp switch on 127.0.0.1 whose RTP goes to sockets of the test: tones on the
// speakers and on the ringer's own device, recording notices and beeps, playback of a source.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <thread>

#include "bridge/bridge_signals.h"
#include "kelvane/core/audio/playback_source.h"
#include "kelvane/testkit/monitor_listener.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/quiet_call_observer.h"
#include "rtp_tone_peer.h"
#include "switch_fixture.h"

namespace kelvane::sip {
namespace {

using namespace std::chrono_literals;
using core::NoticeProgress;
using core::ToneLevel;
using core::ToneOutput;
using testkit::MonitorListener;

// Each sound gets its own frequency so a measurement picks out one source; kFarEnd is what the
// test's RTP sockets send back, so it never counts as a sound of the backend.
constexpr double kRing = 800, kBusy = 400, kNotice = 1000, kPlayed = 700, kFarEnd = 300;
// A tone is heard well above this, and silence stays well below the other bar.
constexpr double kSoundsHeard = 1000, kSilent = 200;

// Measures the given frequency over the latest ms of the monitor capture; an empty capture reads
// as 0, so a listener with nothing captured yet counts as silent.
double heardOn(const MonitorListener& listener, double frequency, int ms = 200) {
    const auto heard = listener.latest(ms);
    return heard.empty() ? 0 : test::toneAmplitude(heard, frequency);
}

// Keeps the matching sip log messages in log order, duplicates included, because tests compare
// whole sequences such as a stop before the next play.
std::vector<std::string> soundsLinesWith(const testing::LogCapture& log, const std::string& text) {
    std::vector<std::string> lines;
    for (const auto& line : log.from("sip"))
        if (line.message.find(text) != std::string::npos) lines.push_back(line.message);
    return lines;
}

// A set, so a call confirmed more than once is counted once and answered() can compare the size
// with the number of calls placed.
struct Calls : testkit::QuietCallObserver {
    void onCallProgress(const core::CallProgress& progress) override {
        if (progress.stage == core::CallStage::confirmed) confirmed.insert(progress.callId);
    }
    std::set<std::string> confirmed;
};

// Records every report in the order it arrived; the closure captures this, so the object must
// outlive any report the backend may still send.
struct SoundsProgress {
    std::vector<NoticeProgress> seen;
    std::function<void(NoticeProgress)> fn() {
        return [this](NoticeProgress p) { seen.push_back(p); };
    }
};

// The backend on a private sound server: the speakers, the ringer and a third sink, a silent
// microphone. Tones and playback need no switch; notices register and call.
class SoundsPeer : public testing::SwitchFixture {
protected:
    // Set in the constructor; NullDeviceSoundsPeer's constructor runs after this one and sets it
    // back to false.
    SoundsPeer() { onTheSoundServer_ = true; }

    void SetUp() override {
        // Default sink and source are set before SwitchFixture::SetUp runs, and the test is
        // skipped outright when no daemon can start.
        if (!pulse_.available()) GTEST_SKIP() << "no PulseAudio daemon can run here";
        ASSERT_TRUE(pulse_.pactl("set-default-sink kelvane_speakers"));
        ASSERT_TRUE(pulse_.pactl("set-default-source kelvane_mic"));
        folder_ = testkit::makeTempDir("kelvane-sounds-peer");
        SwitchFixture::SetUp();
    }

    void TearDown() override {
        // The base TearDown runs only when a backend exists; the folder is removed with an
        // error_code so a failure there does not throw.
        if (backend_) SwitchFixture::TearDown();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    std::string tone(const std::string& name, double frequency, double seconds) const {
        testkit::writeTone(folder_ / name, frequency, seconds);
        return (folder_ / name).string();
    }

    void startBackend() { ASSERT_TRUE(backend_->start().started); }

    // hears waits for the amplitude to rise above kSoundsHeard and silent waits for it to fall
    // below kSilent, so a level between the two bars satisfies neither.
    bool hears(const MonitorListener& listener, double frequency) {
        return waitFor([&] { return heardOn(listener, frequency) > kSoundsHeard; });
    }
    bool silent(const MonitorListener& listener, double frequency) {
        return waitFor([&] { return heardOn(listener, frequency) < kSilent; });
    }

    bool warns(const std::string& text) {
        return waitFor([&] { return log_.has("sip", core::LogLevel::warning, text); });
    }

    // Finds the argument in the short module list, steps back to the start of its line and takes
    // the text before the first tab as the id, e.g. "23\tmodule-null-sink\tsink_name=..." unloads
    // module 23. An argument found on the first line has no newline before it, so the id starts at
    // 0.
    void unloadModuleWith(const std::string& argument) {
        std::string modules;
        ASSERT_TRUE(pulse_.pactl("list short modules", &modules));
        const auto at = modules.find(argument);
        ASSERT_NE(at, std::string::npos);
        const auto line = modules.rfind('\n', at);
        const std::string id = modules.substr(line == std::string::npos ? 0 : line + 1);
        ASSERT_TRUE(pulse_.pactl("unload-module " + id.substr(0, id.find('\t'))));
    }

    // The pactl result is ignored, so a failed listing reads the same as no ringer stream.
    bool ringerStreamOnTheServer() const {
        std::string inputs;
        pulse_.pactl("list sink-inputs", &inputs);
        return inputs.find("Kelvane ringer") != std::string::npos;
    }

    // Four null devices: the speakers, the ringer, an aside sink for the ring to move to, and a
    // silent microphone; the monitors of the sinks let the test hear what was played.
    testkit::PulseDaemon pulse_{{"module-null-sink sink_name=kelvane_speakers",
                                 "module-null-sink sink_name=kelvane_ringer",
                                 "module-null-sink sink_name=kelvane_aside",
                                 "module-null-source source_name=kelvane_mic"}};
    std::filesystem::path folder_;
};

class TonesPeer : public SoundsPeer {};

TEST_F(TonesPeer, AToneThatPlaysOnceIsHeardThenEndsOnceOnTheEngineAfterStopping) {
    startBackend();
    MonitorListener speakers("kelvane_speakers.monitor");
    ASSERT_TRUE(speakers.running());
    int ended = 0;
    std::thread::id endedOn;
    std::vector<std::string> linesAtTheEnd;
    // The callback records its thread and the log lines at the moment it runs, so the test can
    // check that "stopped the tone" was logged before the callback.
    backend_->setToneEndedCallback([&] {
        ++ended;
        endedOn = std::this_thread::get_id();
        linesAtTheEnd = soundsLinesWith(log_, "tone");
    });
    const std::string busy = tone("busy.wav", kBusy, 3);
    backend_->startTone(busy, false, ToneOutput::speakers, ToneLevel::speakers);
    EXPECT_TRUE(hears(speakers, kBusy));
    EXPECT_TRUE(waitFor([&] { return ended > 0; }));
    // Extra time for a second end to arrive before the count is checked to be exactly one.
    runFor(500ms);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(endedOn, std::this_thread::get_id()) << "the engine's loop runs on the test's thread";
    EXPECT_EQ(linesAtTheEnd, (std::vector<std::string>{"playing tone " + busy + " on the speakers", "stopped the tone"}));
    EXPECT_TRUE(silent(speakers, kBusy));
}

TEST_F(TonesPeer, ARingOnTheRingersOwnSinkIsHeardThereOnlyFollowsTheDeviceAndGivesWayToTheNextTone) {
    startBackend();
    MonitorListener speakers("kelvane_speakers.monitor");
    MonitorListener ringer("kelvane_ringer.monitor");
    MonitorListener aside("kelvane_aside.monitor");
    core::AudioSettings settings;
    settings.ringer = {"", "kelvane_ringer"};
    ASSERT_TRUE(backend_->applyAudio(settings).ringerOnItsOwn);
    int ended = 0;
    backend_->setToneEndedCallback([&] { ++ended; });
    // A short file played in a loop, so the ring has to restart several times without the ended
    // callback firing.
    const std::string ring = tone("ring.wav", kRing, 0.4);

    backend_->startTone(ring, true, ToneOutput::ringer, ToneLevel::ring);
    EXPECT_TRUE(backend_->ringerOpen());
    EXPECT_TRUE(hears(ringer, kRing));
    EXPECT_TRUE(waitFor([&] { return !soundsLinesWith(log_, "opened the ringer device in ").empty(); }));
    runFor(1500ms);  // the file ends and starts again several times
    EXPECT_GT(heardOn(ringer, kRing), kSoundsHeard);
    // Checked over a full second so that any leak of the ring onto the speakers would show.
    EXPECT_LT(heardOn(speakers, kRing, 1000), kSilent);
    EXPECT_EQ(ended, 0);

    // Another ringer device: the ring moves there at once.
    settings.ringer = {"", "kelvane_aside"};
    // Moving the ring stops it and plays it again on the new device, which is why the log below
    // shows the ring's play and stop lines twice.
    ASSERT_TRUE(backend_->applyAudio(settings).ringerOnItsOwn);
    EXPECT_TRUE(hears(aside, kRing));
    EXPECT_TRUE(silent(ringer, kRing));

    // A tone on the speakers replaces the ring: the ring stops first and its device closes. The tone outlasts
    // the checks below however slowly a loaded machine runs them (three seconds did not).
    const std::string busy = tone("busy.wav", kBusy, 30);
    backend_->startTone(busy, false, ToneOutput::speakers, ToneLevel::notifications);
    EXPECT_FALSE(backend_->ringerOpen());
    EXPECT_TRUE(hears(speakers, kBusy));
    EXPECT_TRUE(silent(aside, kRing));
    // The stream leaves the server some time after the device closes, so this is polled rather
    // than checked once.
    EXPECT_TRUE(waitFor([&] { return !ringerStreamOnTheServer(); }));
    EXPECT_EQ(soundsLinesWith(log_, "tone"),
              (std::vector<std::string>{"playing tone " + ring + " on the ringer", "stopped the tone",
                                        "playing tone " + ring + " on the ringer", "stopped the tone",
                                        "playing tone " + busy + " on the speakers"}));
    EXPECT_EQ(ended, 0);
}

TEST_F(TonesPeer, ARingerWithoutADeviceOfItsOwnOrWhoseDeviceFailsRingsOnTheSpeakers) {
    startBackend();
    MonitorListener speakers("kelvane_speakers.monitor");
    const std::string ring = tone("ring.wav", kRing, 0.4);
    core::AudioSettings settings;

    // Chosen on the speakers' own device.
    settings.speakers = {"", "kelvane_speakers"};
    settings.ringer = {"", "kelvane_speakers"};
    // The ringer named on the same device as the speakers is not counted as a device of its own,
    // so the ring plays on the speakers and no ringer is opened.
    ASSERT_FALSE(backend_->applyAudio(settings).ringerOnItsOwn);
    backend_->startTone(ring, true, ToneOutput::ringer, ToneLevel::ring);
    EXPECT_FALSE(backend_->ringerOpen());
    EXPECT_EQ(soundsLinesWith(log_, "playing tone"), std::vector<std::string>{"playing tone " + ring + " on the speakers"});
    EXPECT_TRUE(hears(speakers, kRing));
    backend_->stopTone();
    EXPECT_TRUE(silent(speakers, kRing));

    // A device of its own that goes away while it rings, and is not there for the next ring.
    settings.ringer = {"", "kelvane_ringer"};
    ASSERT_TRUE(backend_->applyAudio(settings).ringerOnItsOwn);
    backend_->startTone(ring, true, ToneOutput::ringer, ToneLevel::ring);
    ASSERT_TRUE(waitFor([&] { return !soundsLinesWith(log_, "opened the ringer device in ").empty(); }));
    EXPECT_TRUE(silent(speakers, kRing));
    // Unloading the sink while it rings makes the open ringer device fail mid-play, which should
    // move the ring to the speakers.
    unloadModuleWith("sink_name=kelvane_ringer");
    EXPECT_TRUE(warns("the ringer device stopped working, ringing through the speakers instead"));
    EXPECT_FALSE(backend_->ringerOpen());
    EXPECT_TRUE(hears(speakers, kRing));
    backend_->stopTone();
    EXPECT_TRUE(silent(speakers, kRing));

    // The sink is still unloaded, so this time the ringer fails to open at all rather than failing
    // while playing.
    backend_->startTone(ring, true, ToneOutput::ringer, ToneLevel::ring);
    EXPECT_TRUE(warns("the ringer device would not open, ringing through the speakers instead: "));
    EXPECT_FALSE(backend_->ringerOpen());
    EXPECT_TRUE(hears(speakers, kRing));
    backend_->stopTone();
}

class NullDeviceSoundsPeer : public SoundsPeer {
protected:
    NullDeviceSoundsPeer() { onTheSoundServer_ = false; }
};

// Returns no samples and never finishes; it only counts pulls, to show that the null device never
// pulls a source.
struct SoundsCountingSource : core::IPlaybackSource {
    std::uint32_t sampleRate() const override { return 16000; }
    std::uint64_t pull(std::span<std::int16_t>) override {
        ++pulls;
        return 0;
    }
    bool finished() const override { return false; }
    std::atomic<int> pulls{0};
};

TEST_F(NullDeviceSoundsPeer, NothingPlaysAndNoToneEnds) {
    startBackend();
    ASSERT_TRUE(backend_->nullSoundDevice());
    MonitorListener speakers("kelvane_speakers.monitor");
    int ended = 0;
    backend_->setToneEndedCallback([&] { ++ended; });
    backend_->startTone(tone("busy.wav", kBusy, 0.3), false, ToneOutput::speakers, ToneLevel::speakers);
    SoundsCountingSource source;
    backend_->playFrom(&source);
    runFor(1500ms);
    // Detached before the local source goes out of scope at the end of the test.
    backend_->playFrom(nullptr);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(source.pulls.load(), 0);
    EXPECT_TRUE(soundsLinesWith(log_, "tone").empty());
    EXPECT_LT(heardOn(speakers, kBusy, 1000), kSilent);
}

// Calls answered by the switch, their RTP to sockets of the test that answer with a tone.
class NoticesPeer : public SoundsPeer {
protected:
    void SetUp() override {
        SoundsPeer::SetUp();
        // A skip or fatal failure in the base SetUp leaves nothing to register; otherwise the
        // ports of the two RTP peers are passed to the switch scenario as rtp1 and rtp2.
        if (IsSkipped() || HasFatalFailure()) return;
        backend_->setCallObserver(&calls_);
        registerWith("tone_switch.xml", false,
                     {"-set", "rtp1", std::to_string(first_.port()), "-set", "rtp2", std::to_string(second_.port())});
    }

    void call(const std::string& id, const std::string& user) { backend_->placeCall(id, "line-1", target(user)); }
    bool answered(std::size_t calls) {
        return waitFor([&] { return calls_.confirmed.size() == calls; });
    }
    static bool farHears(const testing::RtpTonePeer& far, double frequency) { return far.heard(frequency) > kSoundsHeard; }

    Calls calls_;
    testing::RtpTonePeer first_{kFarEnd};
    testing::RtpTonePeer second_{kFarEnd};
};

TEST_F(NoticesPeer, ANoticeIntoTwoCallsIsHeardByBothFarEndsAndOnTheSpeakersThenFinishes) {
    call("c1", "tone1");
    call("c2", "tone2");
    ASSERT_TRUE(answered(2));
    MonitorListener speakers("kelvane_speakers.monitor");
    const std::string missing = (folder_ / "missing.wav").string();
    SoundsProgress progress;
    // The file list mixes an empty name, a file that does not exist and a real tone; only the
    // missing one warns and the tone still plays.
    backend_->announceTo("rec", {"c1", "c2"}, {"", missing, tone("notice.wav", kNotice, 2)}, false, progress.fn());
    // Checked right after announceTo returns, so the start is reported synchronously.
    EXPECT_EQ(progress.seen, std::vector<NoticeProgress>{NoticeProgress::started});
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "the recording notice " + missing + " would not open: "));
    EXPECT_TRUE(waitFor([&] { return farHears(first_, kNotice) && farHears(second_, kNotice); }));
    EXPECT_TRUE(hears(speakers, kNotice));
    // The finish is reported later, once the two-second notice has played out.
    EXPECT_TRUE(waitFor([&] { return progress.seen.size() == 2; }));
    EXPECT_EQ(progress.seen, (std::vector<NoticeProgress>{NoticeProgress::started, NoticeProgress::finished}));
    EXPECT_TRUE(waitFor([&] { return first_.heard(kNotice) < kSilent && second_.heard(kNotice) < kSilent; }));
    EXPECT_TRUE(silent(speakers, kNotice));

    // Nothing to play: failed at once.
    for (const auto& files : {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        SoundsProgress failed;
        backend_->announceTo("other", {"c1"}, files, false, failed.fn());
        EXPECT_EQ(failed.seen, std::vector<NoticeProgress>{NoticeProgress::failed}) << files.size();
    }
}

TEST_F(NoticesPeer, ANoticeWaitsWhileTheCallRingsAndBeginsOnceItIsAnswered) {
    const std::string waiting = "the recording notice has nowhere to play yet: waiting for the conversation to come back";
    // This user's call is not answered yet, so the notice has no leg to play to when it is
    // announced.
    call("c1", "late");
    SoundsProgress progress;
    backend_->announceTo("rec", {"c1"}, {tone("notice.wav", kNotice, 3)}, false, progress.fn());
    EXPECT_TRUE(progress.seen.empty());
    ASSERT_TRUE(answered(1));
    EXPECT_TRUE(waitFor([&] { return !progress.seen.empty(); }));
    EXPECT_EQ(progress.seen, std::vector<NoticeProgress>{NoticeProgress::started});
    // The backend keeps trying while the call rings, but only the first attempt is logged.
    EXPECT_EQ(soundsLinesWith(log_, waiting).size(), 1u) << "retries are silent";
    EXPECT_TRUE(log_.has("sip", core::LogLevel::info, "the conversation is back: playing the recording notice to 1 leg(s)"));
    EXPECT_TRUE(waitFor([&] { return farHears(first_, kNotice); }));
}

TEST_F(NoticesPeer, ANoticeStoppedWhileWaitingNeverPlaysNorReports) {
    call("c1", "late");
    SoundsProgress progress;
    backend_->announceTo("rec", {"c1"}, {tone("notice.wav", kNotice, 3)}, false, progress.fn());
    backend_->stopAnnouncing("rec");
    ASSERT_TRUE(answered(1));
    // Enough packets have arrived after the answer to be sure a notice, had it started, would be
    // measurable.
    ASSERT_TRUE(waitFor([&] { return first_.audioPackets() > 50; }));
    EXPECT_LT(first_.heard(kNotice, 1000), kSilent);
    EXPECT_TRUE(progress.seen.empty());
}

TEST_F(NoticesPeer, BeepsComeOnceEachPeriodOfAtLeastASecondAndStopSilently) {
    call("c1", "tone1");
    ASSERT_TRUE(answered(1));
    ASSERT_TRUE(waitFor([&] { return first_.audioPackets() > 10; }));
    const std::string beep = tone("beep.wav", kNotice, 0.1);
    // A zero period logs the same "every 1s" line as one second, so a shorter period is raised to
    // one second.
    for (const auto period : {1s, 0s}) {
        backend_->beepEvery("rec", {"c1"}, beep, period, false);
        EXPECT_TRUE(log_.has("sip", core::LogLevel::info, "beeping 1 leg(s) every 1s")) << period.count();
        // Beeps counted as they begin; a beep per loop pass would merge into one long tone.
        int beeps = 0;
        bool was = false;
        waitFor([&] {
            // A 60 ms window is short enough to fall silent between beeps; a beep counts only on a
            // change from silent to heard.
            const bool now = first_.heard(kNotice, 60) > kSoundsHeard;
            beeps += now && !was;
            was = now;
            return beeps >= 3;
        });
        EXPECT_EQ(beeps, 3) << period.count();
        backend_->stopAnnouncing("rec");
        // Lets a beep already under way end before counting starts, so its tail is not taken for a
        // new beep.
        runFor(300ms);
        int after = 0;
        was = false;
        const auto until = std::chrono::steady_clock::now() + 1500ms;
        while (std::chrono::steady_clock::now() < until) {
            runFor(20ms);
            const bool now = first_.heard(kNotice, 60) > kSoundsHeard;
            after += now && !was;
            was = now;
        }
        EXPECT_EQ(after, 0) << period.count();
    }
}

// A source of the test's own: a sine, `delivered` samples of each pull, the rest left to the port.
struct SineSource : core::IPlaybackSource {
    SineSource(double frequency, std::size_t delivered) : tone(frequency, 8000), delivered(delivered) {}
    std::uint32_t sampleRate() const override { return 16000; }
    // Flags any pull whose size differs from a bridge frame, and fills only min(delivered, size)
    // samples, returning that count.
    std::uint64_t pull(std::span<std::int16_t> into) override {
        if (into.size() != kBridgeFrame) wrongSize = true;
        const auto self = std::this_thread::get_id();
        std::thread::id none;
        // The first pull stores its thread; on a later pull from a different thread the exchange
        // fails and none holds the stored id, which then differs from self.
        if (!thread.compare_exchange_strong(none, self) && none != self) otherThreads = true;
        const std::size_t n = std::min(delivered, into.size());
        tone.fill(into.data(), n);
        ++pulls;
        return n;
    }
    bool finished() const override { return false; }

    test::Tone tone;
    const std::size_t delivered;
    std::atomic<int> pulls{0};
    std::atomic<bool> wrongSize{false};
    std::atomic<bool> otherThreads{false};
    std::atomic<std::thread::id> thread{};
};

class PlaybackPeer : public SoundsPeer {
protected:
    // Outlive the backend, which may still hold one when a test fails early.
    SineSource first_{kPlayed, kBridgeFrame};
    // A hundred samples are five whole periods, so what each frame delivers joins up in phase.
    SineSource second_{kRing, 100};
};

TEST_F(PlaybackPeer, ASourceIsPulledAFrameATimeOnTheClockAndHeardUntilReplacedOrStopped) {
    // The rate is queried before the backend starts.
    EXPECT_EQ(backend_->playbackRate(), 16000u);
    startBackend();
    MonitorListener speakers("kelvane_speakers.monitor");
    backend_->playFrom(&first_);
    EXPECT_TRUE(hears(speakers, kPlayed));
    EXPECT_FALSE(first_.wrongSize);
    EXPECT_FALSE(first_.otherThreads);
    // Pulled on a thread of the engine's clock, never on the test's thread.
    EXPECT_NE(first_.thread.load(), std::this_thread::get_id());

    // Replaced: the first is never pulled again once playFrom has returned.
    backend_->playFrom(&second_);
    // Taken after playFrom has returned; from here the first source's count must stay the same.
    const int pulled = first_.pulls;
    EXPECT_TRUE(waitFor([&] { return second_.pulls > 25; }));
    EXPECT_EQ(first_.pulls, pulled);
    // The replacement is pulled on the same thread as the first source.
    EXPECT_EQ(second_.thread.load(), first_.thread.load());
    // A hundred samples of each frame, the rest silence: heard, at a fraction of the sine.
    EXPECT_TRUE(hears(speakers, kRing));

    backend_->playFrom(nullptr);
    // No pull may follow the stop, checked again after 300 ms.
    const int stopped = second_.pulls;
    runFor(300ms);
    EXPECT_EQ(second_.pulls, stopped);
    EXPECT_TRUE(silent(speakers, kRing));
}

}  // namespace
}  // namespace kelvane::sip
