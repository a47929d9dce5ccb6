// Applying the stored settings in one go, the listeners of the graphical settings sink, and the local API
// moving to the port that a PUT "/settings" asked for.
#include "kelvane/app/settings/settings_application.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "fake_backend.h"
#include "kelvane/app/api/api_routes.h"
#include "kelvane/app/api/api_wiring.h"
#include "kelvane/app/settings/settings_listeners.h"
#include "kelvane/http/transports/httplib_http_client.h"
#include "kelvane/plugins/integration/api_host.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/ui/integration/autostart.h"
#include "startup/temporary_profile.h"

namespace kelvane::ui {
namespace {

// Fake desktop autostart: reports the state set in entry and records each enable or disable
// request, and every request succeeds.
class FakeAutostart : public IAutostart {
public:
    AutostartState state() const override { return entry; }
    bool enable(bool minimised) override {
        calls.push_back(minimised ? "enable minimised" : "enable");
        return true;
    }
    bool disable() override {
        calls.push_back("disable");
        return true;
    }
    AutostartState entry;
    std::vector<std::string> calls;
};

// Reads the whole file into a string; a file that cannot be opened gives an empty string.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the Qt event queue in 10 ms slices until done() holds, so that jobs queued to the GUI
// object run. Gives false after 20 seconds.
bool settle(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}


// Stored settings with a microphone, one enabled codec, and owned startup, region, button and
// appearance groups. The button group is owned by "blf"; the others are owned by "application".
core::StoredConfiguration stored() {
    core::StoredConfiguration config;
    config.settings.audio.microphone = {"pulse", "Headset"};
    config.settings.calls.codecs = {{"opus/48000/2", true}};
    config.owned["startup"] = {"application", core::asText(core::StartupSettings{true, true, false})};
    config.owned["region"] = {"application", core::asText(core::RegionSettings{"DE", true})};
    config.owned["buttons"] = {"blf", core::asText(core::ButtonSettings{{{"button-1", "", "201", "", true}}})};
    config.owned["appearance"] = {"application", R"({"language":"de"})"};
    return config;
}

// The graphical sink over the core's engine, call and redial controllers on the fake SIP backend.
class SettingsWiring : public ::testing::Test {
protected:
    SettingsWiring() { backend.setCallObserver(&calls); }
    // The loop is stopped and its thread joined before the observer is cleared, so no engine job
    // runs against a half-torn fixture. The logger sink is reset because the diagnostics group may
    // have pointed it at the profile's file.
    ~SettingsWiring() override {
        loop.stop();
        if (engineThread.joinable()) engineThread.join();
        backend.setCallObserver(nullptr);
        core::Logger::instance().setSink(nullptr);
    }

    // running tells the application whether the telephone stack runs, and engine jobs are posted
    // to the loop, which does not run until a test starts its thread.
    SettingsApplication::Parts parts() {
        return {sink,
                [this] { return controller.get(); },
                [this]() -> const core::StoredConfiguration& { return hostConfig; },
                [this] { return running; },
                [this](std::function<void()> job) { loop.post(std::move(job)); },
                toGui,
                [this] { return calls.calls(); },
                &autostart};
    }
    // Each target only records its name in heard, so a test can check which targets were reached
    // and in what order.
    SettingsApplication::Targets targets() {
        return {[this](const core::RegionSettings& r) { heard.push_back("region " + r.country); },
                [this](core::TelemetryMode) { heard.push_back("telemetry"); },
                [this] { heard.push_back("routes"); },
                [this](core::StoredConfiguration, std::vector<core::SettingChange>) { heard.push_back("published"); }};
    }

