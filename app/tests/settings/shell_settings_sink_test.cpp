#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fake_backend.h"
#include "kelvane/app/settings/shell_settings_sink.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/ui/integration/autostart.h"
#include "kelvane/ui/integration/menu_entry.h"
#include "line_catcher.h"

namespace kelvane::ui {
namespace {

using core::DeviceRole;
using core::DeviceUse;
using core::LogLevel;

// Sound devices and codecs whose every call joins the fake SIP backend's list of requests, so the
// order across the sink's steps shows in one place.
class RecordingDevices : public core::IAudioDeviceBackend, public core::ICodecBackend {
public:
    explicit RecordingDevices(std::vector<std::string>& steps) : steps_(steps) {}

    std::vector<core::AudioDeviceInfo> devices() override {
        steps_.push_back("devices");
        return list;
    }
    core::AudioApplyResult applyAudio(const core::AudioSettings& settings) override {
        steps_.push_back("applyAudio");
        applied = settings;
        return result;
    }
    void applyVolumes(const core::Volumes& v) override {
        steps_.push_back("applyVolumes");
        volumes = v;
    }
    void setDeviceLostCallback(std::function<void(DeviceRole)> callback) override { lost = std::move(callback); }
    void setDevicesChangedCallback(std::function<void()> callback) override { changed = std::move(callback); }
    std::string systemDefaultDevice(DeviceRole role) const override {
        steps_.push_back(role == DeviceRole::capture ? "default capture" : "default playback");
        return role == DeviceRole::capture ? defaultCapture : defaultPlayback;
    }
    void startMetering() override {}
    void stopMetering() override {}
    std::optional<core::AudioLevels> audioLevels() const override { return std::nullopt; }
    std::vector<core::CodecInfo> codecs() override {
        steps_.push_back("codecs");
        return codecList;
    }
    void applyCodecs(std::span<const core::CodecChoice> choices) override {
        steps_.push_back("applyCodecs");
        appliedCodecs.assign(choices.begin(), choices.end());
    }

    std::vector<core::AudioDeviceInfo> list;
    core::AudioApplyResult result;
    std::string defaultCapture = "mic-0";
    std::string defaultPlayback = "out-0";
    std::vector<core::CodecInfo> codecList;
    std::optional<core::AudioSettings> applied;
    std::optional<core::Volumes> volumes;
    std::vector<core::CodecChoice> appliedCodecs;
    std::function<void(DeviceRole)> lost;
    std::function<void()> changed;

private:
    std::vector<std::string>& steps_;
};

class ShellSettingsSinkFakeAutostart : public IAutostart {
public:
    AutostartState state() const override { return {}; }
    bool enable(bool minimised) override {
        calls.push_back(minimised ? "enable minimised" : "enable");
        return answer;
    }
    bool disable() override {
        calls.push_back("disable");
        return answer;
    }
    std::vector<std::string> calls;
    bool answer = true;
};

class FakeMenuEntry : public IMenuEntry {
public:
    bool installed() const override { return false; }
    bool install() override {
        calls.push_back("install");
        return answer;
    }
    bool remove() override {
        calls.push_back("remove");
        return answer;
    }
    std::vector<std::string> calls;
    bool answer = true;
};

core::AudioDeviceInfo shellSettingsSinkDevice(const std::string& name, int in, int out) {
    core::AudioDeviceInfo d;
    d.driver = "pulse";
    d.name = name;
    d.inputChannels = in;
    d.outputChannels = out;
    return d;
}

core::AudioDevice wanted(const std::string& name) {
    core::AudioDevice d;
    d.driver = "pulse";
    d.name = name;
    return d;
}

core::AccountConfig shellSettingsSinkAccount(const std::string& id, bool enabled = true) {
    core::AccountConfig a;
    a.id = id;
    a.username = "alice";
    a.domain = "pbx.example";
    a.enabled = enabled;
    return a;
}

// The sink over a real engine, call controller and redial controller on the core's fake SIP backend.
class ShellSink : public ::testing::Test {
protected:
    ShellSink() { backend.setCallObserver(&calls); }
    ~ShellSink() override { backend.setCallObserver(nullptr); }

