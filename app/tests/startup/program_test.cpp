/*
 * Runs the built program as a child process in a temporary profile and checks what it prints, how
 * it exits and what it leaves behind. run() starts it with arguments and sends its output to
 * files. While it waits, it keeps this process's Qt events moving, so a SingleInstance claimed
 * here under the program's server name can act as the running copy the child talks to. The
 * window-probe helpers start a program that stays up on two minimal QML windows until asked to
 * leave, after first waiting for its start lines in the default log. The tests cover the
 * command-line options, the hand-over to a running copy, a SIP stack that refuses to start, and
 * whether the local API port opens.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QObject>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/container/settings.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/core/runtime/crash_handler.h"
#include "kelvane/testkit/tree_paths.h"
#include "kelvane/ui/desktop/single_instance.h"
#include "startup/temporary_profile.h"

// The built program, run as a child in a temporary profile.
namespace {

using kelvane::ui::SingleInstance;

// exited stays false and code stays -1 if the child was still running at the deadline; code is set
// only on a normal exit.
struct Finished {
    bool exited = false;
    int code = -1;
    std::string out;
    std::string err;
};

class ProgramPeer : public ::testing::Test {
protected:
    // Runs the program until it ends, handling this process's Qt events meanwhile (a stand-in copy of the
    // test answers through them).
    Finished run(std::vector<std::string> arguments, int seconds = 60) {
        // The program's path becomes argv[0], ahead of the test's arguments.
        arguments.insert(arguments.begin(), KELVANE_PROGRAM);
        const auto out = profile_.folder() / "out.txt";
        const auto err = profile_.folder() / "err.txt";
        // Standard input is not connected; standard output and standard error go to files in the
        // profile folder and are read back once the child has ended.
        kelvane::testkit::Peer program(arguments, {.input = false, .output = out}, err);
        Finished finished;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        // Polls without blocking, with each pass handling Qt events for up to 20 ms, so a child
        // that waits on an answer from this process is not held up.
        while (std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            if (program.waitForExit(0, &status)) {
                finished.exited = true;
                break;
            }
        }
        // A child ended by a signal keeps code -1.
        if (finished.exited && WIFEXITED(status)) finished.code = WEXITSTATUS(status);
        finished.out = textOf(out);
        finished.err = textOf(err);
        return finished;
    }

    // The crash handler's run marker: gone after a clean exit, kept while the run belongs to another copy.
    bool runMarkerLeft() const {
        // The marker sits in logs under the profile directory of the temporary profile's folder.
        return std::filesystem::exists(profile_.folder() / "profile" / "logs" /
                                       std::string(kelvane::core::crashDetail::markerName()));
    }

    TemporaryProfile profile_;
};

// The first line of both the --version and the --help output.
const std::string kVersionLine = "kelvane " + std::string(kelvane::core::versionString()) + "\n";

TEST_F(ProgramPeer, VersionAndHelpAreWrittenByteForByte) {
    const auto version = run({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, kVersionLine);
    EXPECT_EQ(version.err, "");

    const auto help = run({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, kVersionLine +
                            "\n"
                            "A desktop SIP kelvane. What it can be told is in its settings\n"
                            "window, and what it keeps is under the directories the desktop\n"
                            "gives it; the options here exist for the installer rather than\n"
                            "for a person.\n"
                            "\n"
                            "  --quit          tell the phone this user is running to close,\n"
                            "                  and wait until it has\n"
                            "  --log-level     error, warning, info, debug or trace\n"
                            "  --version       print the version and exit\n"
                            "  --help          print this and exit\n");
}

// A copy is claimed here first, so a child acting on --quit would reach it; asked stays false
// because --version is answered without contacting it.
TEST_F(ProgramPeer, VersionAfterQuitAsksNothingOfARunningCopy) {
    SingleInstance standIn(SingleInstance::serverName());
    ASSERT_TRUE(standIn.claim({}));
    bool asked = false;
    QObject::connect(&standIn, &SingleInstance::quitRequested, [&asked] { asked = true; });

    const auto finished = run({"--quit", "--version"});
    EXPECT_EQ(finished.code, 0);
    EXPECT_EQ(finished.out, kVersionLine);
    EXPECT_FALSE(asked);
}

TEST_F(ProgramPeer, ALogLevelItDoesNotAcceptEndsTheStartWithOne) {
    const std::vector<std::vector<std::string>> cases = {
        {"--log-level"}, {"--log-level", "loud"}, {"--log-level", "Debug"}, {"--log-level", "debug", "--log-level"}};
    for (const auto& arguments : cases) {
        const auto finished = run(arguments);
        EXPECT_EQ(finished.code, 1) << arguments.back();
        EXPECT_EQ(finished.out, "") << arguments.back();
        EXPECT_NE(finished.err.find("--log-level takes one of: error, warning, info, debug, trace\n"),
                  std::string::npos)
            << finished.err;
        // No run marker remains after a refused start.
        EXPECT_FALSE(runMarkerLeft()) << arguments.back();
    }
}

TEST_F(ProgramPeer, QuitWithNoCopyRunningSaysSoAndEndsWell) {
    const auto finished = run({"--quit"});
    EXPECT_EQ(finished.code, 0);
    EXPECT_EQ(finished.out, "No phone is running.\n");
    EXPECT_FALSE(runMarkerLeft());
}

TEST_F(ProgramPeer, QuitWaitsUntilTheRunningCopyHasClosed) {
    SingleInstance standIn(SingleInstance::serverName());
    ASSERT_TRUE(standIn.claim({}));
    // Releasing the name on request is what lets the child see the copy close.
    QObject::connect(&standIn, &SingleInstance::quitRequested, [&standIn] { standIn.release(); });

    const auto finished = run({"--quit"});
    EXPECT_EQ(finished.code, 0);
    EXPECT_EQ(finished.out, "The phone has closed.\n");
}

TEST_F(ProgramPeer, QuitGivesUpOnACopyThatStaysAfterTheDeadline) {
    SingleInstance standIn(SingleInstance::serverName());
    ASSERT_TRUE(standIn.claim({}));
    int asked = 0;
    QObject::connect(&standIn, &SingleInstance::quitRequested, [&asked] { ++asked; });

    const auto started = std::chrono::steady_clock::now();
    // 90 s leaves the child room past its own wait, which the next line expects to last at least
    // 30 s.
    const auto finished = run({"--quit"}, 90);
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_EQ(finished.code, 1);
    EXPECT_EQ(finished.out, "");
    EXPECT_NE(finished.err.find("The phone was asked to close and is still running.\n"), std::string::npos)
        << finished.err;
    EXPECT_GT(asked, 0);
    // The copy that stays owns the run; this one leaves its marker for it.
    EXPECT_TRUE(runMarkerLeft());
}

TEST_F(ProgramPeer, ASecondStartHandsTheFirstLinksTargetToTheRunningCopy) {
    SingleInstance standIn(SingleInstance::serverName());
    ASSERT_TRUE(standIn.claim({}));
    std::vector<QString> dialled;
    int shown = 0;
    // Records every target handed over, to check that only one arrives for two links.
    QObject::connect(&standIn, &SingleInstance::dialRequested, [&dialled](const QString& target) {
        dialled.push_back(target);
    });
    QObject::connect(&standIn, &SingleInstance::showRequested, [&shown] { ++shown; });

    // Two links are given, and only the first, the tel link, should be handed over, in the form
    // that dialLink makes of it.
    const auto withLinks = run({"--minimised", "tel:+15550100", "sip:carol@example.org"});
    EXPECT_EQ(withLinks.code, 0);
    EXPECT_NE(withLinks.err.find("The phone is already running; handed it the number to dial.\n"),
              std::string::npos)
        << withLinks.err;
    // The guard's reader may still be waiting for the writer's end.
    for (int i = 0; i < 100 && dialled.empty(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The loop above allows up to 100 passes of 20 ms for the target to arrive, since the child
    // can exit before this side has read it.
    ASSERT_EQ(dialled.size(), 1u);
    EXPECT_EQ(dialled.front().toStdString(), kelvane::core::dialLink("tel:+15550100").target);

    // A start with no arguments asks the running copy only to show itself and adds no target.
    const auto plain = run({});
    EXPECT_EQ(plain.code, 0);
    EXPECT_NE(plain.err.find("The phone is already running; asked it to show itself.\n"), std::string::npos)
        << plain.err;
    for (int i = 0; i < 100 && shown == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(dialled.size(), 1u);
}

// Whether the process of this user with that id listens on the TCP port.
bool listensOn(pid_t pid, int port) {
    // ss lists the listening TCP sockets with their processes and no header line; its errors are
    // discarded, and a failed popen reads as not listening.
    FILE* pipe = ::popen("ss -H -ltnp 2>/dev/null", "r");
    if (pipe == nullptr) return false;
    std::string listing;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) listing += buffer;
    ::pclose(pipe);
    std::istringstream lines(listing);
    // Both parts are matched with a delimiter: for port 80, ":80 " does not match ":8080 ", and
    // for pid 12, "pid=12," does not match "pid=123,".
    for (std::string line; std::getline(lines, line);)
        if (line.find(":" + std::to_string(port) + " ") != std::string::npos &&
            line.find("pid=" + std::to_string(pid) + ",") != std::string::npos)
            return true;
    return false;
}

// The program over a fixture's window, which stays until asked; started and waited for until the telephone
// is up, so nothing that would open a port is still on its way.
std::unique_ptr<kelvane::testkit::Peer> startWindowProbe(const std::filesystem::path& folder) {
    const auto out = folder / "out.txt";
    const auto log = kelvane::core::defaultLogFile();
    const auto splash = folder / "Splash.qml";
    const auto main = folder / "Main.qml";
    // Two minimal QML windows, named to the probe through the two variables set below; the main
    // one declares a quitting property.
    std::ofstream(splash) << "import QtQuick\nimport QtQuick.Window\nWindow { visible: true }\n";
    std::ofstream(main) << "import QtQuick\nimport QtQuick.Window\nWindow { property bool quitting: false; visible: true }\n";
    ::setenv("KELVANE_PROBE_SPLASH", splash.c_str(), 1);
    ::setenv("KELVANE_PROBE_MAIN", main.c_str(), 1);
    // The telephone starts here, and the one leak it is known for is told apart only by stacks unwound through
    // libraries built without frame pointers; ten frames reach it (the default thirty doubled the CPU).
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string before = sanitizer != nullptr ? sanitizer : "";
    ::setenv("ASAN_OPTIONS", (before + ":fast_unwind_on_malloc=0:malloc_context_size=10").c_str(), 1);
    auto program = std::make_unique<kelvane::testkit::Peer>(std::vector<std::string>{KELVANE_WINDOW_PROBE},
                                                            kelvane::testkit::Peer::Streams{.input = false, .output = out});
    if (sanitizer != nullptr)
        ::setenv("ASAN_OPTIONS", before.c_str(), 1);
    else
        ::unsetenv("ASAN_OPTIONS");
    ::unsetenv("KELVANE_PROBE_SPLASH");
    ::unsetenv("KELVANE_PROBE_MAIN");
    // Returns nullptr when the process could not be started; callers assert on this.
    if (!program->started()) return nullptr;
    // One 60 s deadline covers both lines, which are polled every 100 ms in order. If it runs out,
    // the program is returned anyway.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (const std::string line : {"start: the wiring at", "start: the sip stack at"})
        while (textOf(log).find(line) == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return program;
}

void endWindowProbe(kelvane::testkit::Peer& program, const std::filesystem::path& out) {
    // Asks the running program to leave through its single-instance name, allowing 30000 ms, and
    // expects the answer left.
    EXPECT_EQ(SingleInstance::askToLeave(SingleInstance::serverName(), 30000), SingleInstance::Leaving::left);
    int status = 0;
    // The exit itself must then be normal with status 0; out.txt is printed on failure.
    ASSERT_TRUE(program.waitForExit(30, &status));
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << textOf(out);
}

// A SIP stack whose core will not start leaves the telephone never started, with the work the recording
// plugin queued on it still waiting; the program still runs and ends as it would, without a crash.
TEST_F(ProgramPeer, ATelephoneThatWouldNotStartLetsTheProgramEndCleanly) {
    const auto out = profile_.folder() / "out.txt";
    // This file should exist once the stack's core has been asked to start, which shows that the
    // preload took effect.
    const auto mark = profile_.folder() / "refused";
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string before = sanitizer != nullptr ? sanitizer : "";
    // The preloaded stand-in comes before the sanitizer's runtime, which then need not be first.
    ::setenv("ASAN_OPTIONS", (before.empty() ? "" : before + ":").append("verify_asan_link_order=0").c_str(), 1);
    ::setenv("LD_PRELOAD", KELVANE_STACK_START_REFUSAL, 1);
    ::setenv("KELVANE_REFUSED_START_MARK", mark.c_str(), 1);
    // The child inherits the changed environment when it is spawned, and the changes are undone
    // right after, so later tests start without the preload.
    auto started = startWindowProbe(profile_.folder());
    ::unsetenv("LD_PRELOAD");
    ::unsetenv("KELVANE_REFUSED_START_MARK");
    if (sanitizer != nullptr)
        ::setenv("ASAN_OPTIONS", before.c_str(), 1);
    else
        ::unsetenv("ASAN_OPTIONS");
    ASSERT_NE(started, nullptr);
    ASSERT_TRUE(std::filesystem::exists(mark)) << "the stack's core was never asked to start";
    // The refusal line can come after the start lines the probe waited for, so it gets ten more
    // seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (textOf(kelvane::core::defaultLogFile()).find("the sip stack would not start") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_NE(textOf(kelvane::core::defaultLogFile()).find("the sip stack would not start"), std::string::npos);

    // The program must still leave on request with status 0. After that, no file whose name starts
    // with crash- may be in the log directory; rfind from position 0 is a prefix test.
    endWindowProbe(*started, out);
    // No crash report beside the log.
    for (const auto& entry : std::filesystem::directory_iterator(kelvane::core::defaultLogFile().parent_path()))
        EXPECT_NE(entry.path().filename().string().rfind("crash-", 0), 0u) << textOf(entry.path());
}

TEST_F(ProgramPeer, WithoutAStoredApiGroupNothingListensWhileItRuns) {
    const auto out = profile_.folder() / "out.txt";
    const auto log = kelvane::core::defaultLogFile();
    auto started = startWindowProbe(profile_.folder());
    ASSERT_NE(started, nullptr);
    auto& program = *started;
    ASSERT_NE(textOf(log).find("start: the wiring at"), std::string::npos) << textOf(out);
    ASSERT_NE(textOf(log).find("start: the sip stack at"), std::string::npos) << textOf(out);
    // The default port of ApiSettings must not be held by the program.
    EXPECT_FALSE(listensOn(program.pid(), kelvane::core::ApiSettings{}.port));

    // The start lines in their order, the colour line first: without a session bus nobody has an opinion.
    const std::string written = textOf(log);
    // Each step is searched from where the previous one was found, so they must appear in this
    // order.
    std::size_t at = 0;
    for (const std::string step : {"the desktop has no opinion about light or dark; following the system will be light",
                                   "qt and the qml engine", "the plugins", "updates: ", "the wiring"}) {
        const auto found = written.find("start: " + step, at);
        ASSERT_NE(found, std::string::npos) << step;
        at = found;
    }
    // The program also names its log file on standard output.
    EXPECT_NE(textOf(out).find("Logging to " + log.string() + "\n"), std::string::npos);

    endWindowProbe(program, out);
}

// The stored groups reach their services at start: the settings controller applies them on the telephone's
// thread, the sink tells its listeners, and the local API opens the stored port.
TEST_F(ProgramPeer, AStoredApiGroupOpensItsPortOnceTheStoredSettingsAreApplied) {
    // A port from freePort, so the check below is not misled by another listener.
    const std::uint16_t port = kelvane::testkit::freePort();
    {
        // Writes an enabled api group with that port into the profile's settings file through the
        // same store layout the program reads, and closes it before the probe starts.
        kelvane::container::Settings settings(kelvane::core::defaultSettingsFile(), kelvane::container::noProtection());
        kelvane::core::ConfigStore store(kelvane::plugins::monolith::settingsDocument(settings),
                                         kelvane::core::defaultConfigLayout());
        kelvane::core::StoredConfiguration config;
        kelvane::core::ApiSettings api;
        api.enabled = true;
        api.port = port;
        kelvane::ui::storeGroup(config, "api", kelvane::core::asText(api), "integration");
        ASSERT_EQ(store.save(config), kelvane::core::ConfigStoreStatus::ok);
    }
    const auto out = profile_.folder() / "out.txt";
    auto started = startWindowProbe(profile_.folder());
    ASSERT_NE(started, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The port can open some time after the start lines, once the stored settings are applied, so
    // it is polled for up to 60 s.
    while (!listensOn(started->pid(), port) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(listensOn(started->pid(), port)) << textOf(out);
    endWindowProbe(*started, out);
}

}  // namespace
