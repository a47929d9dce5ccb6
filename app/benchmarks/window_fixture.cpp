/*
 * Builds the surroundings that the window benchmarks run in, and reads back what the programs
 * under test do. XServer starts Xvfb on a free display and points DISPLAY at it. SeededProfile
 * moves HOME, XDG_RUNTIME_DIR and KELVANE_PROFILE into a temporary folder, starts a sipp switch
 * and writes one line, its password, the settings and a database of contacts, recordings and
 * calls. Watched starts a probed program with a named pipe for commands and a text file it writes,
 * then parses "frame" and "said" lines from that file. Both must exist before any Watched starts,
 * because the children inherit the environment they set.
 */
#include "window_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "kelvane/container/settings.h"
#include "kelvane/core/lines/accounts.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/secrets/credential_store.h"
#include "kelvane/storage/engine/collections.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/ui/desktop/single_instance.h"

namespace kelvane::bench {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPassword = "secret1";

// A missing file reads as an empty string, so frames() and said() give empty lists until the
// program has written something.
std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Checks the condition first and again after every 20 ms sleep, so a condition that is already
// true returns true even with no time given. It returns false only once the deadline has passed
// with the condition still false.
template <typename Done>
bool waitUntil(Done done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Gives the same record for the same index. Call 0 started 1 minute before now and call 1 started
// 8 minutes before. Durations run from 30 to 329 s, even indices are incoming, every fifth call is
// unanswered, and every third has a name. Numbers repeat every 700 calls, so call 700 has call 0's
// number.
core::CallRecord callNumber(int i, std::chrono::system_clock::time_point now) {
    core::CallRecord call;
    call.startedAt = now - std::chrono::minutes(7 * i + 1);
    call.durationSeconds = 30 + i % 300;
    call.callId = "seeded-" + std::to_string(i);
    call.direction = i % 2 == 0 ? core::CallDirection::incoming : core::CallDirection::outgoing;
    call.answered = i % 5 != 0;
    call.number = "+1555" + std::to_string(1000000 + i % 700);
    call.remoteUri = "sip:" + call.number + "@example.test";
    call.name = i % 3 == 0 ? "Caller " + std::to_string(i % 50) : "";
    call.accountId = "line-1";
    return call;
}

}  // namespace

// Frame times are compared with this value in settle and framesBetween, so they must be
// nanoseconds on the same steady clock.
long long steadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Takes the first display from 90 upward that has neither a socket nor a lock file: if X90 exists,
// it uses :91. DISPLAY is set even when the socket never appears within 20 s, and started_ records
// that case.
XServer::XServer() {
    int display = 90;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(display)) ||
           fs::exists("/tmp/.X" + std::to_string(display) + "-lock"))
        ++display;
    const std::string name = ":" + std::to_string(display);
    server_ = std::make_unique<testkit::Peer>(
        std::vector<std::string>{"Xvfb", name, "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
    started_ = waitUntil([&] { return fs::exists("/tmp/.X11-unix/X" + std::to_string(display)); }, 20);
    ::setenv("DISPLAY", name.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
}

XServer::~XServer() { server_.reset(); }

// Each failing step sets problem_ and returns, which leaves the later steps undone. The variables
// are set first so that every process started later inherits them. The runtime folder is limited
// to its owner, as XDG_RUNTIME_DIR requires.
SeededProfile::SeededProfile(int calls, int recordings) {
    folder_ = testkit::makeTempDir("kelvane-window-bench");
    for (const char* part : {"home", "run"}) fs::create_directories(folder_ / part);
    ::chmod((folder_ / "run").c_str(), 0700);
    ::setenv("HOME", (folder_ / "home").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
    ::setenv("KELVANE_PROFILE", (folder_ / "profile").c_str(), 1);
    // Keeps these variables from the outer shell out of the programs under test.
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "KELVANE_LOG_LEVEL", "KELVANE_LANG", "APPIMAGE"})
        ::unsetenv(name);
    if (std::getenv("KELVANE_SOURCE_DIR") == nullptr) ::setenv("KELVANE_SOURCE_DIR", KELVANE_SOURCE_TREE, 1);

    switch_ = std::make_unique<testkit::SippSwitch>(folder_, "switch.xml");
    if (!switch_->started()) {
        problem_ = "sipp did not start";
        return;
    }
    line_ = testkit::aliceAt(switch_->port());

    fs::create_directories(core::defaultConfigDirectory());
    if (!setDrawing(core::Visualisation::uprights)) {
        problem_ = "the settings could not be written";
        return;
    }
    const auto credentials = secrets::makeCredentialStore();
    // Fails both when no store could be made and when storing the password fails.
    if (!credentials.store || credentials.store->store(core::credentialName(line_), kPassword) != secrets::SecretStatus::ok) {
        problem_ = "the password could not be kept";
        return;
    }

    storage::SqliteStore store;
    if (store.open(storage::defaultDatabaseFile()) != core::StoreStatus::ok) {
        problem_ = "the database did not open: " + store.lastError();
        return;
    }
    // Every collection declared, as the program's plugins declare theirs.
    for (const auto& c : storage::allCollections())
        store.declareCollections(std::string(c.owner), c.version, std::string(c.ddl));
    for (int i = 0; i < 50; ++i) {
        core::Contact contact;
        contact.name = "Caller " + std::to_string(i);
        contact.number = "+1555" + std::to_string(1000000 + i);
        store.save(contact);
    }
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < recordings; ++i) {
        core::Recording recording;
        recording.started_at = now - std::chrono::minutes(11 * i + 1);
        recording.duration_ms = 1000 * (20 + i % 600);
        recording.direction = i % 2 == 0 ? core::CallDirection::incoming : core::CallDirection::outgoing;
        recording.remote_number = "+1555" + std::to_string(1000000 + i % 700);
        recording.remote_name = i % 3 == 0 ? "Caller " + std::to_string(i % 50) : "";
        recording.account_id = "line-1";
        recording.file_path = "seeded/" + std::to_string(i) + ".mp3";
        recording.sample_rate = 16000;
        recording.bytes = 64000;
        store.save(recording);
    }
    store.close();
    // A failure here is reported only through problem_.
    growHistory(calls);
}

