// How long a run lasts and how it ends when it is not over by itself: a watching run outlives the default
// time-out, a closed terminal stops the run as an interrupt does, and a caller still ringing when the run
// stops hears the phone decline.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "kelvane/core/calls/call_history.h"
#include "kelvane/testkit/pulse_daemon.h"
#include "kelvane/testkit/sip_switch.h"
#include "kelvane/testkit/tree_paths.h"
#include "recording_files.h"
#include "run_process.h"
#include "store_test_support.h"

namespace kelvane::cli::testing {
namespace {

// The program as a person starts it in a terminal window: the leader of a session of its own whose
// controlling terminal is a pseudo-terminal, standard input and output on it, standard error in a file.
// Closing the window is closing the terminal's far side: the kernel hangs the terminal up and sends the
// program SIGHUP. What the program writes to the terminal is read meanwhile, as the window would.
class TerminalWindow {
public:
    TerminalWindow(const std::filesystem::path& profile, const std::vector<std::string>& arguments,
                   const std::string& password)
        : errFile_(profile.parent_path() / "window.err") {
        int slave = -1;
        if (openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0) return;
        const std::string slavePath = ::ttyname(slave);
        ::close(slave);

        std::vector<std::string> command{KELVANE_CLI_PROGRAM};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& argument : command) argv.push_back(argument.data());
        argv.push_back(nullptr);
        auto environment = runEnvironment(profile, password);
        std::vector<char*> envp;
        for (auto& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);

        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // A new session first, so the terminal opened next becomes its controlling one.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, master_);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, slavePath.c_str(), O_RDWR, 0);
        posix_spawn_file_actions_adddup2(&actions, STDIN_FILENO, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        if (posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        if (pid_ > 0) reader_ = std::thread([this] { read(); });
    }
    ~TerminalWindow() {
        close();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    TerminalWindow(const TerminalWindow&) = delete;
    TerminalWindow& operator=(const TerminalWindow&) = delete;

    bool started() const { return pid_ > 0; }
    // Closes the window: the terminal hangs up.
    void close() {
        reading_ = false;
        if (reader_.joinable()) reader_.join();
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }
    // The exit status, waiting at most `seconds`; -1 when it did not exit normally in time.
    int wait(int seconds = 60) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (pid_ > 0 && std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    // What the window showed until it was closed.
    std::string shown() const {
        std::lock_guard lock(mutex_);
        return shown_;
    }
    bool shows(const std::string& text, int seconds = 60) const {
        return testkit::waitFor([&] { return shown().find(text) != std::string::npos; },
                                std::chrono::seconds(seconds));
    }
    std::string err() const { return fileText(errFile_); }

private:
    void read() {
        char buffer[4096];
        while (reading_) {
            pollfd waiting{master_, POLLIN, 0};
            if (::poll(&waiting, 1, 100) <= 0) continue;
            const ssize_t got = ::read(master_, buffer, sizeof buffer);
            if (got <= 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                continue;
            }
            std::lock_guard lock(mutex_);
            shown_.append(buffer, static_cast<std::size_t>(got));
        }
    }

    int master_ = -1;
    pid_t pid_ = -1;
    std::filesystem::path errFile_;
    std::atomic<bool> reading_{true};
    std::thread reader_;
    mutable std::mutex mutex_;
    std::string shown_;
};

class EndingPeer : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("KELVANE_PROFILE", profile.c_str(), 1); }
    void TearDown() override { ::unsetenv("KELVANE_PROFILE"); }

    storage::testing::TempDir folder;
    const std::filesystem::path profile = folder.path() / "profile";
    const std::filesystem::path messages = folder.path() / "messages.log";
};

TEST_F(EndingPeer, AClosedTerminalLosesNothing) {
    testkit::SippSwitch pbx(folder.path(), "switch.xml", {"-trace_msg", "-message_file", messages.string()});
    ASSERT_TRUE(pbx.started());
    // Every answered call is recorded; silent consent keeps its audio from the start.
    keepRecordingSettings(R"({"policy":"always","consent":"silent"})");
    TerminalWindow window(profile, aliceAt(pbx.port(), {"--call", "bob"}), "secret1");
    ASSERT_TRUE(window.started());
    ASSERT_TRUE(window.shows("[call-1] active outgoing")) << window.shown() << window.err();
    ASSERT_TRUE(testkit::waitFor([&] { return recordingUnder(profile / "data").has_value(); },
                                 std::chrono::seconds(60)));
    // A second or so of the conversation.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));

    window.close();
    EXPECT_EQ(window.wait(), 129) << window.shown() << window.err();

    // The far end heard the end of the call, and the registrar let the binding go.
    EXPECT_TRUE(testkit::waitFor([&] { return requestsIn(messages, "BYE").size() == 1; })) << fileText(messages);
    EXPECT_TRUE(unregistered(messages)) << fileText(messages);

    const auto history = historyIn(profile);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_TRUE(history[0].answered);
    EXPECT_EQ(history[0].endReason, core::CallEndReason::localHangup);

    // The recording was finished: its row says how long it is, and the file is that long, whole.
    const auto recordings = recordingsIn(profile);
    ASSERT_EQ(recordings.size(), 1u);
    EXPECT_GT(recordings[0].duration_ms, 500);
    const auto file = recordingUnder(profile / "data");
    ASSERT_TRUE(file);
    EXPECT_EQ(recordings[0].bytes, std::filesystem::file_size(*file));
    const double seconds = soxiSeconds(*file, folder.path() / "soxi.out");
    EXPECT_NEAR(seconds * 1000, static_cast<double>(recordings[0].duration_ms), 200)
        << fileText(folder.path() / "soxi.out");
}

// Output into a pipe whose reader went with the terminal (a pager, tee) fails; the run still ends its call
// and unregisters when it is stopped.
TEST_F(EndingPeer, OutputWithNobodyReadingLosesNothing) {
    testkit::SippSwitch pbx(folder.path(), "switch.xml", {"-trace_msg", "-message_file", messages.string()});
    ASSERT_TRUE(pbx.started());
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    std::vector<std::string> command{KELVANE_CLI_PROGRAM};
    for (const auto& argument : aliceAt(pbx.port(), {"--call", "bob"})) command.push_back(argument);
    std::vector<char*> argv;
    for (auto& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    auto environment = runEnvironment(profile, "secret1");
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    const auto errFile = folder.path() / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // SIGPIPE as a shell hands it over, whatever this process does with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(ends[1]);
    struct Reaped {
        pid_t pid;
        ~Reaped() {
            if (pid <= 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } running{pid};

    // Read until the call is up, then the reader goes.
    std::string shown;
    char buffer[4096];
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (shown.find("[call-1] active outgoing") == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd waiting{ends[0], POLLIN, 0};
        if (::poll(&waiting, 1, 100) <= 0) continue;
        const ssize_t got = ::read(ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        shown.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ends[0]);
    ASSERT_NE(shown.find("[call-1] active outgoing"), std::string::npos) << shown << fileText(errFile);

    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    int status = 0;
    ASSERT_TRUE(testkit::waitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(60)));
    running.pid = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status << fileText(errFile);
    EXPECT_TRUE(testkit::waitFor([&] { return requestsIn(messages, "BYE").size() == 1; })) << fileText(messages);
    EXPECT_TRUE(unregistered(messages)) << fileText(messages);
    EXPECT_EQ(historyIn(profile).size(), 1u);
}

// The time-out bounds only the wait for an outcome: a watching run that registered stays until it is
// interrupted, and then stops as it stops by itself.
TEST_F(EndingPeer, AWatchingRunOutlivesTheTimeOutUntilInterrupted) {
    testkit::SippSwitch registrar(folder.path(), "registrar.xml",
                                  {"-trace_msg", "-message_file", messages.string()});
    ASSERT_TRUE(registrar.started());
    const auto begun = std::chrono::steady_clock::now();
    CliRun run(profile, aliceAt(registrar.port(), {"--watch"}), "secret1");
    ASSERT_TRUE(run.awaitOut("\\[cli\\] registered\n")) << run.out() << run.err();
    // Well past the default 30 s.
    std::this_thread::sleep_until(begun + std::chrono::seconds(36));
    ASSERT_GT(run.pid(), 0);
    EXPECT_EQ(::waitpid(run.pid(), nullptr, WNOHANG), 0) << run.out() << run.err();
    EXPECT_EQ(run.err().find("Timed out"), std::string::npos) << run.err();

    ASSERT_EQ(::kill(run.pid(), SIGINT), 0);
    EXPECT_EQ(run.wait(), 130) << run.out() << run.err();
    EXPECT_NE(run.out().find("[cli] unregistering\n"), std::string::npos) << run.out();
    EXPECT_TRUE(unregistered(messages)) << fileText(messages);
}

// A caller still ringing when the run is interrupted is declined before the run unregisters.
TEST_F(EndingPeer, ACallerRingingWhenTheRunStopsHearsTheDecline) {
    testkit::SippSwitch registrar(folder.path(), "registrar.xml");
    ASSERT_TRUE(registrar.started());
    CliRun run(profile, aliceAt(registrar.port(), {"--watch"}), "secret1");
    const auto port = run.awaitOut("SIP stack listening on port ([0-9]+)\n");
    ASSERT_TRUE(port) << run.err();
    ASSERT_TRUE(run.awaitOut("\\[cli\\] registered\n")) << run.out();

    const auto callerLog = folder.path() / "caller.log";
    testkit::Peer caller({"sipp", "-sf", testkit::sippScenario("caller_declined.xml").string(), "-s", "alice",
                          "127.0.0.1:" + *port, "-i", "127.0.0.1", "-p", std::to_string(testkit::freePort()), "-m",
                          "1", "-nostdin", "-nd", "-trace_msg", "-message_file", callerLog.string()});
    ASSERT_TRUE(caller.started());
    ASSERT_TRUE(run.awaitOut("\\] ringing-in incoming ")) << run.out();
    ASSERT_EQ(::kill(run.pid(), SIGINT), 0);
    EXPECT_EQ(run.wait(), 130) << run.out() << run.err();

    int status = -1;
    ASSERT_TRUE(caller.waitForExit(30, &status)) << fileText(callerLog);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << fileText(callerLog);
    EXPECT_NE(fileText(callerLog).find("SIP/2.0 603 "), std::string::npos) << fileText(callerLog);
    // Declined before the binding went.
    const std::string out = run.out();
    EXPECT_LT(out.find("] ended incoming "), out.find("[cli] unregistering\n")) << out;
    const auto history = historyIn(profile);
    ASSERT_EQ(history.size(), 1u);
    EXPECT_FALSE(history[0].answered);
    EXPECT_EQ(core::outcome(history[0]), core::CallOutcome::declined);
}

}  // namespace
}  // namespace kelvane::cli::testing
