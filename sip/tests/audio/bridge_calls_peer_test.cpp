// Calls' audio through the backend on the null device, to far ends on 127.0.0.1: a sipp switch
// answers and points each call's RTP at a socket of the test that answers with a tone of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>

#include "rtp_tone_peer.h"
#include "bridge/bridge_signals.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "kelvane/sip/bridge/bridge_format.h"
#include "kelvane/testkit/quiet_call_observer.h"
#include "log_capture.h"
#include "pulse_server.h"
#include "sip_peer.h"

namespace kelvane::sip {
namespace {

using std::chrono::milliseconds;
using testing::Peer;
using testing::RtpTonePeer;

constexpr double kFirst = 400, kSecond = 1000;
constexpr double kSine = 600;  // the microphone's, on the private sound server

struct NoPasswords : core::ICredentialProvider {
    std::optional<std::string> password(const std::string&) const override { return std::nullopt; }
};

struct Registered : core::ISipBackend::Observer {
    void onRegistrationOutcome(const std::string&, const core::RegistrationOutcome& outcome) override {
        if (outcome.registered) ++count;
    }
    int count = 0;
};

struct Confirmed : testkit::QuietCallObserver {
    void onCallProgress(const core::CallProgress& progress) override {
        if (progress.stage == core::CallStage::confirmed) confirmed.insert(progress.callId);
        if (progress.stage == core::CallStage::disconnected) ended.insert(progress.callId);
    }
    std::set<std::string> confirmed;
    std::set<std::string> ended;
};

struct QuietWatch : DeviceWatch {};

core::AudioDeviceInfo aCard() {
    core::AudioDeviceInfo card;
    card.driver = "pulse";
    card.name = "Test card";
    card.inputChannels = 1;
    card.outputChannels = 2;
    return card;
}

struct RingFrame {
    std::uint64_t timestamp;
    std::vector<std::int16_t> samples;
};

std::vector<RingFrame> drain(core::RecordingRing& ring) {
    std::vector<RingFrame> frames;
    std::vector<std::int16_t> into(4 * kBridgeFrame);
    core::RecordingRing::Frame frame;
    while (ring.read(frame, into))
        frames.push_back({frame.timestamp, {into.begin(), into.begin() + static_cast<long>(frame.samples)}});
    return frames;
}

// The newest second of a ring's frames as one block.
std::vector<std::int16_t> lastSecond(const std::vector<RingFrame>& frames) {
    std::vector<std::int16_t> joined;
    const std::size_t from = frames.size() > 50 ? frames.size() - 50 : 0;
    for (std::size_t i = from; i < frames.size(); ++i)
        joined.insert(joined.end(), frames[i].samples.begin(), frames[i].samples.end());
    return joined;
}

class BridgeCallsPeer : public ::testing::Test {
protected:
    void SetUp() override {
        profile_ = testing::makeTempDir("kelvane-bridge-calls");
        ::setenv("KELVANE_PROFILE", profile_.c_str(), 1);
        LinphoneOptions options;
        options.nullSoundDevice = !withACard_ && !onPulse_;
        MachineSound machine;
        if (withACard_) machine.devices = {aCard()};
        // A made-up card is never opened on the machine's own sound server.
        if (withACard_) noServer_.emplace();
        if (onPulse_) {
            startPulse();
            if (IsSkipped() || HasFatalFailure()) return;
        }
        LinphoneStack::SoundReader readSound = [machine] { return machine; };
        if (onPulse_) readSound = nullptr;  // the private server's devices
        backend_ = std::make_unique<LinphoneBackend>(
            loop_, passwords_, options,
            LinphoneBackend::MachineAccess{readSound,
                                           [this](std::function<void()> onChange) -> std::unique_ptr<DeviceWatch> {
                                               machineMoves_ = std::move(onChange);
                                               return std::make_unique<QuietWatch>();
                                           }});
        backend_->setObserver(&registered_);
        backend_->setCallObserver(&calls_);

        const std::uint16_t port = testing::freePort();
        switch_ = std::make_unique<Peer>(std::vector<std::string>{
            "sipp", "-sf", testing::sippScenario("tone_switch.xml").string(), "-i", "127.0.0.1", "-p",
            std::to_string(port), "-t", "u1", "-set", "rtp1", std::to_string(first_.port()), "-set", "rtp2",
            std::to_string(second_.port()), "-nostdin", "-nd"});
        ASSERT_TRUE(switch_->started());
        ASSERT_TRUE(testing::waitForListener("-lun", port));
        ASSERT_TRUE(backend_->start().started);
        backend_->requestRegistration(testkit::aliceAt(port));
        ASSERT_TRUE(waitFor([&] { return registered_.count > 0; }));
        target_ = [port](const std::string& user) { return "sip:" + user + "@127.0.0.1:" + std::to_string(port); };
    }

