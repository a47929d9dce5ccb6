#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/settings_enums.h"
#include "kelvane/testkit/child_process.h"
#include "kelvane/testkit/sip_switch.h"

// What the window's benchmarks run the phone in: an X server of their own, a user of their own whose profile
// holds one line on a sipp registrar, contacts, calls and recordings, and the program (the window probe: the
// phone's own main over its real documents, on the null sound device) or the bare window, each watched by the
// frame meter.
namespace kelvane::bench {

// Xvfb on a display of its own, 1280 × 800 at 24 bits; DISPLAY is set to it while it runs.
class XServer {
public:
    XServer();
    ~XServer();
    bool started() const { return started_; }

private:
    std::unique_ptr<testkit::Peer> server_;
    bool started_ = false;
};

// A home, runtime folder and profile of their own for this process and what it starts, and the registrar.
class SeededProfile {
public:
    // 50 contacts, `calls` calls and `recordings` recordings; one line registering on the switch.
    SeededProfile(int calls, int recordings);
    ~SeededProfile();
    SeededProfile(const SeededProfile&) = delete;
    SeededProfile& operator=(const SeededProfile&) = delete;

    // Empty when it is ready; else what went wrong.
    const std::string& problem() const { return problem_; }
    const core::AccountConfig& line() const { return line_; }
    const std::filesystem::path& folder() const { return folder_; }
    // More calls in the history, up to `total`; false, with the problem told, when one could not be written.
    bool growHistory(int total);
    // The settings written afresh with the line and this drawing of the call's sound.
    bool setDrawing(core::Visualisation drawing);
    // The drawing and the arrangement of the windows.
    bool setAppearance(core::Visualisation drawing, core::Layout layout);

private:
    std::filesystem::path folder_;
    std::unique_ptr<testkit::SippSwitch> switch_;
    core::AccountConfig line_;
    std::string problem_;
    int calls_ = 0;
};

// One watched frame: whose window and when, on the steady clock all processes share.
struct Frame {
    bool main = false;
    long long at = 0;  // steady nanoseconds
};

// A program started with the frame meter on, ended by its id when this goes.
class Watched {
public:
    enum class Program { phone, bare };
    Watched(Program program, const std::filesystem::path& folder, std::vector<std::string> arguments = {});
    ~Watched();

    pid_t pid() const { return peer_ ? peer_->pid() : -1; }
    long long startedAt() const { return startedAt_; }
    std::vector<Frame> frames() const;
    // The answers the meter gave, in their order ("done minimise", "scrolled …").
    std::vector<std::string> said() const;
    // The first main-window frame; empty if none came within `seconds`.
    std::optional<Frame> firstMainFrame(int seconds = 180) const;
    // Waits until the windows have drawn nothing for `quiet` seconds (at most `seconds` in all).
    bool settle(double quiet, int seconds = 60) const;
    // Sends a command and waits until the meter answers it; its answer, or empty.
    std::string command(const std::string& line, int seconds = 60);

private:
    Program program_;
    std::filesystem::path frames_;
    std::filesystem::path commands_;
    int commandsFd_ = -1;
    long long startedAt_ = 0;
    std::unique_ptr<testkit::Peer> peer_;
};

// The steady clock now, in nanoseconds.
long long steadyNow();
// VmRSS and the private dirty memory (Private_Dirty summed over smaps_rollup) of a process, in KiB; 0 when
// it cannot be read.
long long residentKib(pid_t pid);
long long privateDirtyKib(pid_t pid);
// Processor time of a process's main thread so far, in seconds (its schedstat); empty when unreadable.
std::optional<double> mainThreadSeconds(pid_t pid);

}  // namespace kelvane::bench