    void SetUp() override {
        core::Logger::instance().setLevel(LogLevel::debug);
        core::Logger::instance().setSink(log);
        // A non-default policy, so applyCalls shows it changed.
        redial.setPolicy({std::chrono::milliseconds(1), std::chrono::milliseconds(2)});
    }
    void TearDown() override {
        core::Logger::instance().setSink(nullptr);
        core::Logger::instance().setLevel(LogLevel::info);
    }

    std::vector<std::string> messages() {
        std::vector<std::string> all;
        for (const auto& line : log->lines) all.push_back(line.message);
        log->lines.clear();
        return all;
    }

    ShellSettingsSink& make(IAutostart* autostart = nullptr) {
        sink = std::make_unique<ShellSettingsSink>(
            devices, devices, engine, calls, redial, [this](AudioReport r) { audioReports.push_back(std::move(r)); },
            [this](CodecReport r) { codecReports.push_back(std::move(r)); },
            [this](core::AppearanceSettings a) { appearance.push_back(std::move(a)); },
            [this](const core::AccountConfig& a) { forgotten.push_back(a); },
            [this](core::StartupSettings s) { startup.push_back(s); }, autostart,
            [this](core::HotkeySettings h) { hotkeys.push_back(std::move(h)); });
        return *sink;
    }

    core::EventLoop loop;
    core::testing::FakeBackend backend{&loop};
    RecordingDevices devices{backend.requests};
    core::Engine engine{backend, loop, core::RegistrationPolicy{}, {}};
    core::CallController calls{backend, loop, core::CallPolicy{}, {}};
    core::RedialController redial{calls, loop, core::RedialPolicy{}, {}};
    std::shared_ptr<core::testing::LineCatcher> log = std::make_shared<core::testing::LineCatcher>();
    std::vector<AudioReport> audioReports;
    std::vector<CodecReport> codecReports;
    std::vector<core::AppearanceSettings> appearance;
    std::vector<core::AccountConfig> forgotten;
    std::vector<core::StartupSettings> startup;
    std::vector<core::HotkeySettings> hotkeys;
    std::unique_ptr<ShellSettingsSink> sink;
};

TEST_F(ShellSink, AudioIsAppliedStepByStepAndReportedWithTheDevicesWorthOffering) {
    auto& s = make();
    devices.list = {shellSettingsSinkDevice("Headset", 1, 2), shellSettingsSinkDevice("Speaker", 0, 2), shellSettingsSinkDevice("alsa_output.monitor", 2, 0)};
    core::AudioSettings audio;
    audio.microphone = wanted("Headset");
    audio.volumes.speakers = 65;
    devices.result.microphone = {DeviceUse::chosen, audio.microphone, 0};
    backend.take();
    messages();

    s.applyAudio(audio);
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"applyAudio", "default capture", "default playback",
                                                        "reconnectAudio", "applyVolumes", "devices"}));
    ASSERT_EQ(audioReports.size(), 1u);
    EXPECT_EQ(audioReports[0].audio, audio);
    EXPECT_EQ(audioReports[0].outcome, devices.result);
    const auto offered = core::devicesWorthOffering(devices.list);
    EXPECT_EQ(audioReports[0].devices, offered);
    EXPECT_EQ(messages(), (std::vector<std::string>{"offering " + std::to_string(offered.size()) +
                                                    " of 3 sound devices"}));
    ASSERT_TRUE(devices.volumes);
    EXPECT_EQ(devices.volumes->speakers, 65);

    // The list is fetched once; a second application does not ask again.
    s.applyAudio(audio);
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"applyAudio", "default capture", "default playback",
                                                        "reconnectAudio", "applyVolumes"}));
}