    TemporaryProfile profile;
    // The GUI side of the hand-overs; what is still queued when a test ends goes with it.
    QObject gui;
    // Jobs queued to gui run only when settle() pumps the event queue.
    std::function<void(std::function<void()>)> toGui = [this](std::function<void()> job) {
        QMetaObject::invokeMethod(&gui, std::move(job), Qt::QueuedConnection);
    };
    core::EventLoop loop;
    std::thread engineThread;
    core::testing::FakeBackend backend{&loop};
    core::Engine engine{backend, loop, core::RegistrationPolicy{}, {}};
    core::CallController calls{backend, loop, core::CallPolicy{}, {}};
    core::RedialController redial{calls, loop, core::RedialPolicy{}, {}};
    FakeAutostart autostart;
    std::vector<std::string> heard;  // GUI thread, or the test's thread while the engine does not run
    // Only the appearance callback is given here; it records the language it receives.
    ShellSettingsSink sink{backend,
                           backend,
                           engine,
                           calls,
                           redial,
                           {},
                           {},
                           [this](core::AppearanceSettings a) { heard.push_back("appearance " + a.language); },
                           {},
                           {},
                           &autostart,
                           {}};
    // The host configuration and the controller's configuration both start from the same stored
    // settings.
    core::StoredConfiguration hostConfig = stored();
    std::unique_ptr<core::SettingsController> controller =
        std::make_unique<core::SettingsController>(sink, stored(), nullptr, nullptr);
    bool running = false;
};

// The desktop reports an autostart entry that the session has switched off. The stored autostart
// wish is then turned off under the same owner, and a log line says so.
TEST_F(SettingsWiring, AnAutostartTheDesktopSwitchedOffIsFollowedAndStored) {
    autostart.entry = {true, false, false, "kelvane"};
    SettingsApplication application(parts(), targets());
    application.applySettingsAtStart();
    EXPECT_FALSE(core::startupFrom(controller->wanted().groupText("startup").value_or("")).autostart);
    EXPECT_EQ(controller->wanted().owned.at("startup").owner, "application");
    EXPECT_TRUE(autostart.calls.empty() || autostart.calls.back() == "disable");
    // The diagnostics group sent the log to the profile's file.
    core::Logger::instance().setSink(nullptr);
    EXPECT_NE(readText(core::defaultLogFile()).find("the session's own settings have switched autostart off; following that"),
              std::string::npos);
    // The targets are reached through the GUI queue, so the events are pumped until the telemetry
    // target has run.
    ASSERT_TRUE(settle([&] { return !heard.empty() && heard.back() == "telemetry"; }));
    EXPECT_NE(std::find(heard.begin(), heard.end(), "region DE"), heard.end());
}

// With no desktop entry reported, the stored autostart wish is applied as is: one enable, not
// minimised.
TEST_F(SettingsWiring, AnAutostartWishWithoutAnEntryIsAppliedAsStored) {
    SettingsApplication application(parts(), targets());
    application.applySettingsAtStart();
    EXPECT_EQ(autostart.calls, std::vector<std::string>{"enable"});
    EXPECT_TRUE(core::startupFrom(controller->wanted().groupText("startup").value_or("")).autostart);
    // The audio and calls went to the stack at start.
    EXPECT_TRUE(backend.appliedAudio.has_value());
}

// While the telephone is stopped, applying the stored settings skips the audio, the codecs and the
// buttons. The GUI targets are still reached, in the order checked below.
TEST_F(SettingsWiring, StoredSettingsAppliedWhileTheTelephoneIsStoppedSkipAudioCallsAndButtons) {
    std::vector<core::ButtonSettings> buttons;
    SettingsListenerTargets listeners;
    listeners.toGui = toGui;
    listeners.setButtons = [&](const core::ButtonSettings& b, const std::string&) { buttons.push_back(b); };
    // The listeners route button changes into buttons through the GUI queue.
    installSettingsListeners(sink, listeners);
    backend.codecList = {{"opus/48000/2", "opus", 48000, 2}};
    SettingsApplication application(parts(), targets());
    application.applyStoredSettings();
    ASSERT_TRUE(settle([&] { return !heard.empty() && heard.back() == "published"; }));
    EXPECT_FALSE(backend.appliedAudio.has_value());
    EXPECT_TRUE(backend.appliedCodecs.empty());
    EXPECT_TRUE(buttons.empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"appearance de", "region DE", "telemetry", "routes", "published"}));

    // Running: the new stack gets the audio, the calls and the buttons on the engine thread.
    heard.clear();
    running = true;
    engineThread = std::thread([this] { loop.run(); });
    application.applyStoredSettings();
    ASSERT_TRUE(settle([&] { return !heard.empty() && heard.back() == "published"; }));
    // The engine thread is joined before the backend's fields are read, so they are not read while
    // engine jobs may still write them.
    loop.stop();
    engineThread.join();
    EXPECT_EQ(backend.appliedAudio->microphone.name, "Headset");
    EXPECT_EQ(backend.appliedCodecs.size(), 1u);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].buttons[0].number, "201");
}

// A PUT to /settings on the first port moves the API to the second port, answers 200, and the
// settings are then served on the new port.
TEST_F(SettingsWiring, APutThatMovesTheApiAnswers200AndTheApiThenAnswersOnTheNewPort) {
    plugins::integration::ApiHost api([] { return std::string("t0ken"); });
    const std::uint16_t first = testkit::freePort();
    api.apply({true, first, {}});
    ASSERT_EQ(api.port(), first);
    SettingsListenerTargets listeners;
    listeners.toGui = toGui;
    listeners.applyApi = [&api](const core::ApiSettings& s) { api.apply(s); };
    installSettingsListeners(sink, listeners);
    ApiDependencies d;
    d.onEngine = engineThrough([this](std::function<void()> job) { loop.post(std::move(job)); });
    d.callController = [this]() -> core::CallController& { return calls; };
    d.configuration = [this]() -> const core::StoredConfiguration& { return controller->inEffect(); };
    d.settingsController = [this] { return controller.get(); };
    registerApiHandlers(api.router(), d);
    engineThread = std::thread([this] { loop.run(); });

    std::uint16_t second = testkit::freePort();
    while (second == first) second = testkit::freePort();
    http::HttplibHttpClient client;
    auto send = [&client](core::HttpMethod method, std::uint16_t port, const std::string& body) {
        core::HttpRequest request;
        request.method = method;
        request.url = "http://127.0.0.1:" + std::to_string(port) + "/settings";
        request.body = body;
        request.timeoutSeconds = 30;
        request.headers.emplace_back("Authorization", "Bearer t0ken");
        // The cancel callback always answers false, so the request is never cancelled.
        return client.send(request, [] { return false; });
    };
    // The request is answered on a thread of its own while this one runs the GUI's queue.
    auto put = std::async(std::launch::async, [&] {
        return send(core::HttpMethod::put, first, R"({"api":{"enabled":true,"port":)" + std::to_string(second) + "}}");
    });
    ASSERT_TRUE(settle([&] { return put.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const auto answer = put.get();
    EXPECT_EQ(answer.status, 200) << answer.body;
    // The port changes through a queued GUI job after the answer, so the events are pumped until
    // it has.
    ASSERT_TRUE(settle([&] { return api.port() == second; }));
    const auto moved = send(core::HttpMethod::get, second, {});
    EXPECT_EQ(moved.status, 200);
    EXPECT_NE(moved.body.find("\"port\":" + std::to_string(second)), std::string::npos);
    loop.stop();
    engineThread.join();
}

}  // namespace
}  // namespace kelvane::ui
