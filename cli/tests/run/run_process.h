#pragma once

// Runs the built kelvane-cli as a child process in a profile of its own, without a session bus unless one
// is given (so its passwords go to the sealed credential file), with its output streams kept in files that
// a test can read while the run goes on.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/container/settings.h"
#include "kelvane/core/calls/call_record.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/plugins/monolith/settings_document.h"
#include "kelvane/storage/engine/sqlite_store.h"
#include "kelvane/testkit/sip_switch.h"
#include "kelvane/testkit/tree_paths.h"

extern char** environ;

namespace kelvane::cli::testing {

inline std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// This process's environment for a run in `profile`: no session bus but `sessionBus` when that is given
// (without one, passwords go to the sealed credential file), and KELVANE_SIP_PASSWORD only when
// `password` is not empty.
inline std::vector<std::string> runEnvironment(const std::filesystem::path& profile, const std::string& password,
                                               const std::string& sessionBus = {}) {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        if (variable.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0 || variable.rfind("KELVANE_PROFILE=", 0) == 0 ||
            variable.rfind("KELVANE_SIP_PASSWORD=", 0) == 0)
            continue;
        variables.push_back(variable);
    }
    variables.push_back("KELVANE_PROFILE=" + profile.string());
    if (!password.empty()) variables.push_back("KELVANE_SIP_PASSWORD=" + password);
    if (!sessionBus.empty()) variables.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus);
    return variables;
}

// Starts the argument vector (no shell) with exactly `environment`, standard input from /dev/null and
// the output streams written to the files (both to one when they are the same); -1 when it cannot start.
inline pid_t spawnProgram(std::vector<std::string> arguments, std::vector<std::string> environment,
                          const std::filesystem::path& out, const std::filesystem::path& err) {
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err == out)
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Reads a file that a program is still writing, in order: each pattern is looked for in the text after
// what the last one matched.
class OutputCursor {
public:
    explicit OutputCursor(std::filesystem::path file) : file_(std::move(file)) {}

    struct Found {
        std::string before;               // the text passed over
        std::vector<std::string> groups;  // the whole match, then its groups
    };
    // Waits at most `seconds` for the pattern.
    std::optional<Found> next(const std::string& pattern, int seconds = 30) {
        const std::regex expression(pattern);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        for (;;) {
            const std::string text = fileText(file_);
            std::smatch match;
            if (at_ <= text.size() &&
                std::regex_search(text.cbegin() + static_cast<long>(at_), text.cend(), match, expression)) {
                Found found{match.prefix().str(), {}};
                for (const auto& group : match) found.groups.push_back(group.str());
                at_ = static_cast<std::size_t>(match[0].second - text.cbegin());
                return found;
            }
            if (std::chrono::steady_clock::now() >= until) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // Everything after the last match.
    std::string rest() const {
        const std::string text = fileText(file_);
        return at_ < text.size() ? text.substr(at_) : std::string();
    }

private:
    std::filesystem::path file_;
    std::size_t at_ = 0;
};

class CliRun {
public:
    // `password` empty: KELVANE_SIP_PASSWORD is not set. `sessionBus` empty: no session bus.
    // `boundByFileModes`: the program runs without the power to pass over file permissions, so that a
    // file's mode binds it as it binds a user, even when the tests run as root (then through setpriv).
    CliRun(const std::filesystem::path& profile, const std::vector<std::string>& arguments,
           const std::string& password = {}, const std::string& sessionBus = {}, bool boundByFileModes = false) {
        static int runs = 0;
        const std::string name = "run-" + std::to_string(::getpid()) + "-" + std::to_string(++runs);
        outFile_ = profile.parent_path() / (name + ".out");
        errFile_ = profile.parent_path() / (name + ".err");

        std::vector<std::string> command{KELVANE_CLI_PROGRAM};
        if (boundByFileModes && ::geteuid() == 0)
            command.insert(command.begin(),
                           {"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner", "--"});
        command.insert(command.end(), arguments.begin(), arguments.end());
        pid_ = spawnProgram(std::move(command), runEnvironment(profile, password, sessionBus), outFile_,
                            errFile_);
    }
    ~CliRun() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    CliRun(const CliRun&) = delete;
    CliRun& operator=(const CliRun&) = delete;

    // The exit status, waiting at most `seconds`; -1 when it did not exit normally in time.
    int wait(int seconds = 120) {
        if (pid_ <= 0) return status_;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return status_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }
    // The first match of `pattern`'s first group in standard output, waiting at most `seconds`.
    std::optional<std::string> awaitOut(const std::string& pattern, int seconds = 60) const {
        const auto found = OutputCursor(outFile_).next(pattern, seconds);
        if (!found) return std::nullopt;
        return found->groups.size() > 1 ? found->groups[1] : found->groups[0];
    }
    std::string out() const { return fileText(outFile_); }
    std::string err() const { return fileText(errFile_); }
    // While it runs; -1 once it has been waited for.
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    std::filesystem::path outFile_;
    std::filesystem::path errFile_;
};

// Keeps the "recording" section in the settings document of the profile KELVANE_PROFILE names, as the
// main program would.
inline void keepRecordingSettings(const std::string& section) {
    container::Settings document(core::defaultSettingsFile(), core::restrictToOwner);
    document.load();
    core::ConfigStore config(plugins::monolith::settingsDocument(document), core::defaultConfigLayout());
    core::StoredConfiguration stored;
    stored.owned["recording"] = {"recording", section};
    ASSERT_EQ(config.save(stored), core::ConfigStoreStatus::ok);
}

// The call history of the profile, newest first, read from its database file.
inline std::vector<core::CallRecord> historyIn(const std::filesystem::path& profile) {
    storage::SqliteStore store;
    std::vector<core::CallRecord> records;
    if (store.open(storage::databaseFileIn(profile / "data")) == core::StoreStatus::ok)
        store.calls(core::CallLogQuery{}, records);
    return records;
}

// The requests sipp took in and whether a line was let go, as its message log holds them.
using testkit::requestsIn;
using testkit::unregistered;

// alice at a switch on 127.0.0.1 and the port, without a sound device, and the further arguments.
inline std::vector<std::string> aliceAt(std::uint16_t port, std::vector<std::string> more = {}) {
    std::vector<std::string> arguments{"--user", "alice", "--domain", "127.0.0.1", "--port", std::to_string(port),
                                       "--no-audio"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
}

// One sipp switch and one run against it per case, each in a folder of its own under `folder`, all
// started before any is waited for. Empty when a switch does not start.
struct SwitchedRuns {
    std::vector<std::unique_ptr<testkit::SippSwitch>> switches;
    std::vector<std::unique_ptr<CliRun>> runs;
};

template <typename Case, typename Start>
SwitchedRuns runAgainstSwitches(const std::filesystem::path& folder, const std::vector<Case>& cases, Start start) {
    SwitchedRuns started;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto place = folder / std::to_string(i);
        std::filesystem::create_directories(place);
        // start(case) answers the scenario, the arguments after the port, and the password.
        const auto [scenario, more, password] = start(cases[i]);
        started.switches.push_back(std::make_unique<testkit::SippSwitch>(place, scenario));
        if (!started.switches.back()->started()) return {};
        started.runs.push_back(
            std::make_unique<CliRun>(place / "profile", aliceAt(started.switches.back()->port(), more), password));
    }
    return started;
}

}  // namespace kelvane::cli::testing
