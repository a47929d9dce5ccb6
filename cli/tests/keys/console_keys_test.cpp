/*
 * Drives ConsoleKeys through a scripted keyboard, on the fixture's fake SIP backend. Behind it are
 * a real settings controller with CliSettingsSink and a recording controller writing into a test
 * folder. Each test compares what was written to out. press sends one key straight to ConsoleKeys,
 * settles the fixture and takes the output. Timed output is tested by calling pass with explicit
 * time points offset from begin. start rebuilds the settings controller and the keys from a
 * configuration, so a test that changes the configuration or the transfer target calls it before
 * pressing again.
 */
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "call_fixture.h"
#include "kelvane/cli/keys/console_keys.h"
#include "kelvane/cli/settings_sink.h"
#include "kelvane/core/lines/engine.h"
#include "recording/controller_fixture.h"
#include "kelvane/core/runtime/paths.h"
#include "test_folder.h"

namespace kelvane::cli {
namespace {

using namespace std::chrono_literals;
using core::testing::CallControllerTest;

// Keys a test has queued, as a terminal would hand them over.
class ScriptedKeyboard final : public IKeyboard {
public:
    // When not interactive, poll returns nothing even with keys queued, so a test can show that a
    // piped run reads no key.
    bool interactive() const override { return isInteractive; }
    std::optional<char> poll() override {
        // Counted before any check, so the polls of a non-interactive keyboard are counted too.
        ++polls;
        if (!isInteractive || keys.empty()) return std::nullopt;
        const char key = keys.front();
        keys.pop_front();
        return key;
    }
    bool isInteractive = true;
    std::deque<char> keys;
    int polls = 0;
};

// The keys over a real call controller, settings controller and sink, and recording controller, on the
// core's fake SIP backend.
class ConsoleKeysTest : public CallControllerTest {
protected:
    void SetUp() override {
        CallControllerTest::SetUp();
        runAccount.id = "line-1";
        runAccount.username = "alice";
        runAccount.domain = "pbx.example";
        core::StoredConfiguration config;
        config.accounts = {runAccount};
        // The recording section asks for silent consent, which shows up in the "recording ..."
        // line the r key prints.
        config.owned["recording"] = {"recording", R"({"consent":"silent"})"};
        start(config);
    }
    void TearDown() override {
        // The keys go first, before the recordings stop and the fixture tears down the controller
        // and backend they were built over.
        keys.reset();
        recordings.stopAll();
        CallControllerTest::TearDown();
    }

    void start(core::StoredConfiguration config) {
        // The old ConsoleKeys was built over *settings, which the next line replaces, so it has to
        // be destroyed first.
        keys.reset();
        settings = std::make_unique<core::SettingsController>(sink, std::move(config), nullptr, nullptr);
        keys = std::make_unique<ConsoleKeys>(
            keyboard, KeyTargets{*settings, backend, backend, *controller, recordings, runAccount, transferTo}, out,
            begin);
    }

    // What pressing the key printed.
    std::string press(char key) {
        keys->press(key);
        settle();
        return printed();
    }
    std::string printed() {
        std::string text = out.str();
        // Emptying the stream means each press returns only what that key printed.
        out.str({});
        return text;
    }
    static core::AudioDeviceInfo device(const std::string& name, int in, int out) {
        core::AudioDeviceInfo d;
        d.driver = "pulse";
        d.name = name;
        d.inputChannels = in;
        d.outputChannels = out;
        return d;
    }

