/*
 * Starts a throwaway D-Bus session with a gnome-keyring-daemon for secret-store tests and points
 * the calling process at it. The constructor builds a private home and runtime folder and spawns
 * dbus-run-session with a cleaned environment to run a short shell script. It then polls until the
 * script has written the bus address to a file. The script ends by blocking on standard input, so
 * the child lives as long as the pipe's write end in input_ stays open; the destructor closes it
 * and reaps the child. Setup failures are reported through problem() rather than thrown.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"

extern char** environ;

// A private session bus from dbus-run-session, with a gnome-keyring-daemon whose login keyring is
// unlocked (or, with `unlockKeyring` false, only what D-Bus activation starts). The session lasts while
// its standard input is open; the test process is pointed at the bus.
//
// GLib and libsecret keep their session connection for the life of the process, so each process may
// use one session only; ctest runs every test case in a process of its own.
class KeyringSession {
public:
    explicit KeyringSession(bool unlockKeyring) {
        // The flag is set before any later step can fail, so even a failed attempt uses up the one
        // session this process may have.
        static bool used = false;
        if (used) {
            problem_ =
                "a keyring session was already used in this process; run one test per process (ctest does)";
            return;
        }
        used = true;

        const auto home = dir_.path() / "home";
        const auto runtime = dir_.path() / "run";
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
        addressFile_ = dir_.path() / "bus-address";
        logFile_ = dir_.path() / "session.log";

        std::vector<std::string> env;
        // Drops every variable that could lead the child to the user's real desktop session, bus
        // or keyring; an entry with no '=' keeps its whole text as its name.
        for (char** entry = environ; *entry != nullptr; ++entry) {
            std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (name == "HOME" || name.rfind("XDG_", 0) == 0 || name.rfind("DBUS_", 0) == 0 ||
                name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "GNOME_KEYRING_CONTROL")
                continue;
            env.push_back(text);
        }
        env.push_back("HOME=" + home.string());
        env.push_back("XDG_DATA_HOME=" + (home / "data").string());
        env.push_back("XDG_CONFIG_HOME=" + (home / "config").string());
        env.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
        env.push_back("XDG_RUNTIME_DIR=" + runtime.string());
        env.push_back("KELVANE_BUS_FILE=" + addressFile_.string());
        env.push_back(std::string("KELVANE_UNLOCK=") + (unlockKeyring ? "1" : "0"));

        // The address goes to a .tmp name and is then moved into place, so the polling loop below
        // never reads a half-written file; exec cat holds the session open until its input reaches
        // end of file.
        const std::string script =
            "set -e\n"
            "if [ \"$KELVANE_UNLOCK\" = 1 ]; then\n"
            "  printf '%s' kelvane-test-password | gnome-keyring-daemon --unlock --components=secrets "
            ">/dev/null\n"
            "fi\n"
            "printf '%s' \"$DBUS_SESSION_BUS_ADDRESS\" > \"$KELVANE_BUS_FILE.tmp\"\n"
            "mv \"$KELVANE_BUS_FILE.tmp\" \"$KELVANE_BUS_FILE\"\n"
            "exec cat >/dev/null\n";
        std::vector<std::string> args = {"dbus-run-session", "--", "sh", "-c", script};

        int pipeFds[2];
        // O_CLOEXEC keeps the write end out of the child; only the read end reaches it, as
        // descriptor 0 through dup2.
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            problem_ = "no pipe for the keyring session";
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
        // The log is opened as descriptor 1 before descriptor 2 is copied from it, so both output
        // streams land in session.log.
        posix_spawn_file_actions_addopen(&actions, 1, logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        std::vector<char*> argv, envp;
        // argv and envp point into the strings of args and env, which must stay alive until
        // posix_spawnp returns.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        int spawned = ::posix_spawnp(&pid_, "dbus-run-session", &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeFds[0]);
        // The write end is kept even when spawning fails, so the destructor still closes it.
        input_ = pipeFds[1];
        if (spawned != 0) {
            pid_ = -1;
            problem_ = "dbus-run-session could not be started (packages dbus and gnome-keyring are needed)";
            return;
        }

        // Polls every 20 ms; a child that exits first, or a wait past 60 s, ends setup with the
        // session log in problem_. On timeout pid_ stays set, so the destructor still stops the
        // child.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(addressFile_)) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                problem_ = "the keyring session ended early: " + readText(logFile_);
                return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                problem_ = "the keyring session did not come up within 60 s: " + readText(logFile_);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // The address is exported into this process's environment so later bus connections made
        // here reach the private bus; the destructor does not restore the old value.
        address_ = readText(addressFile_);
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }

    // Closing input_ gives cat end of file, which ends the script and with it dbus-run-session;
    // the child gets 30 s before it is killed and reaped. dir_ is destroyed only after this body
    // has run.
    ~KeyringSession() {
        if (input_ >= 0) ::close(input_);
        if (pid_ <= 0) return;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    KeyringSession(const KeyringSession&) = delete;
    KeyringSession& operator=(const KeyringSession&) = delete;

    // Empty when the session is up; otherwise why it is not.
    const std::string& problem() const { return problem_; }
    const std::string& address() const { return address_; }

private:
    TempDir dir_;
    std::filesystem::path addressFile_;
    std::filesystem::path logFile_;
    std::string address_;
    std::string problem_;
    // Positive only while a spawned child has not yet been reaped; the destructor waits only in
    // that case.
    pid_t pid_ = -1;
    int input_ = -1;
};