bool SeededProfile::setDrawing(core::Visualisation drawing) {
    return setAppearance(drawing, core::AppearanceSettings{}.layout);
}

// Writes the whole configuration each time: the one line, the next account number and the
// appearance. Any other stored setting is therefore replaced.
bool SeededProfile::setAppearance(core::Visualisation drawing, core::Layout layout) {
    container::Settings settings(core::defaultSettingsFile(), container::noProtection());
    core::ConfigStore store(plugins::monolith::settingsDocument(settings), core::defaultConfigLayout());
    core::StoredConfiguration config;
    config.accounts = {line_};
    config.nextAccountNumber = 2;
    core::AppearanceSettings appearance;
    appearance.visualisation = drawing;
    appearance.layout = layout;
    config.owned["appearance"] = {core::defaultConfigLayout().application, core::asText(appearance)};
    return store.save(config) == core::ConfigStoreStatus::ok;
}

// Only adds calls from calls_ up to total, so a smaller total does nothing. calls_ advances only
// after a call has been written, so a later call resumes at the call that failed.
bool SeededProfile::growHistory(int total) {
    storage::SqliteStore store;
    if (store.open(storage::defaultDatabaseFile()) != core::StoreStatus::ok) {
        problem_ = "the database did not open: " + store.lastError();
        return false;
    }
    const auto now = std::chrono::system_clock::now();
    for (; calls_ < total; ++calls_) {
        core::CallRecord call = callNumber(calls_, now);
        if (const auto status = store.record(call); status != core::StoreStatus::ok) {
            problem_ = "a call was not written: " + std::string(core::toString(status)) + " " + store.lastError();
            return false;
        }
    }
    return true;
}