    TestFolder folder;
    core::testing::FakeTaps taps;
    core::testing::EncoderShelf encoders;
    // Members are built in declaration order. folder, taps and encoders come before recordings,
    // and engine comes before sink, which takes it. Moving any of them below its user would hand
    // it an unbuilt object.
    core::RecordingController recordings{taps, encoders.factory(), folder.path(), nullptr, nullptr};
    core::Engine engine{backend, loop, core::RegistrationPolicy{}, {}};
    std::ostringstream out;
    CliSettingsSink sink{engine, *controller, backend, out};
    core::AccountConfig runAccount;
    std::string transferTo;
    std::unique_ptr<core::SettingsController> settings;
    ScriptedKeyboard keyboard;
    // Taken once at construction. The timed tests pass begin plus fixed offsets, so their results
    // do not depend on the wall clock.
    ConsoleKeys::Clock::time_point begin = ConsoleKeys::Clock::now();
    std::unique_ptr<ConsoleKeys> keys;
};

TEST_F(ConsoleKeysTest, CallKeysWaitForAnActiveCallButQEndsOneThatRings) {
    // With no call, every key in this list prints nothing and sends the backend nothing. The list
    // includes q, and x and z as well.
    for (const char key : {'q', 'h', 'm', '5', 'r', 't', 'x', 'z'}) EXPECT_EQ(press(key), "") << key;
    EXPECT_TRUE(backend.take().empty());

    // A call that is still dialling is not active, so digits, hold, mute and record leave it
    // alone. Only q acts on it.
    const auto ringing = controller->place("line-1", "sip:bob@pbx.example", "");
    settle();
    forget();
    for (const char key : {'5', 'h', 'm', 'r'}) EXPECT_EQ(press(key), "") << key;
    EXPECT_TRUE(backend.actions().empty());
    EXPECT_EQ(call(ringing)->state, core::CallState::dialing);
    // q cancels the call ringing out.
    EXPECT_EQ(press('q'), "");
    EXPECT_TRUE(backend.asked("hangUpCall " + ringing));
    EXPECT_FALSE(call(ringing));

    // And declines the caller ringing here.
    ringIn("in-1");
    forget();
    EXPECT_EQ(press('q'), "");
    // The caller is rejected with 603, SIP's Decline status, and the call leaves the controller.
    EXPECT_TRUE(backend.asked("rejectCall in-1 603"));
    EXPECT_FALSE(call("in-1"));
}

TEST_F(ConsoleKeysTest, DigitsHoldMuteAndHangUp) {
    const auto id = talkTo("sip:bob@pbx.example");
    forget();
    // Each digit is one sendDtmf request and one "sent" line.
    EXPECT_EQ(press('5'), "  sent 5\n");
    EXPECT_EQ(backend.matching("sendDtmf").size(), 1u);
    EXPECT_EQ(press('#'), "  sent #\n");

    EXPECT_EQ(press('h'), "");
    EXPECT_TRUE(call(id)->held);
    forget();
    // While held, a digit is refused with a line naming the reason, and nothing reaches the
    // backend.
    EXPECT_EQ(press('5'), "  5 not sent: the call is on hold\n");
    EXPECT_TRUE(backend.matching("sendDtmf").empty());
    EXPECT_EQ(press('h'), "");
    EXPECT_FALSE(call(id)->held);

    EXPECT_EQ(press('m'), "");
    EXPECT_TRUE(call(id)->muted);
    EXPECT_EQ(press('m'), "");
    EXPECT_FALSE(call(id)->muted);

    EXPECT_EQ(press('q'), "");
    EXPECT_TRUE(backend.asked("hangUpCall " + id));
}

TEST_F(ConsoleKeysTest, TransferNeedsATarget) {
    const auto id = talkTo("sip:bob@pbx.example");
    // With an empty target, t prints the hint and sends no transferCall.
    EXPECT_EQ(press('t'), "  nothing to transfer to; pass --transfer-to\n");
    EXPECT_TRUE(backend.matching("transferCall").empty());

    transferTo = "carol";
    start(settings->inEffect());
    EXPECT_EQ(press('t'), "");
    EXPECT_EQ(backend.matching("transferCall " + id).size(), 1u);
    // The bare target "carol" goes out at the account's domain, pbx.example.
    EXPECT_NE(backend.matching("transferCall")[0].find("carol@pbx.example"), std::string::npos);
}

TEST_F(ConsoleKeysTest, ConferenceJoinsAHeldAndATalkingCall) {
    const auto first = talkTo("sip:bob@pbx.example");
    // With a single call, c has nothing to join.
    EXPECT_EQ(press('c'), "");
    EXPECT_FALSE(call(first)->inConference);

    const auto second = talkTo("sip:carol@pbx.example");
    // Placing the second call puts the first on hold. c then joins the two.
    EXPECT_TRUE(call(first)->held);
    EXPECT_EQ(press('c'), "");
    EXPECT_TRUE(call(first)->inConference);
    EXPECT_TRUE(call(second)->inConference);
    // After the join, a digit is still refused as on hold.
    EXPECT_EQ(press('5'), "  5 not sent: the call is on hold\n");

    EXPECT_EQ(press('s'), "");
    // s takes the current call back out of the conference.
    EXPECT_FALSE(call(controller->current()->id)->inConference);
}

TEST_F(ConsoleKeysTest, RecordStartsAndStops) {
    const auto id = talkTo("sip:bob@pbx.example");
    const auto started = press('r');
    const auto file = core::readablePath(recordings.file(id));
    ASSERT_FALSE(file.empty());
    // The line names the number of legs, the readable path, the consent mode and how many
    // recordings are in progress.
    EXPECT_EQ(started, "  recording 1 leg(s) to " + file + ", consent silent, 1 in progress\n");
    EXPECT_TRUE(recordings.recording(id));

    // 200 ms of talk passes through the taps before the stop, which then reports a size in bytes
    // with the path on the next line.
    taps.talk(200ms);
    const auto stopped = press('r');
    EXPECT_FALSE(recordings.recording(id));
    EXPECT_TRUE(stopped.starts_with("  recorded ")) << stopped;
    EXPECT_TRUE(stopped.ends_with(" bytes\n  " + file + "\n")) << stopped;
}

TEST_F(ConsoleKeysTest, ARecordingThatCannotStartSaysWhere) {
    const auto id = talkTo("sip:bob@pbx.example");
    // An encoder factory that returns nullptr makes every start fail. The message names the folder
    // and then the reason.
    core::RecordingController refusing{taps, [](const auto&, const auto&) { return nullptr; }, folder.path(),
                                       nullptr, nullptr};
    keys = std::make_unique<ConsoleKeys>(
        keyboard, KeyTargets{*settings, backend, backend, *controller, refusing, runAccount, ""}, out, begin);
    const auto said = press('r');
    EXPECT_TRUE(said.starts_with("  cannot record into " + folder.path().string() + ": ")) << said;
    EXPECT_FALSE(refusing.recording(id));
}

TEST_F(ConsoleKeysTest, MicrophoneAndRingerWalkThePresentDevices) {
    // No microphone at all: the system default, which is already chosen, so nothing changes.
    backend.deviceList = {device("Speaker", 0, 2)};
    EXPECT_EQ(press('M'), "microphone -> (system default)\n");

    backend.deviceList = {device("Headset", 1, 2), device("Speaker", 0, 2), device("Webcam", 2, 0)};
    auto config = settings->inEffect();
    // A configured microphone that is not in the list counts as absent. The first M lands on the
    // system default and clears the setting to AudioDevice{}.
    config.settings.audio.microphone = {"pulse", "Gone"};
    start(config);
    EXPECT_TRUE(press('M').starts_with("microphone -> (system default)\n"));
    EXPECT_EQ(settings->inEffect().settings.audio.microphone, core::AudioDevice{});
    // M then walks the devices with input channels in list order. From the default it goes to
    // Headset (1 in), then Webcam (2 in), then back to the default, skipping Speaker with 0 in.
    const auto headset = press('M');
    EXPECT_TRUE(headset.starts_with("microphone -> Headset [pulse]\n")) << headset;
    EXPECT_NE(headset.find("  microphone: now\n"), std::string::npos) << headset;
    EXPECT_TRUE(press('M').starts_with("microphone -> Webcam [pulse]\n"));
    EXPECT_TRUE(press('M').starts_with("microphone -> (system default)\n"));

    // R walks the devices with output channels instead. From the default it goes to Headset, then
    // Speaker, skipping Webcam with 0 out.
    EXPECT_TRUE(press('R').starts_with("ringer -> Headset [pulse]\n"));
    EXPECT_TRUE(press('R').starts_with("ringer -> Speaker [pulse]\n"));
    EXPECT_EQ(settings->inEffect().settings.audio.ringer.name, "Speaker");
}

TEST_F(ConsoleKeysTest, CodecsWalkTheOfferedListAndWrap) {
    EXPECT_EQ(press('C'), "no codecs\n");
    backend.codecList = {core::describeCodec("opus/48000/2"), core::describeCodec("G722/16000"),
                         core::describeCodec("PCMU/8000")};
    // Each C moves the next format to the head. Starting from opus, G722, PCMU, the heads run
    // G722, then PCMU, then opus, and wrap to G722 on the fourth press. Ids are compared by
    // prefix, since the rest of each id may carry the rate.
    const std::vector<std::string> heads = {"G722", "PCMU", "opus", "G722"};
    for (const auto& head : heads) {
        const auto said = press('C');
        EXPECT_TRUE(said.starts_with("codecs -> " + head + ", ")) << said;
        EXPECT_EQ(settings->inEffect().settings.calls.codecs.front().id.substr(0, head.size()), head);
    }
}

TEST_F(ConsoleKeysTest, ExpiryAndDtmfSwitchBackAndForth) {
    using std::chrono::seconds;
    auto expiry = [&] { return settings->inEffect().accounts.front().expirySeconds; };
    // E switches 300 s to 600 s and back. Any other value, such as 3600 s, goes back to 300 s.
    press('E');
    EXPECT_EQ(expiry(), seconds(600));
    press('E');
    EXPECT_EQ(expiry(), seconds(300));
    auto config = settings->inEffect();
    config.accounts.front().expirySeconds = seconds(3600);
    start(config);
    press('E');
    EXPECT_EQ(expiry(), seconds(300));

    auto dtmf = [&] { return settings->inEffect().accounts.front().dtmfTransport; };
    // From rfc2833, X gives sip-info, re-registers the account at once and reports "now". A second
    // X switches back.
    const auto said = press('X');
    EXPECT_EQ(dtmf(), core::DtmfTransport::sipInfo);
    EXPECT_NE(said.find("  account line-1 re-registering, dtmf sip-info\n"), std::string::npos) << said;
    EXPECT_NE(said.find("  account: now\n"), std::string::npos) << said;
    press('X');
    EXPECT_EQ(dtmf(), core::DtmfTransport::rfc2833);

    config = settings->inEffect();
    // With the only account disabled, X finds nothing to change.
    config.accounts.front().enabled = false;
    start(config);
    EXPECT_EQ(press('X'), "no account to change\n");
}

TEST_F(ConsoleKeysTest, SettingsListingShowsWhatWaits) {
    auto config = settings->inEffect();
    config.owned["appearance"] = {"application", R"({"theme":"dark"})"};
    start(config);
    EXPECT_EQ(press('S'),
              "settings:\n"
              "  microphone (system default)\n"
              "  speakers   (system default)\n"
              "  ringer     (system default)\n"
              "  dials on   line-1\n"
              "  codecs     (the stack's own order)\n"
              "  language   (system)\n"
              "  theme      dark\n"
              "  account    line-1 sip:alice@pbx.example expiry 300s\n"
              "  nothing waiting\n");

    // Removing a line waits for the call on it.
    auto second = runAccount;
    second.id = "line-2";
    second.username = "bob";
    config = settings->inEffect();
    config.accounts.push_back(second);
    start(config);
    const auto id = talkTo("sip:carol@pbx.example", "line-2");
    config.accounts.pop_back();
    // The request drops line-2 while a call is on it, so the change waits for that call. printed()
    // discards what the request wrote, so the listing below stands alone.
    settings->request(config, controller->calls());
    printed();
    const auto listed = press('S');
    EXPECT_TRUE(listed.ends_with("  account    line-1 sip:alice@pbx.example expiry 300s\n"
                                 "  account    line-2 sip:bob@pbx.example expiry 300s\n"
                                 "  waiting:\n"
                                 "  account: when-calls-end " + id + "\n"))
        << listed;
}

TEST_F(ConsoleKeysTest, LevelLineFollowsTheMeterOrATalkingCall) {
    backend.levels = core::AudioLevels{12, 200};
    // With levels available but neither the meter on nor a call, pass prints nothing.
    keys->pass(begin);
    EXPECT_EQ(printed(), "");  // neither meter nor call

    EXPECT_EQ(press('L'), "level meter on\n");
    EXPECT_TRUE(backend.metering);
    // The first line after the meter goes on is preceded by the key summary. That summary is
    // printed once only.
    keys->pass(begin);
    const auto first = printed();
    EXPECT_TRUE(first.starts_with("  keys: 0-9 * # dial, h hold/resume")) << first;
    EXPECT_TRUE(first.ends_with(", E expiry\n  mic 12/255, speaker 200/255\n")) << first;
    // Half a second later nothing is due. At begin plus 1 s the level line comes back alone.
    keys->pass(begin + 500ms);
    EXPECT_EQ(printed(), "");
    keys->pass(begin + 1s);
    EXPECT_EQ(printed(), "  mic 12/255, speaker 200/255\n");  // the key line only once

    EXPECT_EQ(press('L'), "level meter off\n");
    EXPECT_FALSE(backend.metering);
    // Once the meter is off and no call talks, no level line is printed.
    keys->pass(begin + 3s);
    EXPECT_EQ(printed(), "");

    // A talking call brings the line back; without levels from the backend only the due time moves.
    talkTo("sip:bob@pbx.example");
    // A talking call brings the level line back without the meter. Once the backend has no levels,
    // the pass at 5 s prints nothing.
    keys->pass(begin + 4s);
    EXPECT_EQ(printed(), "  mic 12/255, speaker 200/255\n");
    backend.levels.reset();
    keys->pass(begin + 5s);
    EXPECT_EQ(printed(), "");
}

TEST_F(ConsoleKeysTest, WithoutATerminalNoKeyIsReadAndNoKeyLineShown) {
    keyboard.isInteractive = false;
    keyboard.keys = {'q'};
    backend.levels = core::AudioLevels{1, 2};
    const auto id = talkTo("sip:bob@pbx.example");
    // One level line for each of the three seconds and no key summary. The queued q is never read,
    // so the call stays active.
    for (int second = 0; second < 3; ++second) keys->pass(begin + std::chrono::seconds(second));
    settle();
    EXPECT_EQ(printed(), "  mic 1/255, speaker 2/255\n  mic 1/255, speaker 2/255\n  mic 1/255, speaker 2/255\n");
    EXPECT_EQ(call(id)->state, core::CallState::active);
}

TEST_F(ConsoleKeysTest, APassCarriesOutAWaitingKey) {
    const auto id = talkTo("sip:bob@pbx.example");
    keyboard.keys = {'m', 'D'};
    backend.deviceList = {device("Headset", 1, 2)};
    // Both queued keys come off the keyboard through pass. By the second pass, m has muted the
    // call without printing anything, and D has printed the device list.
    keys->pass(begin - 1s);
    settle();
    EXPECT_TRUE(call(id)->muted);
    keys->pass(begin - 1s);
    EXPECT_EQ(printed(), "1 sound device(s), 0 hidden as plumbing or as the sound server:\n"
                         "  Headset  (Headset [pulse]) in=1 out=2\n");
}

}  // namespace
}  // namespace kelvane::cli
