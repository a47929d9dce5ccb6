#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QString>
#include <QUrl>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <thread>
#include <vector>

#include "kelvane/container/settings.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/runtime/crash_handler.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/secrets/credential_store.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"
#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/desktop/single_instance.h"
#include "startup/temporary_profile.h"

// The program with its window, run over fixture QML from a copy that has no plugins beside it.
namespace {

namespace fs = std::filesystem;
using kelvane::ui::SingleInstance;

constexpr char kSplash[] = R"(import QtQuick
import QtQuick.Window
Window { width: 120; height: 80; visible: true; title: "splash" }
)";

// Quits once the telephone is up, or at once when `quitEarly`, and says in the log what it went through.
std::string mainWindow(bool quitEarly) {
    return std::string(R"(import QtQuick
import QtQuick.Window
Window {
    property bool quitting: false
    width: 200; height: 300; visible: true; title: "main"
    onQuittingChanged: console.warn("fixture: quitting " + quitting)
    Component.onDestruction: console.warn("fixture: the window goes")
    Timer { interval: 0; running: true; onTriggered: console.warn("fixture: published " + [trayModel, accounts, calls, sound, contacts,
        history, recordings, transcript, providers, taxonomy, models, artifacts, templates, automations, jobs,
        buttons, storage, prompter, about, updates, telemetry, diagnostics, uiRegistry, plugins, deeds, startup,
        shots, demo, demoCapture, demoPrompter, instance, windows, shape, desktop].every(function(o) { return !!o })) }
    Connections {
        target: instance
        function onDialRequested(target) { console.warn("fixture: asked to dial " + target) }
    }
    Timer { interval: 200; running: )") +
           (quitEarly ? "true" : "startup.ready") + R"(; onTriggered: Qt.quit() }
}
)";
}

// A build with sanitizers on a software-drawn X server, beside other tests on a small machine, takes its time
// over the first frame.
constexpr int kFirstFrameSeconds = 240;
// What the telephone plugin says as it leaves, the last step of a whole stop.
constexpr char kStopEnded[] = "the telephone is off";

struct Outcome {
    bool exited = false;
    int code = -1;
    std::string err;
    std::string log;
};

class WindowPeer : public ::testing::Test {
protected:
    void SetUp() override {
        // A copy of the program where nothing else lies: no plugin libraries, no interface modules.
        const fs::path bin = profile_.folder() / "install" / "bin";
        fs::create_directories(bin);
        program_ = bin / "kelvane";
        fs::copy_file(KELVANE_WINDOW_PROBE, program_);
        splash_ = write("Splash.qml", kSplash);
        main_ = write("Main.qml", mainWindow(false));
    }
    void TearDown() override {
        for (const char* name : {"KELVANE_PROBE_SPLASH", "KELVANE_PROBE_MAIN", "KELVANE_PROBE_HOLD_UNTIL"})
            ::unsetenv(name);
        if (say_ >= 0) ::close(say_);
    }

