// Calls' audio through the backend on the null device, to far ends on 127.0.0.1: a sipp switch
// answers and points each call's RTP at a socket of the test that answers with a tone of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "audio/rtp_tone_peer.h"
#include "bridge/bridge_signals.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "kelvane/sip/bridge/bridge_format.h"
#include "log_capture.h"
#include "pulse_server.h"
#include "quiet_call_observer.h"
#include "sip_peer.h"

namespace kelvane::sip {
namespace {

using std::chrono::milliseconds;
using testing::Peer;
using testing::RtpTonePeer;

constexpr double kFirst = 400, kSecond = 1000;

struct NoPasswords : core::ICredentialProvider {
    std::optional<std::string> password(const std::string&) const override { return std::nullopt; }
};

struct Registered : core::ISipBackend::Observer {
    void onRegistrationOutcome(const std::string&, const core::RegistrationOutcome& outcome) override {
        if (outcome.registered) ++count;
    }
    int count = 0;
};

struct Confirmed : testing::QuietCallObserver {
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
        options.nullSoundDevice = !withACard_;
        MachineSound machine;
        if (withACard_) machine.devices = {aCard()};
        backend_ = std::make_unique<LinphoneBackend>(
            loop_, passwords_, options,
            LinphoneBackend::MachineAccess{[machine] { return machine; },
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
        core::AccountConfig line;
        line.id = "line-1";
        line.username = "alice";
        line.domain = "127.0.0.1";
        line.port = port;
        line.expirySeconds = std::chrono::seconds(120);
        backend_->requestRegistration(line);
        ASSERT_TRUE(waitFor([&] { return registered_.count > 0; }));
        target_ = [port](const std::string& user) { return "sip:" + user + "@127.0.0.1:" + std::to_string(port); };
    }

    void TearDown() override {
        backend_.reset();
        ::unsetenv("KELVANE_PROFILE");
        std::error_code ignored;
        std::filesystem::remove_all(profile_, ignored);
    }

    // Both calls placed, answered and carrying the far ends' audio.
    void placeBoth() {
        backend_->placeCall("c1", "line-1", target_("tone1"));
        backend_->placeCall("c2", "line-1", target_("tone2"));
        ASSERT_TRUE(waitFor([&] { return calls_.confirmed.size() == 2; }));
        ASSERT_TRUE(waitFor([&] { return first_.packetsHeard() > 10 && second_.packetsHeard() > 10; }));
    }

    template <typename Done>
    bool waitFor(Done done, int seconds = 15) {
        return testing::runUntil(loop_, done, seconds);
    }
    void runFor(milliseconds time) { testing::runLoopFor(loop_, time); }

    testing::LogCapture log_;
    bool withACard_ = false;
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

TEST_F(BridgeCallsPeer, RoutedCallsHearEachOtherAndRoutedApartDoNot) {
    // Judged over most of a second, so that a late packet or two does not decide.
    constexpr int kWindow = 800;
    placeBoth();
    backend_->routeAudioTo({"c1", "c2"});
    runFor(milliseconds(1200));
    EXPECT_GT(second_.heard(kFirst, kWindow), 1500);
    EXPECT_GT(first_.heard(kSecond, kWindow), 1500);

    backend_->routeAudioTo({"c1"});
    runFor(milliseconds(1200));
    EXPECT_LT(second_.heard(kFirst, kWindow), 100);
    EXPECT_LT(first_.heard(kSecond, kWindow), 100);

    // Muted, a conference member is still heard by the others.
    backend_->routeAudioTo({"c1", "c2"});
    backend_->setCallMuted("c1", true);
    runFor(milliseconds(1200));
    EXPECT_GT(second_.heard(kFirst, kWindow), 1500);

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
    // Held by the far end and taken back, each by a re-INVITE, within two seconds and a half.
    runFor(milliseconds(2500));
    ASSERT_GE(linesWith(log_, "KelvaneCardRead"), 2u);  // the stream stopped and started again
    drain(feed.farSide());
    const std::size_t sent = first_.packetsHeard();
    runFor(milliseconds(1000));

    EXPECT_GT(test::toneAmplitude(lastSecond(drain(feed.farSide())), kFirst), 4000);
    EXPECT_GT(first_.packetsHeard(), sent + 30);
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

}  // namespace
}  // namespace kelvane::sip