TEST_F(ShellSink, RingtoneAndVolumesTouchOnlyWhatTheyMust) {
    auto& s = make();
    core::RingtoneChoice ring;
    ring.bundled.clear();
    ring.file = "/home/a/ring.wav";
    backend.take();
    s.applyRingtone(ring);
    EXPECT_TRUE(backend.take().empty());
    ASSERT_EQ(audioReports.size(), 1u);
    EXPECT_EQ(audioReports[0].audio.ringtone, ring);

    core::Volumes volumes;
    volumes.ring = 10;
    s.applyVolumes(volumes);
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"applyVolumes"}));
    ASSERT_EQ(audioReports.size(), 2u);
    EXPECT_EQ(audioReports[1].audio.volumes, volumes);
    EXPECT_EQ(audioReports[1].audio.ringtone, ring);
}

TEST_F(ShellSink, WithoutAnAudioListenerEverythingIsAppliedAndNothingLogged) {
    sink = std::make_unique<ShellSettingsSink>(devices, devices, engine, calls, redial, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr);
    messages();
    backend.take();
    sink->applyAudio(core::AudioSettings{});
    EXPECT_EQ(backend.take().front(), "applyAudio");
    EXPECT_TRUE(messages().empty());
}

TEST_F(ShellSink, CallSettingsPlanTheCodecsSetRedialInMillisecondsAndCallWaiting) {
    auto& s = make();
    devices.codecList = {{"opus/48000/2", "Opus", 48000, 2}, {"PCMA/8000/1", "G.711 A-law", 8000, 1}};
    core::CallSettings settings;
    settings.codecs = {{"PCMA/8000/1", true}, {"opus/48000/2", false}};
    settings.redialIntervalSeconds = 20;
    settings.redialGiveUpMinutes = 45;
    settings.callWaiting = core::CallWaiting::busy;
    backend.take();

    s.applyCalls(settings);
    EXPECT_EQ(backend.take(), (std::vector<std::string>{"codecs", "applyCodecs", "refuseSecondCalls false"}));
    const auto plan = core::planCodecs(settings.codecs, devices.codecList);
    EXPECT_EQ(devices.appliedCodecs, plan);
    EXPECT_EQ(redial.policy().interval, std::chrono::milliseconds(20000));
    EXPECT_EQ(redial.policy().giveUpAfter, std::chrono::milliseconds(45 * 60000));
    EXPECT_EQ(calls.policy().callWaiting, core::CallWaiting::busy);
    ASSERT_EQ(codecReports.size(), 1u);
    EXPECT_EQ(codecReports[0], (CodecReport{devices.codecList, plan, settings}));
}

TEST_F(ShellSink, AccountsAreRefusedSwitchedOffOrRegistered) {
    auto& s = make();
    backend.take();
    messages();

    core::AccountConfig broken = shellSettingsSinkAccount("line-x");
    broken.domain.clear();
    s.applyAccount(broken);
    EXPECT_TRUE(backend.take().empty());
    const auto warning = log->lines.empty() ? std::nullopt : std::optional(log->lines.back());
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->level, LogLevel::warning);
    EXPECT_EQ(warning->message, "the settings hold an account the engine will not take: " +
                                    std::string(core::toString(core::validate(broken))));
    EXPECT_EQ(calls.accountPolicy("line-x"), core::AccountCallPolicy{});

    core::AccountConfig off = shellSettingsSinkAccount("line-off", false);
    off.dtmfTransport = core::DtmfTransport::sipInfo;
    s.applyAccount(off);
    EXPECT_EQ(calls.accountPolicy("line-off"), core::callPolicyFor(off));
    EXPECT_NE(calls.accountPolicy("line-off"), core::AccountCallPolicy{});
    EXPECT_FALSE(engine.hasAccount("line-off"));

    s.applyAccount(shellSettingsSinkAccount("line-1"));
    EXPECT_TRUE(engine.hasAccount("line-1"));
    loop.runPending();
    EXPECT_FALSE(backend.matching("requestRegistration line-1").empty());
}

