#pragma once

// A program in a real terminal: the one pane of a tmux server on a socket in the test's own folder, so
// the user's tmux is never touched. Keys reach the program through `tmux send-keys`, as if typed.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/testkit/child_process.h"
#include "run_process.h"

namespace kelvane::cli::testing {

// What a tool printed, and whether it exited 0.
struct ToolOutput {
    bool ok = false;
    std::string text;
};

inline ToolOutput runTool(const std::vector<std::string>& arguments, const std::filesystem::path& scratch) {
    testkit::Peer tool(arguments, {false, scratch});
    int status = -1;
    if (!tool.started() || !tool.waitForExit(20, &status)) return {};
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, fileText(scratch)};
}

// Whether tmux is there to run.
inline bool tmuxAvailable() {
    return ::access("/usr/bin/tmux", X_OK) == 0;
}

class TmuxPane {
public:
    // Runs `command` (an argument vector, no shell) in the pane with exactly `environment`, the
    // tmux server's own environment.
    TmuxPane(const std::filesystem::path& folder, std::vector<std::string> command,
             const std::vector<std::string>& environment)
        : folder_(folder), socket_((folder / "tmux.sock").string()) {
        std::vector<std::string> texts{"/usr/bin/tmux", "-S", socket_, "-f", "/dev/null", "new-session", "-d",
                                       "-s", "console", "-x", "200", "-y", "50", "--"};
        texts.insert(texts.end(), command.begin(), command.end());
        const auto log = folder / "tmux.log";
        const pid_t client = spawnProgram(std::move(texts), environment, log, log);
        int status = -1;
        if (client > 0 && ::waitpid(client, &status, 0) == client)
            started_ = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (started_) tty_ = display("#{pane_tty}");
        started_ = !tty_.empty();
    }
    ~TmuxPane() { tmux({"kill-server"}); }
    TmuxPane(const TmuxPane&) = delete;
    TmuxPane& operator=(const TmuxPane&) = delete;

    bool started() const { return started_; }
    // The pane's terminal, "/dev/pts/<n>".
    const std::string& tty() const { return tty_; }

    // Literal text, typed.
    bool type(const std::string& text) const { return tmux({"send-keys", "-t", "console", "-l", text}); }
    // Keys by tmux's names: "Enter", "Up", "C-c", ...
    bool press(const std::vector<std::string>& keys) const {
        std::vector<std::string> arguments{"send-keys", "-t", "console"};
        arguments.insert(arguments.end(), keys.begin(), keys.end());
        return tmux(arguments);
    }

    // The settings of the pane's terminal as `stty -g` prints them; empty when it cannot be read.
    std::string terminalSettings() const {
        const ToolOutput settings = runTool({"stty", "-F", tty_, "-g"}, folder_ / "stty.out");
        return settings.ok ? settings.text : std::string();
    }

    // The pane's text, wrapped lines joined; with `attributes`, the escape sequences of colours and other
    // attributes too (tmux writes those only for cells that have them).
    std::string capture(bool attributes = false) const {
        std::vector<std::string> arguments{"/usr/bin/tmux", "-S", socket_, "capture-pane", "-p", "-J", "-t",
                                           "console"};
        if (attributes) arguments.push_back("-e");
        return runTool(arguments, folder_ / "capture.out").text;
    }
    // The title the program in the pane set, else tmux's own (the host name).
    std::string title() const { return display("#{pane_title}"); }

private:
    bool tmux(const std::vector<std::string>& arguments) const {
        std::vector<std::string> texts{"/usr/bin/tmux", "-S", socket_};
        texts.insert(texts.end(), arguments.begin(), arguments.end());
        return runTool(texts, folder_ / "tmux.out").ok;
    }
    std::string display(const std::string& format) const {
        const ToolOutput shown = runTool(
            {"/usr/bin/tmux", "-S", socket_, "display", "-p", "-t", "console", format}, folder_ / "tmux.out");
        if (!shown.ok) return {};
        return shown.text.substr(0, shown.text.find('\n'));
    }

    std::filesystem::path folder_;
    std::string socket_;
    std::string tty_;
    bool started_ = false;
};

}  // namespace kelvane::cli::testing
