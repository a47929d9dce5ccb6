/*
 * Drives `CliSettingsSink`, which takes each kind of settings change (audio, ringtone, volumes,
 * call settings, accounts) to the SIP backend, the registration engine and the call controller,
 * and prints a short line for each. The fixture builds all three on one event loop over the fake
 * backend and points the sink at a string stream. Tests read `printed()` for the lines and
 * `backend.take()` for the backend calls, in order. Events the backend raises, such as a lost
 * device or a registration outcome, are followed by `settle()` before anything is checked. The
 * last test feeds whole configurations through the core's settings controller to show which lines
 * and calls a difference produces.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fake_backend.h"
#include "kelvane/cli/settings_sink.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/settings/settings_controller.h"

namespace kelvane::cli {
namespace {

using core::DeviceUse;

// The sink over a real engine and call controller, both on the core's fake SIP backend.
class SettingsSink : public ::testing::Test {
protected:
    // The call controller hears the backend's call events. The observer is cleared in the
    // destructor's body, which runs before the members are destroyed, so the backend never points
    // at a destroyed controller.
    SettingsSink() { backend.setCallObserver(&calls); }
    ~SettingsSink() override { backend.setCallObserver(nullptr); }

    void settle() {
        // A fixed eight passes, so work posted while handling earlier work also runs; a chain
        // longer than eight would be left pending.
        for (int i = 0; i < 8; ++i) loop.runPending();
    }
    // What the sink printed since the last look.
    std::string printed() {
        // The stream is emptied after each look, so every check sees only what the step under test
        // printed.
        std::string text = out.str();
        out.str({});
        return text;
    }
    static core::AccountConfig account(const std::string& id) {
        // The least an account needs to be accepted. Tests clear or change one field of it to make
        // it invalid.
        core::AccountConfig a;
        a.id = id;
        a.username = "alice";
        a.domain = "pbx.example";
        return a;
    }
    static core::AudioDevice device(const std::string& driver, const std::string& name) {
        core::AudioDevice d;
        d.driver = driver;
        d.name = name;
        return d;
    }

    // Declaration order is construction order: the loop before the backend that takes its address,
    // and the backend before the engine and controller that use it. The sink, which refers to all
    // of them and the stream, comes last.
    core::EventLoop loop;
    core::testing::FakeBackend backend{&loop};
    core::Engine engine{backend, loop, core::RegistrationPolicy{}, {}};
    core::CallController calls{backend, loop, core::CallPolicy{}, {}};
    std::ostringstream out;
    CliSettingsSink sink{engine, calls, backend, out};
};

TEST_F(SettingsSink, AppliedAudioStartsAtTheDefaults) {
    EXPECT_EQ(sink.appliedAudio(), core::AudioSettings{});
    // The defaults are a microphone volume of 80 and the bundled default ringtone.
    EXPECT_EQ(sink.appliedAudio().volumes.microphone, 80);
    EXPECT_EQ(sink.appliedAudio().ringtone.bundled, core::defaultRingtone());
}

TEST_F(SettingsSink, AudioGoesToTheDevicesAndPrintsThreeSelections) {
    core::AudioSettings audio;
    audio.microphone = device("pulse", "USB Headset");
    audio.ringer = device("pulse", "Desk speaker");
    audio.volumes.speakers = 65;
    // The fake reports the outcome for each role: a chosen device with its index, or the system
    // default with none.
    backend.applyResult.microphone = {DeviceUse::chosen, audio.microphone, 1};
    backend.applyResult.speakers = {DeviceUse::systemDefault, {}, std::nullopt};
    backend.applyResult.ringer = {DeviceUse::chosen, audio.ringer, 2};

    // The only difference between the two passes is the ringer's suffix, which reports whether the
    // backend gave it a device of its own.
    for (const bool own : {true, false}) {
        backend.applyResult.ringerOnItsOwn = own;
        sink.applyAudio(audio);
        EXPECT_EQ(printed(), std::string("  microphone USB Headset [pulse]\n"
                                         "  speakers   (system default)\n"
                                         "  ringer     Desk speaker [pulse]") +
                                 (own ? " [own device]\n" : " [with the speakers]\n"));
        // Every audio change makes three backend calls in this order: apply the devices, reconnect
        // the audio, then apply the volumes.
        EXPECT_EQ(backend.take(), (std::vector<std::string>{"applyAudio", "reconnectAudio", "applyVolumes"}));
        EXPECT_EQ(backend.appliedAudio, audio);
        ASSERT_TRUE(backend.appliedVolumes);
        EXPECT_EQ(backend.appliedVolumes->speakers, 65);
        EXPECT_EQ(sink.appliedAudio(), audio);
    }
}

// The call controller hears of the change even when the wanted device is not there.
TEST_F(SettingsSink, AMissingDeviceWaitsOnTheSystemDefault) {
    core::AudioSettings audio;
    audio.microphone = device("pulse", "Gone Mic");
    backend.applyResult.microphone = {DeviceUse::missing, audio.microphone, std::nullopt};
    sink.applyAudio(audio);
    EXPECT_EQ(printed(),
              "  microphone (system default; waiting for Gone Mic)\n"
              "  speakers   (system default)\n"
              "  ringer     (system default) [with the speakers]\n");
    EXPECT_TRUE(backend.asked("reconnectAudio"));
}

TEST_F(SettingsSink, ALostDeviceIsAnnouncedAndTheAppliedAudioChosenAgain) {
    // The sink hears of lost devices only through this callback; without it, nothing is reapplied.
    backend.setDeviceLostCallback([this](core::DeviceRole role) { sink.deviceLost(role); });
    core::AudioSettings audio;
    audio.microphone = device("pulse", "USB Headset");
    backend.applyResult.microphone = {DeviceUse::chosen, audio.microphone, 0};
    sink.applyAudio(audio);
    core::RingtoneChoice ringtone;
    ringtone.bundled = "";
    ringtone.file = "/home/a/ring.mp3";
    // The ringtone and volumes are applied separately from the devices, so the reapplication below
    // must carry all three.
    sink.applyRingtone(ringtone);
    core::Volumes volumes;
    volumes.ring = 10;
    sink.applyVolumes(volumes);
    // Earlier output and backend calls are discarded so the checks below see only what the loss
    // caused.
    printed();
    backend.take();

    backend.applyResult.microphone = {DeviceUse::missing, audio.microphone, std::nullopt};
    backend.raiseDeviceLost(core::DeviceRole::capture);
    settle();
    // The loss is announced, and then the three selections are printed again, as after any audio
    // change.
    EXPECT_EQ(printed(),
              "the capture device stopped working\n"
              "  microphone (system default; waiting for USB Headset)\n"
              "  speakers   (system default)\n"
              "  ringer     (system default) [with the speakers]\n");
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"applyAudio", "reconnectAudio", "applyVolumes"}));
    ASSERT_TRUE(backend.appliedAudio);
    EXPECT_EQ(backend.appliedAudio->microphone, audio.microphone);
    // The reapplied audio still has the ringtone and volumes that were applied after the devices.
    EXPECT_EQ(backend.appliedAudio->ringtone, ringtone);
    EXPECT_EQ(backend.appliedAudio->volumes, volumes);

    backend.raiseDeviceLost(core::DeviceRole::playback);
    settle();
    // The first 37 characters are the 35 of the announcement, its newline, and the leading space
    // of the first selection line that follows it.
    EXPECT_EQ(printed().substr(0, 37), "the playback device stopped working\n ");
}

TEST_F(SettingsSink, RingtonesShowTheirShippedNameElseTheirFile) {
    struct Case {
        std::string bundled, file, line;
    };
    // A bundled name wins over a file. With neither set, the line ends right after the label.
    for (const auto& c : std::vector<Case>{{"Classic", "/x/own.mp3", "  ringtone   Classic\n"},
                                           {"", "/x/own.mp3", "  ringtone   /x/own.mp3\n"},
                                           {"", "", "  ringtone   \n"}}) {
        core::RingtoneChoice choice;
        choice.bundled = c.bundled;
        choice.file = c.file;
        sink.applyRingtone(choice);
        EXPECT_EQ(printed(), c.line);
        EXPECT_EQ(sink.appliedAudio().ringtone, choice);
    }
    // Ringtone changes alone never reach the backend.
    EXPECT_TRUE(backend.take().empty());
}

TEST_F(SettingsSink, VolumesPrintAllFour) {
    core::Volumes volumes;
    volumes.microphone = 0;
    volumes.speakers = 100;
    sink.applyVolumes(volumes);
    // The ring and other volumes print their default of 50; the microphone prints 0 rather than
    // its default of 80.
    EXPECT_EQ(printed(), "  volumes    microphone 0%, speakers 100%, ring 50%, other 50%\n");
    EXPECT_EQ(backend.appliedVolumes, volumes);
    EXPECT_EQ(sink.appliedAudio().volumes, volumes);
}

TEST_F(SettingsSink, CallSettingsOnlyReportTheDiallingAccount) {
    core::CallSettings settings;
    settings.codecs = {{"PCMU/8000", true}};
    sink.applyCalls(settings);
    settings.dialAccount = "work";
    sink.applyCalls(settings);
    // Codecs are never printed. An empty dialing account reads as "(the first account)".
    EXPECT_EQ(printed(), "  dials on (the first account)\n  dials on work\n");
    EXPECT_TRUE(backend.take().empty());
}

TEST_F(SettingsSink, AccountsRegisterSwitchOffAndComeBack) {
    auto line = account("work");
    line.dtmfTransport = core::DtmfTransport::sipInfo;
    // Applying an enabled account both asks for registration and sets its DTMF transport in the
    // call controller.
    sink.applyAccount(line);
    EXPECT_EQ(printed(), "  account work re-registering, dtmf sip-info\n");
    EXPECT_EQ(backend.take(), std::vector<std::string>{"requestRegistration work"});
    EXPECT_EQ(calls.accountPolicy("work").dtmf, core::DtmfTransport::sipInfo);
    // Registration completes only when the backend reports the outcome and the loop has run.
    backend.raiseRegistrationOutcome("work", {true, 200, {}, "OK", {}});
    settle();
    ASSERT_EQ(engine.registrationState("work"), core::RegistrationState::registered);

    line.enabled = false;
    sink.applyAccount(line);
    EXPECT_EQ(printed(), "  account work switched off\n");
    EXPECT_EQ(backend.take(), std::vector<std::string>{"requestUnregistration work"});
    // A switched-off account is unregistered but stays known to the engine.
    EXPECT_TRUE(engine.hasAccount("work"));

    line.enabled = true;
    line.dtmfTransport = core::DtmfTransport::rfc2833;
    sink.applyAccount(line);
    EXPECT_EQ(printed(), "  account work re-registering, dtmf rfc2833\n");
    EXPECT_EQ(backend.take(), std::vector<std::string>{"requestRegistration work"});
}

TEST_F(SettingsSink, AnInvalidAccountIsRejectedAndChangesNothing) {
    auto line = account("work");
    line.domain.clear();
    sink.applyAccount(line);
    line = account("work");
    line.expirySeconds = std::chrono::seconds(5);
    sink.applyAccount(line);
    // One line per rejected account, naming the reason: an empty domain, or a five-second expiry.
    EXPECT_EQ(printed(), "  account rejected: missing-domain\n  account rejected: invalid-expiry\n");
    EXPECT_FALSE(engine.hasAccount("work"));
    // Rejection reaches neither the engine nor the backend.
    EXPECT_TRUE(backend.take().empty());
}

TEST_F(SettingsSink, AForgottenAccountLeavesEngineAndPolicies) {
    auto line = account("work");
    line.dtmfTransport = core::DtmfTransport::sipInfo;
    sink.applyAccount(line);
    backend.take();
    sink.forgetAccount("work");
    // An id the sink never saw is still reported as forgotten, but it makes no backend call; only
    // `work` reaches the backend.
    sink.forgetAccount("never-known");
    EXPECT_EQ(printed(), "  account work re-registering, dtmf sip-info\n"
                         "  account work forgotten\n"
                         "  account never-known forgotten\n");
    EXPECT_FALSE(engine.hasAccount("work"));
    // Forgetting drops the account's policy, so its DTMF reads as rfc2833 again, not the sip-info
    // it was given.
    EXPECT_EQ(calls.accountPolicy("work").dtmf, core::DtmfTransport::rfc2833);
    EXPECT_EQ(backend.take(), std::vector<std::string>{"forgetAccount work"});
}

// The way a run drives it: whole configurations handed to the core's settings controller.
TEST_F(SettingsSink, TheSettingsControllerAppliesThroughIt) {
    core::StoredConfiguration config;
    config.accounts = {account("work")};
    // Building the controller over `config` prints nothing: the first look after the request holds
    // only the request's two lines.
    core::SettingsController controller(sink, config, {}, {});

    auto wanted = config;
    wanted.owned["capture"] = {"capture", R"({"on":true})"};
    wanted.settings.calls.codecs = {{"opus/48000/2", true}, {"PCMU/8000", false}};
    wanted.settings.calls.dialAccount = "work";
    controller.request(wanted, {});
    // The codec change prints nothing, and `wanted` differs from `config` in exactly three places,
    // so the two lines come from the owned section and the dialing account.
    EXPECT_EQ(printed(), "  capture settings changed\n  dials on work\n");

    auto cleared = wanted;
    cleared.owned.erase("capture");
    cleared.accounts.clear();
    cleared.settings.calls.dialAccount.clear();
    controller.request(cleared, {});
    // The order of the lines shows the order in which the controller applies a difference: owned
    // sections, then call settings, then accounts.
    EXPECT_EQ(printed(), "  capture settings cleared\n  dials on (the first account)\n  account work forgotten\n");
    // Neither request sent codecs to the backend, though the first changed them.
    EXPECT_TRUE(backend.matching("applyCodecs").empty());
}

}  // namespace
}  // namespace kelvane::cli