TEST_F(ShellSink, ARemovedAccountIsForgottenAndTheListenerHearsItWhole) {
    auto& s = make();
    core::AccountConfig one = shellSettingsSinkAccount("line-1");
    one.dtmfTransport = core::DtmfTransport::sipInfo;
    s.applyAccount(one);
    loop.runPending();
    backend.take();

    s.forgetRemovedAccount(one);
    EXPECT_FALSE(engine.hasAccount("line-1"));
    EXPECT_EQ(calls.accountPolicy("line-1"), core::AccountCallPolicy{});
    ASSERT_EQ(forgotten.size(), 1u);
    EXPECT_EQ(forgotten[0], one);

    // Told only the id, the listener hears an shellSettingsSinkAccount holding only the id.
    s.applyAccount(shellSettingsSinkAccount("line-2"));
    s.forgetAccount("line-2");
    EXPECT_FALSE(engine.hasAccount("line-2"));
    ASSERT_EQ(forgotten.size(), 2u);
    core::AccountConfig bare;
    bare.id = "line-2";
    EXPECT_EQ(forgotten[1], bare);
}

TEST_F(ShellSink, GroupsGoToWhoeverClaimedThem) {
    auto& s = make();
    std::vector<core::ButtonSettings> buttons;
    std::vector<core::WebhookSettings> webhooks;
    std::vector<core::RecordingSettings> recording;
    std::vector<core::ApiSettings> api;
    std::vector<core::UpdateSettings> updates;
    std::vector<core::DiagnosticsSettings> diagnostics;
    s.setButtonsListener([&](core::ButtonSettings b) { buttons.push_back(b); });
    s.setWebhooksListener([&](core::WebhookSettings w) { webhooks.push_back(w); });
    s.setRecordingListener([&](core::RecordingSettings r) { recording.push_back(r); });
    s.setApiListener([&](core::ApiSettings a) { api.push_back(a); });
    s.setUpdatesListener([&](core::UpdateSettings u) { updates.push_back(u); });
    s.setDiagnosticsListener([&](core::DiagnosticsSettings d) { diagnostics.push_back(d); });
    messages();

    struct Case {
        std::string group;
        std::string text;
        std::vector<std::pair<LogLevel, std::string>> lines;
        std::function<std::size_t()> heard;
    };
    const auto claimed = [](const std::string& g) {
        return std::pair{LogLevel::debug, "settings group '" + g + "' to whoever claimed it"};
    };
    const std::vector<Case> cases = {
        {"buttons", R"({"buttons":[]})", {claimed("buttons")}, [&] { return buttons.size(); }},
        {"appearance", R"({"language":"de","theme":"dark"})",
         {claimed("appearance"), {LogLevel::debug, "appearance: language de, theme dark"}},
         [&] { return appearance.size(); }},
        {"appearance", "", {claimed("appearance"), {LogLevel::debug, "appearance: language (system), theme default"}},
         [&] { return appearance.size() - 1; }},
        {"startup", R"({"autostart":true})",
         {claimed("startup"), {LogLevel::debug, "startup: close to tray on, autostart on, start minimised off"}},
         [&] { return startup.size(); }},
        {"hotkeys", R"([{"action":"mute","sequence":"Ctrl+M"}])",
         {claimed("hotkeys"), {LogLevel::debug, "hotkeys: 1 bound"}}, [&] { return hotkeys.size(); }},
        {"webhooks", R"({"enabled":true,"url":"https://hooks.example/in"})",
         {claimed("webhooks"), {LogLevel::info, "webhooks to https://hooks.example/in"}},
         [&] { return webhooks.size(); }},
        {"webhooks", "", {claimed("webhooks"), {LogLevel::info, "webhooks off"}}, [&] { return webhooks.size() - 1; }},
        {"recording", R"({"policy":"always","consent":"tone"})",
         {claimed("recording"), {LogLevel::info, "recording always, consent tone"}}, [&] { return recording.size(); }},
        {"api", R"({"enabled":true})", {claimed("api")}, [&] { return api.size(); }},
        {"updates", R"({"automatic":false})", {claimed("updates")}, [&] { return updates.size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group + " " + c.text);
        s.applyOwned(c.group, c.text);
        ASSERT_EQ(log->lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(log->lines[i].level, c.lines[i].first);
            EXPECT_EQ(log->lines[i].message, c.lines[i].second);
        }
        log->lines.clear();
        EXPECT_EQ(c.heard(), 1u);
    }
    EXPECT_EQ(appearance[0].language, "de");
    EXPECT_FALSE(updates[0].automatic);

    // A removed "hotkeys" reaches its handler empty and applies the defaults.
    s.applyOwned("hotkeys", "");
    EXPECT_EQ(hotkeys.back(), core::hotkeysFrom(""));

    // Nobody claimed "region": one line, nothing else.
    s.applyOwned("region", R"({"country":"de"})");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "settings group 'hotkeys' to whoever claimed it", "hotkeys: " +
                                  std::to_string(core::hotkeysFrom("").hotkeys.size()) + " bound",
                              "no plugin has claimed the settings group 'region'; it is kept as it is"}));

    // A claim withdrawn with an empty handler leaves the group unclaimed.
    int captured = 0;
    s.claimGroup("capture", [&](const std::string&) { ++captured; });
    s.applyOwned("capture", "{}");
    s.claimGroup("capture", nullptr);
    s.applyOwned("capture", "{}");
    EXPECT_EQ(captured, 1);
    EXPECT_EQ(messages().back(), "no plugin has claimed the settings group 'capture'; it is kept as it is");
}