    void TearDown() override {
        backend_.reset();
        tone_.reset();
        pulse_.reset();
        ::unsetenv("KELVANE_PROFILE");
        std::error_code ignored;
        std::filesystem::remove_all(profile_, ignored);
    }

    // Both calls placed, answered and carrying the far ends' audio.
    void placeBoth() {
        backend_->placeCall("c1", "line-1", target_("tone1"));
        backend_->placeCall("c2", "line-1", target_("tone2"));
        ASSERT_TRUE(waitFor([&] { return calls_.confirmed.size() == 2; }));
        ASSERT_TRUE(waitFor([&] { return first_.audioPackets() > 10 && second_.audioPackets() > 10; }));
    }

    template <typename Done>
    bool waitFor(Done done, int seconds = 15) {
        return testing::runUntil(loop_, done, seconds);
    }
    void runFor(milliseconds time) { testing::runLoopFor(loop_, time); }

    // A private sound server whose default source is the monitor of a sink playing a sine, as a
    // microphone would deliver it, with a silent source beside it.
    void startPulse() {
        pulse_.emplace(std::vector<std::string>{"module-null-sink sink_name=kelvane_speakers",
                                                "module-null-sink sink_name=kelvane_tone",
                                                "module-null-source source_name=kelvane_mic"});
        if (!pulse_->available()) GTEST_SKIP() << "no PulseAudio daemon can run here";
        testkit::writeTone(pulse_->dir() / "tone.wav", kSine, 120);
        tone_.emplace(testkit::FakeApplication::plays("kelvane_tone", pulse_->dir() / "tone.wav", "paplay", "tone"));
        ASSERT_TRUE(tone_->running());
        ASSERT_TRUE(pulse_->pactl("set-default-source kelvane_tone.monitor"));
        ASSERT_TRUE(pulse_->pactl("set-default-sink kelvane_speakers"));
    }