    fs::path write(const std::string& name, const std::string& text) {
        const fs::path file = profile_.folder() / "qml" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    // Starts the copy; the telephone's known leak is told apart only by stacks unwound through libraries built
    // without frame pointers. Ten frames reach it; unwinding the default thirty at every allocation doubled the
    // program's CPU.
    std::unique_ptr<kelvane::testkit::Peer> start(std::vector<std::string> arguments) {
        ::setenv("KELVANE_PROBE_SPLASH", splash_.c_str(), 1);
        ::setenv("KELVANE_PROBE_MAIN", main_.c_str(), 1);
        if (!holdUntil_.empty()) ::setenv("KELVANE_PROBE_HOLD_UNTIL", holdUntil_.c_str(), 1);
        const char* sanitizer = std::getenv("ASAN_OPTIONS");
        const std::string before = sanitizer != nullptr ? sanitizer : "";
        const std::string leaks = leaksCounted_ ? ":fast_unwind_on_malloc=0:malloc_context_size=10" : ":detect_leaks=0";
        ::setenv("ASAN_OPTIONS", (before + leaks).c_str(), 1);
        arguments.insert(arguments.begin(), program_.string());
        arguments.insert(arguments.begin(), wrapper_.begin(), wrapper_.end());
        auto peer = std::make_unique<kelvane::testkit::Peer>(
            arguments, kelvane::testkit::Peer::Streams{.input = false, .output = profile_.folder() / "out.txt"},
            profile_.folder() / "err.txt");
        if (sanitizer != nullptr)
            ::setenv("ASAN_OPTIONS", before.c_str(), 1);
        else
            ::unsetenv("ASAN_OPTIONS");
        return peer;
    }

    Outcome finish(kelvane::testkit::Peer& peer, int seconds = 90) {
        Outcome run;
        int status = 0;
        run.exited = peer.waitForExit(seconds, &status);
        if (run.exited && WIFEXITED(status)) run.code = WEXITSTATUS(status);
        run.err = textOf(profile_.folder() / "err.txt");
        run.log = textOf(kelvane::core::defaultLogFile());
        return run;
    }

    Outcome run(std::vector<std::string> arguments = {}) {
        auto peer = start(std::move(arguments));
        return finish(*peer);
    }

    bool waitForLog(const std::string& text, int seconds = 60) const {
        return kelvane::testkit::waitFor(
            [&] { return textOf(kelvane::core::defaultLogFile()).find(text) != std::string::npos; },
            std::chrono::seconds(seconds));
    }

    // Starts the copy with the probe's frame meter armed (its record, its command FIFO) and `extra` set for the
    // start only.
    std::unique_ptr<kelvane::testkit::Peer> startWatched(std::vector<std::pair<std::string, std::string>> extra) {
        frames_ = profile_.folder() / "frames.txt";
        const fs::path commands = profile_.folder() / "commands";
        if (::mkfifo(commands.c_str(), 0600) != 0) ADD_FAILURE() << "no command FIFO";
        say_ = ::open(commands.c_str(), O_RDWR | O_CLOEXEC);
        extra.emplace_back("KELVANE_PROBE_FRAMES", frames_.string());
        extra.emplace_back("KELVANE_PROBE_COMMANDS", commands.string());
        std::vector<std::pair<std::string, std::optional<std::string>>> saved;
        for (const auto& [name, value] : extra) {
            const char* before = std::getenv(name.c_str());
            saved.emplace_back(name, before != nullptr ? std::optional<std::string>(before) : std::nullopt);
            ::setenv(name.c_str(), value.c_str(), 1);
        }
        auto peer = start({});
        for (const auto& [name, value] : saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        return peer;
    }

    // Sends a command to the armed probe and waits for its answer: the last "said " line, or empty.
    std::string tell(const std::string& command) {
        const std::size_t before = count(textOf(frames_), "said ");
        const std::string line = command + "\n";
        EXPECT_EQ(::write(say_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (count(textOf(frames_), "said ") == before && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const std::string record = textOf(frames_);
        const auto at = record.rfind("said ");
        if (count(record, "said ") == before || at == std::string::npos) return {};
        return record.substr(at, record.find('\n', at) - at);
    }

    // Asks again until the probe answers `wanted` or `seconds` pass; the last answer.
    std::string askUntil(const std::string& command, const std::string& wanted, int seconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        std::string said;
        while ((said = tell(command)) != wanted && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return said;
    }

    // The phone as it ships, with the plugins built beside it, over its real window on an X server of its own;
    // the shell it is started from writes down its process id before it becomes the phone.
    std::unique_ptr<kelvane::testkit::Peer> startThePhone() {
        program_ = KELVANE_WINDOW_PROBE;
        main_ = "qrc:/qt/qml/Kelvane/qml/Main.qml";
        pidFile_ = profile_.folder() / "phone.pid";
        // No reset when the phone leaves: the server would signal xvfb-run, which can then take its clean-up for
        // failed and end with 5 in place of the phone's status.
        wrapper_ = {"xvfb-run", "-a", "-s", "-screen 0 1280x800x24 -noreset",
                    "sh", "-c", "echo $$ > \"$0\"; exec \"$@\"", pidFile_.string()};
        leaksCounted_ = false;
        // A runner started in the background would hand the phone SIGINT ignored, which the phone rightly keeps.
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::signal(signal, SIG_DFL);
        return startWatched({{"QT_QPA_PLATFORM", "xcb"}});
    }
    pid_t phonePid() const {
        pid_t pid = 0;
        kelvane::testkit::waitFor([&] { return static_cast<bool>(std::ifstream(pidFile_) >> pid) && pid > 0; },
                                  std::chrono::seconds(60));
        return pid;
    }

    // The profile's one line, alice on the switch at `port` with her password kept, and every answered call
    // recorded with silent consent.
    static void keepALine(std::uint16_t port) {
        namespace core = kelvane::core;
        fs::create_directories(core::defaultConfigDirectory());
        kelvane::container::Settings document(core::defaultSettingsFile(), kelvane::container::noProtection());
        core::ConfigStore store(kelvane::plugins::monolith::settingsDocument(document), core::defaultConfigLayout());
        core::StoredConfiguration config;
        const core::AccountConfig line = kelvane::testkit::aliceAt(port);
        config.accounts = {line};
        config.nextAccountNumber = 2;
        config.owned["recording"] = {core::defaultConfigLayout().recording, R"({"policy":"always","consent":"silent"})"};
        ASSERT_EQ(store.save(config), core::ConfigStoreStatus::ok);
        const auto credentials = kelvane::secrets::makeCredentialStore();
        ASSERT_TRUE(credentials.store);
        ASSERT_EQ(credentials.store->store(core::credentialName(line), "secret1"), kelvane::secrets::SecretStatus::ok);
    }

    // What the phone left in its database.
    static std::vector<kelvane::core::CallRecord> history() {
        kelvane::storage::SqliteStore store;
        std::vector<kelvane::core::CallRecord> rows;
        if (store.open(kelvane::storage::defaultDatabaseFile()) == kelvane::core::StoreStatus::ok)
            store.calls(kelvane::core::CallLogQuery{}, rows);
        return rows;
    }
    static std::vector<kelvane::core::Recording> recordings() {
        kelvane::storage::SqliteStore store;
        std::vector<kelvane::core::Recording> rows;
        if (store.open(kelvane::storage::defaultDatabaseFile()) == kelvane::core::StoreStatus::ok)
            store.recordings(kelvane::core::RecordingQuery{}, rows);
        return rows;
    }
    // The recordings' sound files with something in them.
    static std::vector<fs::path> soundFiles() {
        std::vector<fs::path> found;
        std::error_code error;
        for (auto it = fs::recursive_directory_iterator(kelvane::core::recordingsDirectory(), error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            if (it->path().extension() == ".mp3" && it->is_regular_file(error) && it->file_size(error) > 0)
                found.push_back(it->path());
        return found;
    }

    // The phone started over its line on a sipp switch that runs `scenario` and writes down every message in
    // `messages_`, once the window is drawn and the line registered; its process id in `phone_`.
    void startRegistered(const std::string& scenario, std::unique_ptr<kelvane::testkit::Peer>& peer) {
        messages_ = profile_.folder() / "messages.log";
        switch_ = std::make_unique<kelvane::testkit::SippSwitch>(
            profile_.folder(), scenario,
            std::vector<std::string>{"-trace_msg", "-message_file", messages_.string()});
        ASSERT_TRUE(switch_->started());
        ASSERT_NO_FATAL_FAILURE(keepALine(switch_->port()));
        peer = startThePhone();
        phone_ = phonePid();
        ASSERT_GT(phone_, 0);
        ASSERT_TRUE(waitForLog("start: the first frame", kFirstFrameSeconds))
            << textOf(kelvane::core::defaultLogFile());
        // Registered: the switch took the answer to its challenge.
        ASSERT_TRUE(kelvane::testkit::waitFor(
            [&] { return kelvane::testkit::requestsIn(messages_, "REGISTER").size() >= 2; },
            std::chrono::seconds(120)));
    }

    // A call to bob up on the switch and recorded, then `signal` sent to the phone: it leaves as a quit request
    // makes it leave, and ends with 128 + the signal's number.
    void aSignalEndsTheCallAndLeaves(int signal, const std::string& name) {
        std::unique_ptr<kelvane::testkit::Peer> peer;
        ASSERT_NO_FATAL_FAILURE(startRegistered("switch.xml", peer));
        const fs::path& messages = messages_;
        ASSERT_EQ(tell("dial bob"), "said done dial bob");
        // Up, and its recording has sound in it.
        ASSERT_TRUE(
            kelvane::testkit::waitFor([] { return !soundFiles().empty(); }, std::chrono::seconds(120)))
            << textOf(kelvane::core::defaultLogFile());

        ASSERT_EQ(::kill(phone_, signal), 0);
        const Outcome run = finish(*peer, 120);
        ASSERT_TRUE(run.exited);
        EXPECT_EQ(run.code, 128 + signal) << run.err;
        EXPECT_NE(run.log.find(name + " asked the phone to leave"), std::string::npos) << run.log;
        // The whole stop ran, to the plugins leaving, and left nothing of the window half made.
        EXPECT_NE(run.log.find(kStopEnded), std::string::npos) << run.log;
        EXPECT_EQ(run.err.find("in the process of being created"), std::string::npos) << run.err;
        // The far end heard the call end, and the registrar the line go.
        EXPECT_EQ(kelvane::testkit::requestsIn(messages, "BYE").size(), 1u) << textOf(messages);
        EXPECT_TRUE(kelvane::testkit::unregistered(messages)) << textOf(messages);
        // The call's row and the recording's, finished: its file reads whole, as long as its row says.
        const auto calls = history();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_TRUE(calls[0].answered);
        EXPECT_EQ(calls[0].direction, kelvane::core::CallDirection::outgoing);
        const auto rows = recordings();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_GT(rows[0].duration_ms, 0);
        const auto files = soundFiles();
        ASSERT_EQ(files.size(), 1u);
        const double seconds = std::atof(commandOutput("soxi -D '" + files[0].string() + "' 2>/dev/null").c_str());
        EXPECT_GT(seconds, 0.0);
        EXPECT_NEAR(seconds * 1000, static_cast<double>(rows[0].duration_ms), 300) << files[0];
        EXPECT_FALSE(fs::exists(marker()));
    }

    fs::path marker() const {
        return profile_.folder() / "profile" / "logs" / std::string(kelvane::core::crashDetail::markerName());
    }

    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t found = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
        return found;
    }

    TemporaryProfile profile_;
    fs::path program_;
    fs::path splash_;
    fs::path main_;
    fs::path holdUntil_;
    fs::path pidFile_;  // where the phone started by startThePhone wrote its process id
    pid_t phone_ = 0;   // and the id, once startRegistered read it
    std::unique_ptr<kelvane::testkit::SippSwitch> switch_;  // the line's switch, for startRegistered
    fs::path messages_;  // what it heard
    fs::path frames_;  // the armed probe's record
    int say_ = -1;      // and its command FIFO
    // What the program is started under, such as an X server of its own.
    std::vector<std::string> wrapper_;
    // The X client libraries keep allocations to the end of the process: a program on X counts no leaks, and is
    // spared the slow unwinding that tells the known one apart.
    bool leaksCounted_ = true;
};

TEST_F(WindowPeer, StartsBuildsTheWindowBehindTheSplashAndEndsCleanly) {
    const Outcome first = run({"tel:+15550100"});
    ASSERT_TRUE(first.exited);
    EXPECT_EQ(first.code, 0) << first.err;
    EXPECT_NE(first.err.find("Logging to " + kelvane::core::defaultLogFile().string() + "\n"), std::string::npos);

    // The start lines in their order; the telephone's comes after the splash, on either side of the window.
    std::size_t at = 0;
    for (const std::string step :
         {"qt and the qml engine", "the plugins", "updates: ", "the wiring", "the splash at", "the window built"}) {
        const auto found = first.log.find("start: " + step, at);
        ASSERT_NE(found, std::string::npos) << step << "\n" << first.log;
        at = found;
    }
    EXPECT_GT(first.log.find("start: the sip stack"), first.log.find("start: the splash at"));
    // The splash goes with the first other window shown or with the window built, whichever comes first.
    EXPECT_EQ(count(first.log, "start: the splash goes"), 1u);
    EXPECT_GT(first.log.find("start: the splash goes"), first.log.find("start: the splash at"));
    // The link is dialled once the window is there; quitting is set before the window goes.
    const auto dialled = first.log.find("fixture: asked to dial +15550100");
    ASSERT_NE(dialled, std::string::npos) << first.log;
    EXPECT_GT(dialled, first.log.find("start: the window built"));
    const auto quitting = first.log.find("fixture: quitting true");
    ASSERT_NE(quitting, std::string::npos) << first.log;
    EXPECT_LT(quitting, first.log.find("fixture: the window goes"));
    // The window reads every view model under its name.
    EXPECT_NE(first.log.find("fixture: published true"), std::string::npos) << first.log;
    // The plugins' states were told before they left, and the run ended clean.
    EXPECT_NE(first.log.find("container: storage "), std::string::npos) << first.log;
    EXPECT_FALSE(fs::exists(marker()));
    EXPECT_EQ(first.log.find("the previous run ended unexpectedly"), std::string::npos);

    const Outcome second = run();
    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.log.find("the previous run ended unexpectedly"), std::string::npos);
}

TEST_F(WindowPeer, TheRealMainWindowIsBuiltAndShown) {
    main_ = "qrc:/qt/qml/Kelvane/qml/Main.qml";
    auto peer = start({});
    // The first frame is drawn only for a window on the screen.
    ASSERT_TRUE(waitForLog("start: the first frame", kFirstFrameSeconds)) << textOf(kelvane::core::defaultLogFile());
    EXPECT_EQ(SingleInstance::askToLeave(SingleInstance::serverName(), 30000), SingleInstance::Leaving::left);
    const Outcome run = finish(*peer);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_LT(run.log.find("start: the window built"), run.log.find("start: the first frame")) << run.log;
    EXPECT_EQ(run.log.find("the window could not be built"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Main.qml:"), std::string::npos) << run.log;  // no warning of the document
}

// The real window started in German speaks German from its first frame, and French once French is chosen in the
// settings, without a restart.
TEST_F(WindowPeer, TheWindowSpeaksTheLanguageItStartsInAndTheOneChosenNext) {
    main_ = "qrc:/qt/qml/Kelvane/qml/Main.qml";
    auto peer = startWatched({{"KELVANE_LANG", "de"}});
    ASSERT_TRUE(waitForLog("start: the first frame", kFirstFrameSeconds)) << textOf(kelvane::core::defaultLogFile());
    EXPECT_EQ(tell("status"), "said status Verbunden");
    EXPECT_EQ(tell("language fr"), "said done language fr");
    // The choice is saved and applied by the settings' own jobs before the window hears of it.
    EXPECT_EQ(askUntil("status", "said status Connecté", 30), "said status Connecté");
    EXPECT_EQ(SingleInstance::askToLeave(SingleInstance::serverName(), 30000), SingleInstance::Leaving::left);
    const Outcome run = finish(*peer);
    EXPECT_EQ(run.code, 0) << run.err;
}

// The real window on an X server, watched by the probe's frame meter: once it has settled, nothing it shows
// changes on its own, so it swaps no frame, and once minimised it swaps none while a call runs.
TEST_F(WindowPeer, AnIdleOrMinimisedWindowSwapsNoFrame) {
    main_ = "qrc:/qt/qml/Kelvane/qml/Main.qml";
    // Under a window manager, which alone makes a window minimised on X.
    wrapper_ = {"xvfb-run", "-a", "-s", "-screen 0 1280x800x24 -noreset",
                "sh", "-c", "openbox --sm-disable & exec \"$@\"", "sh"};
    leaksCounted_ = false;
    auto peer = startWatched({{"QT_QPA_PLATFORM", "xcb"}});
    const auto minimised = [&] {
        const std::string wanted = "said visibility " + std::to_string(static_cast<int>(QWindow::Minimized));
        return askUntil("visibility", wanted, 20) == wanted;
    };

    const auto framesSwapped = [&] { return count(textOf(frames_), "frame main "); };
    // Quiet: no frame for a second, within a generous wait.
    const auto settles = [&] {
        std::size_t seen = framesSwapped();
        auto lastChange = std::chrono::steady_clock::now();
        const auto deadline = lastChange + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (const std::size_t now = framesSwapped(); now != seen) {
                seen = now;
                lastChange = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - lastChange > std::chrono::seconds(1)) {
                return true;
            }
        }
        return false;
    };
    const auto swappedOver2s = [&] {
        const std::size_t before = framesSwapped();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        return framesSwapped() - before;
    };
    ASSERT_TRUE(waitForLog("start: the first frame", kFirstFrameSeconds)) << textOf(kelvane::core::defaultLogFile());
    ASSERT_TRUE(waitForLog("start: the sip stack", 60)) << textOf(kelvane::core::defaultLogFile());
    ASSERT_TRUE(settles()) << "the window kept drawing";
    EXPECT_EQ(swappedOver2s(), 0u);
    // A call running, its clock ticking every second, draws nothing once the window is minimised.
    ASSERT_EQ(tell("call"), "said done call");
    ASSERT_EQ(tell("minimise"), "said done minimise");
    ASSERT_TRUE(minimised()) << "the window manager did not minimise the window";
    ASSERT_TRUE(settles()) << "the minimised window drew the call";
    EXPECT_EQ(swappedOver2s(), 0u);
    ASSERT_EQ(tell("quiet"), "said done quiet");

    EXPECT_EQ(SingleInstance::askToLeave(SingleInstance::serverName(), 30000), SingleInstance::Leaving::left);
    const Outcome run = finish(*peer);
    EXPECT_EQ(run.code, 0) << run.err;
}

// A Wayland session with XWayland and no platform chosen: the program asks for xcb, says so, and gets it.
TEST_F(WindowPeer, AWaylandSessionWithAnXServerRunsOnXcb) {
    main_ = write("Main.qml", R"(import QtQuick
import QtQuick.Window
Window {
    property bool quitting: false
    width: 200; height: 300; visible: true
    Component.onCompleted: console.warn("fixture: platform " + Qt.platform.pluginName)
    Timer { interval: 200; running: true; onTriggered: Qt.quit() }
}
)");
    wrapper_ = {"xvfb-run", "-a", "-s", "-screen 0 1280x800x24 -noreset"};
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const std::string before = chosen != nullptr ? chosen : "";
    ::unsetenv("QT_QPA_PLATFORM");
    ::setenv("XDG_SESSION_TYPE", "wayland", 1);
    // The X client libraries keep allocations to the end of the process: leaks are not counted on X here, as in
    // the window's other X areas.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string sanitizerBefore = sanitizer != nullptr ? sanitizer : "";
    ::setenv("ASAN_OPTIONS", (sanitizerBefore + ":detect_leaks=0").c_str(), 1);
    auto peer = start({});
    if (sanitizer != nullptr)
        ::setenv("ASAN_OPTIONS", sanitizerBefore.c_str(), 1);
    else
        ::unsetenv("ASAN_OPTIONS");
    ::unsetenv("XDG_SESSION_TYPE");
    if (chosen != nullptr) ::setenv("QT_QPA_PLATFORM", before.c_str(), 1);
    const Outcome run = finish(*peer);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.log.find("a Wayland session: asking for the xcb platform"), std::string::npos) << run.log;
    EXPECT_NE(run.log.find("fixture: platform xcb"), std::string::npos) << run.log;
}

TEST_F(WindowPeer, AMarkerLeftBehindIsToldAtTheNextStart) {
    fs::create_directories(marker().parent_path());
    std::ofstream(marker()) << "";
    const Outcome run = this->run();
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.log.find("the previous run ended unexpectedly and left nothing behind, which is what a power cut "
                           "or a killed process looks like"),
              std::string::npos)
        << run.log;
    EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(WindowPeer, AMainWindowWithErrorsEndsWithOneBeforeTheEventLoop) {
    main_ = write("Broken.qml", "import QtQuick\nItem {\n    width: 10\n    this is not qml\n}\n");
    splash_ = write("Ticking.qml", R"(import QtQuick
import QtQuick.Window
Window { visible: true; Timer { interval: 0; running: true; onTriggered: console.warn("fixture: the loop ran") } }
)");
    const Outcome run = this->run();
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.log.find("error ui: " + QUrl::fromLocalFile(QString::fromStdString(main_.string())).toString().toStdString() + ":4"),
              std::string::npos)
        << run.log;
    EXPECT_EQ(run.log.find("fixture: the loop ran"), std::string::npos);
    EXPECT_EQ(run.log.find("start: the window built"), std::string::npos);
    EXPECT_FALSE(fs::exists(marker()));
}

TEST_F(WindowPeer, ASplashThatCannotBeMadeBringsTheApology) {
    splash_ = write("Broken.qml", "import QtQuick\nNoSuchThing { }\n");
    auto peer = start({});
    ASSERT_TRUE(waitForLog("the window could not be built: ")) << textOf(kelvane::core::defaultLogFile());
    EXPECT_EQ(SingleInstance::askToLeave(SingleInstance::serverName(), 30000), SingleInstance::Leaving::left);
    const Outcome run = finish(*peer);
    EXPECT_EQ(run.code, 0);
    const auto said = run.log.find("the window could not be built: ");
    EXPECT_NE(run.log.find("NoSuchThing is not a type", said), std::string::npos) << run.log;
}

TEST_F(WindowPeer, AQuitWhileTheTelephoneStartsWaitsForTheStart) {
    holdUntil_ = profile_.folder() / "go";
    main_ = write("Main.qml", mainWindow(true));
    auto peer = start({});
    ASSERT_TRUE(waitForLog("fixture: quitting true")) << textOf(kelvane::core::defaultLogFile());
    // The start is held, so the program cannot have gone on past it.
    EXPECT_FALSE(peer->waitForExit(1));
    std::ofstream(holdUntil_) << "";
    const Outcome run = finish(*peer);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_FALSE(fs::exists(marker()));
}

// A stop signal takes the way out of another copy's quit request: no question, the call ended and its rows
// written, the line let go; the exit status tells the signal, as the terminal telephone's does.
TEST_F(WindowPeer, ASigtermEndsTheCallAndLeavesAsAQuitRequestDoes) {
    aSignalEndsTheCallAndLeaves(SIGTERM, "SIGTERM");
}
TEST_F(WindowPeer, ASigintEndsTheCallAndLeavesAsAQuitRequestDoes) {
    aSignalEndsTheCallAndLeaves(SIGINT, "SIGINT");
}
TEST_F(WindowPeer, ASighupEndsTheCallAndLeavesAsAQuitRequestDoes) {
    aSignalEndsTheCallAndLeaves(SIGHUP, "SIGHUP");
}

// The stop waits for a registrar that never answers the line's going; a second SIGTERM meanwhile ends the phone
// at once, with the same status.
TEST_F(WindowPeer, ASecondSigtermWhileTheStopWaitsEndsThePhoneAtOnce) {
    std::unique_ptr<kelvane::testkit::Peer> peer;
    ASSERT_NO_FATAL_FAILURE(startRegistered("registrar_deaf_to_leaving.xml", peer));

    ASSERT_EQ(::kill(phone_, SIGTERM), 0);
    // The stop has come as far as letting the line go, and waits for the answer.
    ASSERT_TRUE(kelvane::testkit::waitFor([&] { return kelvane::testkit::unregistered(messages_); },
                                          std::chrono::seconds(120)))
        << textOf(messages_);
    ASSERT_EQ(::kill(phone_, SIGTERM), 0);
    const Outcome run = finish(*peer, 120);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.code, 128 + SIGTERM) << run.err;
    EXPECT_NE(run.log.find("SIGTERM asked the phone to leave"), std::string::npos) << run.log;
    // Ended where it stood: the plugins never left.
    EXPECT_EQ(run.log.find(kStopEnded), std::string::npos) << run.log;
}

}  // namespace