// A webhook address keeps its host and path in the log, never a user-info or a query.
TEST_F(ShellSink, TheWebhookAddressLineCarriesNoSecret) {
    auto& s = make();
    messages();
    core::WebhookSettings hooks;
    hooks.enabled = true;
    hooks.url = "https://user:pa55@hooks.example:8443/in/call?key=s3cret&x=1#frag";
    s.applyWebhooks(hooks);
    EXPECT_EQ(messages(), (std::vector<std::string>{"webhooks to https://hooks.example:8443/in/call"}));
}

TEST_F(ShellSink, StartupWritesTheEntriesAndStillTellsWhenTheyFail) {
    ShellSettingsSinkFakeAutostart autostart;
    FakeMenuEntry menu;
    auto& s = make(&autostart);
    s.setMenuEntryWriter(&menu);
    messages();

    core::StartupSettings settings;
    settings.autostart = true;
    settings.startMinimised = true;
    settings.menuEntry = core::MenuEntry::wanted;
    settings.callLinkDialsAtOnce = true;
    s.applyStartup(settings);
    EXPECT_EQ(autostart.calls, (std::vector<std::string>{"enable minimised"}));
    EXPECT_EQ(menu.calls, (std::vector<std::string>{"install"}));

    autostart.answer = false;
    menu.answer = false;
    settings.autostart = false;
    settings.menuEntry = core::MenuEntry::notWanted;
    s.applyStartup(settings);
    EXPECT_EQ(autostart.calls.back(), "disable");
    EXPECT_EQ(menu.calls.back(), "remove");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "startup: close to tray on, autostart on, start minimised on",
                              "startup: close to tray on, autostart off, start minimised on",
                              "the session's autostart entry could not be written; see the message above",
                              "the applications menu entry could not be written; see the message above"}));
    ASSERT_EQ(startup.size(), 2u);
    EXPECT_EQ(startup[1], settings);

    // Not asked: the menu entry is left alone.
    settings.menuEntry = core::MenuEntry::notAsked;
    s.applyStartup(settings);
    EXPECT_EQ(menu.calls.size(), 2u);
}