// The switch is stopped before its folder is removed. The error code keeps a failed removal from
// throwing.
SeededProfile::~SeededProfile() {
    switch_.reset();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// The counter gives each start its own files: the third start uses frames-3.txt and commands-3.
// The pipe is opened for both reading and writing so that the open does not wait for the program
// to open its end. The probe variables are set just before the start so that the child inherits
// them.
Watched::Watched(Program program, const fs::path& folder, std::vector<std::string> arguments) : program_(program) {
    static int runs = 0;
    const std::string name = std::to_string(++runs);
    frames_ = folder / ("frames-" + name + ".txt");
    commands_ = folder / ("commands-" + name);
    ::mkfifo(commands_.c_str(), 0600);
    commandsFd_ = ::open(commands_.c_str(), O_RDWR | O_CLOEXEC);
    ::setenv("KELVANE_PROBE_FRAMES", frames_.c_str(), 1);
    ::setenv("KELVANE_PROBE_COMMANDS", commands_.c_str(), 1);
    ::setenv("KELVANE_PROBE_SPLASH", "qrc:/qt/qml/Kelvane/qml/Splash.qml", 1);
    ::setenv("KELVANE_PROBE_MAIN", "qrc:/qt/qml/Kelvane/qml/Main.qml", 1);
    arguments.insert(arguments.begin(), program == Program::phone ? KELVANE_WINDOW_PROBE : KELVANE_BARE_WINDOW);
    startedAt_ = steadyNow();
    peer_ = std::make_unique<testkit::Peer>(std::move(arguments),
                                            testkit::Peer::Streams{.input = false, .output = folder / ("out-" + name)});
}

// Only the phone is asked to leave. If it does not confirm within 30 s, the peer is released
// without waiting.
Watched::~Watched() {
    // The phone is asked to leave as a second start would ask it, so that it ends cleanly.
    if (program_ == Program::phone && peer_)
        if (ui::SingleInstance::askToLeave(ui::SingleInstance::serverName(), 30000) == ui::SingleInstance::Leaving::left)
            peer_->waitForExit(30);
    peer_.reset();
    if (commandsFd_ >= 0) ::close(commandsFd_);
    // The single instance's marker goes with the program; give the next one its turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

// Rereads the whole file on every call. Only lines of the form "frame <kind> <time>" count, and
// any kind other than "main" is taken as a splash frame.
std::vector<Frame> Watched::frames() const {
    std::vector<Frame> out;
    std::istringstream lines(textOf(frames_));
    std::string word, kind;
    long long at = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        if (fields >> word >> kind >> at && word == "frame") out.push_back({kind == "main", at});
    }
    return out;
}

std::vector<std::string> Watched::said() const {
    std::vector<std::string> out;
    std::istringstream lines(textOf(frames_));
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("said ")) out.push_back(line.substr(5));
    return out;
}

// Returns an empty optional when no main frame appears within the given seconds.
std::optional<Frame> Watched::firstMainFrame(int seconds) const {
    std::optional<Frame> found;
    waitUntil([&] {
        for (const Frame& frame : frames())
            if (frame.main) {
                found = frame;
                return true;
            }
        return false;
    }, seconds);
    return found;
}

// True once at least one frame exists and none has been drawn for quiet seconds: with quiet 1 and
// a last frame at t, the first poll after t + 1 s succeeds. A program that draws nothing never
// settles, so the call returns false after seconds.
bool Watched::settle(double quiet, int seconds) const {
    return waitUntil([&] {
        const auto all = frames();
        const long long last = all.empty() ? startedAt_ : all.back().at;
        return !all.empty() && steadyNow() - last > static_cast<long long>(quiet * 1e9);
    }, seconds);
}

// Counts the answers before writing, then waits for the answer at that index. This relies on one
// "said" line per command, in order. A short write or a timeout gives an empty string.
std::string Watched::command(const std::string& line, int seconds) {
    const std::size_t before = said().size();
    const std::string text = line + "\n";
    if (::write(commandsFd_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) return {};
    std::string answer;
    waitUntil([&] {
        const auto now = said();
        if (now.size() <= before) return false;
        answer = now[before];
        return true;
    }, seconds);
    return answer;
}

namespace {

// atoll skips the spaces after the field name and stops at " kB". A missing file or field gives 0.
// Without sum, only the first matching line is read.
long long fieldKib(const fs::path& file, const std::string& name, bool sum) {
    std::ifstream in(file);
    long long total = 0;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(name)) {
            total += std::atoll(line.c_str() + name.size());
            if (!sum) break;
        }
    return total;
}

}  // namespace

long long residentKib(pid_t pid) {
    return fieldKib("/proc/" + std::to_string(pid) + "/status", "VmRSS:", false);
}

long long privateDirtyKib(pid_t pid) {
    return fieldKib("/proc/" + std::to_string(pid) + "/smaps_rollup", "Private_Dirty:", false);
}

// The task whose id equals the process id is the main thread. The first schedstat field is its
// time on the processor in nanoseconds. An unreadable file, for example after the process has
// ended, gives nullopt.
std::optional<double> mainThreadSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    long long ns = 0;
    if (!(in >> ns)) return std::nullopt;
    return static_cast<double>(ns) / 1e9;
}

}  // namespace kelvane::bench