    testing::LogCapture log_;
    bool withACard_ = false;
    bool onPulse_ = false;
    std::optional<testkit::NoSoundServer> noServer_;
    std::optional<testkit::PulseDaemon> pulse_;
    std::optional<testkit::FakeApplication> tone_;
    std::function<void()> machineMoves_;
    std::filesystem::path profile_;
    core::EventLoop loop_;
    NoPasswords passwords_;
    Registered registered_;
    Confirmed calls_;
    RtpTonePeer first_{kFirst};
    RtpTonePeer second_{kSecond};
    std::unique_ptr<Peer> switch_;
    std::unique_ptr<LinphoneBackend> backend_;
    std::function<std::string(const std::string&)> target_;
};

TEST_F(BridgeCallsPeer, RecordingsHoldOnlyTheRecordedCallsInWholeFramesOnTheBridgesClock) {
    placeBoth();
    core::RecordingFeed& feed = backend_->openRecording("rec");
    backend_->recordCalls("rec", {"c1"}, true);
    runFor(milliseconds(1500));
    backend_->recordCalls("rec", {"c1"}, true);  // the same again changes nothing

    feed.openListening();
    backend_->recordCalls("rec", {"c1"}, true);
    runFor(milliseconds(600));

    const auto far = drain(feed.farSide());
    // Whole frames on the bridge's clock; a tick the far end's audio missed moves the clock on
    // without a frame, so the only gaps are whole frames too.
    ASSERT_GT(far.size(), 60u);
    std::size_t consecutive = 0;
    for (std::size_t i = 1; i < far.size(); ++i) {
        ASSERT_EQ(far[i].samples.size(), kBridgeFrame);
        ASSERT_GT(far[i].timestamp, far[i - 1].timestamp);
        ASSERT_EQ((far[i].timestamp - far[0].timestamp) % kBridgeFrame, 0u);
        if (far[i].timestamp == far[i - 1].timestamp + kBridgeFrame) ++consecutive;
    }
    EXPECT_GT(consecutive, far.size() * 8 / 10);
    const auto heard = lastSecond(far);
    EXPECT_GT(test::toneAmplitude(heard, kFirst), 4000);
    EXPECT_LT(test::toneAmplitude(heard, kSecond), 100);

    const auto stems = feed.stems();
    ASSERT_EQ(stems.size(), 1u);
    EXPECT_EQ(stems[0].name, "c1");
    EXPECT_GT(test::toneAmplitude(lastSecond(drain(*stems[0].ring)), kFirst), 4000);
    ASSERT_NE(feed.farListening(), nullptr);
    EXPECT_GT(feed.farListening()->waiting(), 10 * kBridgeFrame);
    // The null device says nothing: the near side's clocks move on without samples.
    EXPECT_NE(feed.nearListening()->begins(), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(feed.nearListening()->waiting(), 0u);
    EXPECT_GT(feed.nearSide().clock(), 60 * kBridgeFrame);

    // On the null device there is nothing to meter.
    EXPECT_EQ(backend_->audioLevels(), std::nullopt);

    backend_->closeRecording("rec");
    EXPECT_EQ(&backend_->openRecording("next"), &feed);
}

// A far end hears a tone when most of its packets carry it near full strength.
constexpr double kHeard = 4000;

TEST_F(BridgeCallsPeer, RoutedCallsHearEachOtherAndRoutedApartDoNot) {
    // Judged over most of a second, so that a late packet or two does not decide.
    constexpr int kWindow = 800;
    placeBoth();
    backend_->routeAudioTo({"c1", "c2"});
    runFor(milliseconds(1200));
    EXPECT_GT(second_.heardSteadily(kFirst, kWindow), kHeard);
    EXPECT_GT(first_.heardSteadily(kSecond, kWindow), kHeard);

    backend_->routeAudioTo({"c1"});
    runFor(milliseconds(1200));
    EXPECT_LT(second_.heard(kFirst, kWindow), 100);
    EXPECT_LT(first_.heard(kSecond, kWindow), 100);

    // Muted, a conference member is still heard by the others.
    backend_->routeAudioTo({"c1", "c2"});
    backend_->setCallMuted("c1", true);
    runFor(milliseconds(1200));
    EXPECT_GT(second_.heardSteadily(kFirst, kWindow), kHeard);

    backend_->hangUpCall("c1");
    backend_->hangUpCall("c2");
    ASSERT_TRUE(waitFor([&] { return calls_.ended.size() == 2; }));
}

// Counts the stack's lines that contain the text.
std::size_t linesWith(const testing::LogCapture& log, const std::string& text) {
    std::size_t count = 0;
    for (const auto& line : log.lines())
        if (line.message.find(text) != std::string::npos) ++count;
    return count;
}

TEST_F(BridgeCallsPeer, ReInvitesRestartTheStreamOnTheSameCardAndPort) {
    backend_->placeCall("c1", "line-1", target_("holds"));
    ASSERT_TRUE(waitFor([&] { return calls_.confirmed.size() == 1; }));
    core::RecordingFeed& feed = backend_->openRecording("rec");
    backend_->recordCalls("rec", {"c1"}, false);
    // Held by the far end and taken back, each by a re-INVITE, about two seconds and a half apart; a loaded
    // machine may take longer, so wait for the stream to stop and start again and for audio to flow anew.
    ASSERT_TRUE(waitFor([&] { return linesWith(log_, "KelvaneCardRead") >= 2u; }));
    const std::size_t sent = first_.audioPackets();
    ASSERT_TRUE(waitFor([&] { return first_.audioPackets() > sent + 30; }));
    drain(feed.farSide());
    runFor(milliseconds(1000));

    EXPECT_GT(test::toneAmplitude(lastSecond(drain(feed.farSide())), kFirst), 4000);
    EXPECT_EQ(linesWith(log_, "its audio runs on the stack's sound card"), 1u);
}

class BridgeCallsOnACardPeer : public BridgeCallsPeer {
protected:
    BridgeCallsOnACardPeer() { withACard_ = true; }
};

TEST_F(BridgeCallsOnACardPeer, AChangeOfDevicesWaitsUntilTheCallsHaveLetTheDeviceGo) {
    int changes = 0;
    backend_->setDevicesChangedCallback([&] { ++changes; });
    placeBoth();
    machineMoves_();
    runFor(milliseconds(300));
    EXPECT_EQ(changes, 0);

    backend_->hangUpCall("c1");
    backend_->hangUpCall("c2");
    EXPECT_TRUE(waitFor([&] { return changes == 1; }));
    runFor(milliseconds(200));
    EXPECT_EQ(changes, 1);
}

// A machine with a sound device, and no switch: the meter and the reasons to want the device.
TEST(BackendMeterPeer, TheMeterWantsTheSoundDeviceAndLevelsAreRead) {
    const auto profile = testing::makeTempDir("kelvane-bridge-meter");
    ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
    testkit::NoSoundServer noServer;
    core::EventLoop loop;
    NoPasswords passwords;
    MachineSound machine;
    machine.devices = {aCard()};
    LinphoneBackend backend(loop, passwords, LinphoneOptions{},
                            LinphoneBackend::MachineAccess{[machine] { return machine; },
                                                           [](std::function<void()>) -> std::unique_ptr<DeviceWatch> {
                                                               return std::make_unique<QuietWatch>();
                                                           }});
    std::vector<bool> wanted;
    backend.setSoundDeviceWantedCallback([&](bool want) { wanted.push_back(want); });
    EXPECT_EQ(backend.audioLevels(), std::nullopt);  // not running
    backend.startMetering();
    EXPECT_FALSE(backend.metering());
    ASSERT_TRUE(backend.start().started);
    ASSERT_FALSE(backend.nullSoundDevice());
    backend.startMetering();
    backend.startMetering();
    EXPECT_TRUE(backend.metering());
    // Slot 0 says nothing until a sound card drives it: levels of silence.
    EXPECT_EQ(backend.audioLevels(), (core::AudioLevels{0, 0}));
    backend.applyVolumes({30, 80, 50, 50});
    EXPECT_FLOAT_EQ(backend.microphoneLevelOnThePort().value_or(-1), 0.3f);
    backend.stopMetering();
    backend.stopMetering();
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
    backend.stop();
    ::unsetenv("KELVANE_PROFILE");
    std::error_code ignored;
    std::filesystem::remove_all(profile, ignored);
}

// The median of a tone's amplitude frame by frame: a frame the sound card's clock slipped on does
// not decide.
double steadyTone(const std::vector<RingFrame>& frames, double frequency) {
    std::vector<double> amplitudes;
    for (const auto& frame : frames) amplitudes.push_back(test::toneAmplitude(frame.samples, frequency));
    if (amplitudes.empty()) return 0;
    std::nth_element(amplitudes.begin(), amplitudes.begin() + static_cast<long>(amplitudes.size() / 2), amplitudes.end());
    return amplitudes[amplitudes.size() / 2];
}

class BridgeCallsOnPulsePeer : public BridgeCallsPeer {
protected:
    BridgeCallsOnPulsePeer() { onPulse_ = true; }

    // The first call up and routed, its far end hearing the microphone.
    void callAndRoute() {
        backend_->placeCall("c1", "line-1", target_("tone1"));
        ASSERT_TRUE(waitFor([&] { return calls_.confirmed.size() == 1; }));
        backend_->routeAudioTo({"c1"});
        ASSERT_TRUE(waitFor([&] { return farHearsTheMicrophone(); }, 20));
    }
    bool farHearsTheMicrophone() const { return first_.heardSteadily(kSine, kWindow) > kHeard; }
    bool farHearsNoMicrophone() const { return first_.heard(kSine, kWindow) < 100; }

    static constexpr int kWindow = 600;
};

TEST_F(BridgeCallsOnPulsePeer, TheFarEndHearsTheMicrophoneWhileRoutedAndLevelsFollow) {
    callAndRoute();
    struct Case {
        const char* what;
        int microphoneVolume;
        std::vector<std::string> routed;
        bool farHears;
        bool microphoneLevel;
        bool speakerLevel;
    };
    const Case cases[] = {
        {"routed", 80, {"c1"}, true, true, true},
        {"at microphone volume 0", 0, {"c1"}, false, false, true},
        {"routed again", 80, {"c1"}, true, true, true},
        {"with nothing routed", 80, {}, false, true, false},
    };
    for (const auto& c : cases) {
        backend_->applyVolumes({c.microphoneVolume, 80, 50, 50});
        backend_->routeAudioTo(c.routed);
        EXPECT_TRUE(waitFor([&] { return c.farHears ? farHearsTheMicrophone() : farHearsNoMicrophone(); }, 20))
            << c.what;
        // Levels of one frame each, so both are waited for.
        EXPECT_TRUE(waitFor([&] {
            const auto levels = backend_->audioLevels();
            return levels && (levels->microphone > 0) == c.microphoneLevel && (levels->speaker > 0) == c.speakerLevel;
        }))
            << c.what;
    }
    backend_->hangUpCall("c1");
    ASSERT_TRUE(waitFor([&] { return calls_.ended.size() == 1; }));
}

TEST_F(BridgeCallsOnPulsePeer, ChosenSourcesMoveSlotZeroAndALostOneIsReportedOnce) {
    std::vector<core::DeviceRole> lost;
    core::AudioSettings settings;
    backend_->setDeviceLostCallback([&](core::DeviceRole role) {
        lost.push_back(role);
        backend_->applyAudio(settings);  // as the interface does: the settings again, the lost device missing
    });
    callAndRoute();

    settings.microphone = {"", "kelvane_mic"};
    const auto applied = backend_->applyAudio(settings);
    EXPECT_EQ(applied.microphone.use, core::DeviceUse::chosen);
    EXPECT_TRUE(log_.has("sip", core::LogLevel::info, "microphone chosen, speakers system-default, ringer system-default"));
    EXPECT_TRUE(waitFor([&] { return farHearsNoMicrophone(); }, 20));

    settings.microphone = {};
    backend_->applyAudio(settings);
    EXPECT_TRUE(waitFor([&] { return farHearsTheMicrophone(); }, 20));

    // The chosen source goes away under the call: reported once, and the default takes over.
    settings.microphone = {"", "kelvane_mic"};
    backend_->applyAudio(settings);
    EXPECT_TRUE(waitFor([&] { return farHearsNoMicrophone(); }, 20));
    std::string modules;
    ASSERT_TRUE(pulse_->pactl("list short modules", &modules));
    const auto at = modules.find("source_name=kelvane_mic");
    ASSERT_NE(at, std::string::npos);
    const auto line = modules.rfind('\n', at);
    const std::string id = modules.substr(line == std::string::npos ? 0 : line + 1);
    ASSERT_TRUE(pulse_->pactl("unload-module " + id.substr(0, id.find('\t'))));
    EXPECT_TRUE(waitFor([&] { return !lost.empty(); }));
    EXPECT_TRUE(waitFor([&] { return farHearsTheMicrophone(); }, 20));
    EXPECT_EQ(lost, (std::vector<core::DeviceRole>{core::DeviceRole::capture}));
    EXPECT_TRUE(log_.has("sip", core::LogLevel::warning, "the capture device stopped working"));
    backend_->hangUpCall("c1");
    ASSERT_TRUE(waitFor([&] { return calls_.ended.size() == 1; }));
}

TEST_F(BridgeCallsOnPulsePeer, TheMeterWantsTheSoundDeviceAndReadsTheMicrophone) {
    std::vector<bool> wanted;
    backend_->setSoundDeviceWantedCallback([&](bool want) { wanted.push_back(want); });
    EXPECT_EQ(backend_->audioLevels(), (core::AudioLevels{0, 0}));  // nothing open yet
    backend_->startMetering();
    EXPECT_EQ(wanted, (std::vector<bool>{true}));
    EXPECT_TRUE(waitFor([&] { return backend_->audioLevels().value_or(core::AudioLevels{}).microphone > 0; }));
    EXPECT_EQ(backend_->audioLevels()->speaker, 0u);
    backend_->stopMetering();
    EXPECT_EQ(wanted, (std::vector<bool>{true, false}));
    // Let go, the device closes and says nothing more.
    EXPECT_TRUE(waitFor([&] { return backend_->audioLevels() == core::AudioLevels{0, 0}; }));
}

TEST_F(BridgeCallsOnPulsePeer, MuteSilencesTheMicrophoneForTheCallAndItsLiveListenerButNotItsRecording) {
    placeBoth();
    backend_->routeAudioTo({"c1", "c2"});
    core::RecordingFeed& feed = backend_->openRecording("rec");
    feed.openListening();
    backend_->recordCalls("rec", {"c1"}, false);
    ASSERT_TRUE(waitFor([&] { return farHearsTheMicrophone(); }, 20));
    ASSERT_TRUE(waitFor([&] { return feed.nearListening()->waiting() > 10 * kBridgeFrame; }));

    backend_->setCallMuted("c1", true);
    EXPECT_TRUE(waitFor([&] { return farHearsNoMicrophone(); }, 20));
    // The conference goes on: the muted call and its partner still hear each other, and the
    // partner still hears the microphone.
    EXPECT_GT(first_.heardSteadily(kSecond, kWindow), kHeard);
    EXPECT_GT(second_.heardSteadily(kFirst, kWindow), kHeard);
    EXPECT_GT(second_.heardSteadily(kSine, kWindow), kHeard);

    drain(feed.nearSide());
    std::vector<std::int16_t> into(4 * kBridgeFrame);
    core::RealtimeRing::Frame piece;
    while (feed.nearListening()->read(piece, into)) {
    }
    runFor(milliseconds(1000));
    EXPECT_GT(steadyTone(drain(feed.nearSide()), kSine), 4000);
    EXPECT_EQ(feed.nearListening()->waiting(), 0u);

    backend_->setCallMuted("c1", false);
    EXPECT_TRUE(waitFor([&] { return farHearsTheMicrophone(); }, 20));
    backend_->hangUpCall("c1");
    backend_->hangUpCall("c2");
    ASSERT_TRUE(waitFor([&] { return calls_.ended.size() == 2; }));
}

}  // namespace
}  // namespace kelvane::sip