TEST_F(ShellSink, TheEnvironmentsLevelWinsAndTheLoggingLineNamesTheStoredOne) {
    auto& s = make();
    const auto home = std::filesystem::temp_directory_path() / ("kelvane-sink-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home);
    ::setenv("XDG_STATE_HOME", home.c_str(), 1);
    ::setenv("KELVANE_LOG_LEVEL", "error", 1);
    std::vector<core::DiagnosticsSettings> heard;
    s.setDiagnosticsListener([&](core::DiagnosticsSettings d) { heard.push_back(d); });

    core::DiagnosticsSettings settings;
    settings.level = LogLevel::debug;
    const auto fileText = [] {
        std::ifstream file(core::defaultLogFile());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    };
    s.applyDiagnostics(settings);
    EXPECT_EQ(core::Logger::instance().level(), LogLevel::error);
    core::Logger::instance().log(LogLevel::error, "ui", "an error line");
    // The line naming debug was written at debug, so the error level kept it out.
    EXPECT_NE(fileText().find("an error line"), std::string::npos);
    EXPECT_EQ(fileText().find("logging at debug"), std::string::npos) << fileText();

    ::unsetenv("KELVANE_LOG_LEVEL");
    s.applyDiagnostics(settings);
    EXPECT_EQ(core::Logger::instance().level(), LogLevel::debug);
    EXPECT_NE(fileText().find("logging at debug"), std::string::npos);
    core::Logger::instance().setSink(log);
    ASSERT_EQ(heard.size(), 2u);
    ::unsetenv("XDG_STATE_HOME");
    std::filesystem::remove_all(home);
}

TEST_F(ShellSink, AudioIsAppliedAgainOnlyWhenItChangedOrWasForgotten) {
    auto& s = make();
    core::AudioSettings audio;
    audio.microphone = wanted("Headset");
    s.applyAudio(audio);
    core::Volumes quieter;
    quieter.speakers = 5;
    s.applyVolumes(quieter);
    backend.take();

    s.applyAudioIfChanged(audio);
    EXPECT_TRUE(backend.take().empty());
    s.forgetAudio();
    s.applyAudioIfChanged(audio);
    EXPECT_EQ(backend.take().front(), "applyAudio");
    audio.volumes.ring = 1;
    s.applyAudioIfChanged(audio);
    EXPECT_EQ(backend.take().front(), "applyAudio");
}

TEST_F(ShellSink, ADeviceListChangeReappliesOnlyWhenAStandingOrAFollowedDefaultMoved) {
    auto& s = make();
    devices.list = {shellSettingsSinkDevice("Headset", 1, 2), shellSettingsSinkDevice("Speaker", 0, 2)};
    core::AudioSettings audio;
    audio.microphone = wanted("Headset");
    devices.result = core::planRinger(
        {}, devices.list,
        {core::chooseDevice(audio.microphone, devices.list, DeviceRole::capture),
         core::chooseDevice({}, devices.list, DeviceRole::playback), {}, false});
    s.applyAudio(audio);
    backend.take();
    const auto applies = [&] {
        const auto steps = backend.take();
        return std::count(steps.begin(), steps.end(), "applyAudio");
    };

    // Another shellSettingsSinkDevice comes: every role stands as it did, so only a report.
    devices.list.push_back(shellSettingsSinkDevice("Dock", 0, 2));
    const auto reports = audioReports.size();
    devices.changed();
    EXPECT_EQ(applies(), 0);
    EXPECT_EQ(audioReports.size(), reports + 1);

    // The speakers follow the system default, which moved.
    devices.defaultPlayback = "Dock";
    devices.changed();
    EXPECT_EQ(applies(), 1);

    // The chosen microphone is unplugged.
    devices.list.erase(devices.list.begin());
    devices.changed();
    EXPECT_EQ(applies(), 1);

    // A lost shellSettingsSinkDevice applies the wanted audio again.
    devices.lost(DeviceRole::capture);
    EXPECT_EQ(applies(), 1);
    EXPECT_EQ(devices.applied->microphone, audio.microphone);
}

TEST_F(ShellSink, TheDestructorTakesTheDeviceCallbacksBack) {
    make();
    EXPECT_TRUE(devices.lost);
    EXPECT_TRUE(devices.changed);
    sink.reset();
    EXPECT_FALSE(devices.lost);
    EXPECT_FALSE(devices.changed);
}

}  // namespace
}  // namespace kelvane::ui
