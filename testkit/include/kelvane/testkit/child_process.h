#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::testkit {

// Runs the loop until `done` holds or `seconds` pass; whether it holds.
template <typename Done>
bool runUntil(core::EventLoop& loop, Done done, int seconds = 15) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done() && std::chrono::steady_clock::now() < deadline) loop.runFor(std::chrono::milliseconds(20));
    return done();
}

// Runs the loop a while, so what the stack would do by itself has the chance to happen.
inline void runLoopFor(core::EventLoop& loop, std::chrono::milliseconds time) {
    const auto until = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < until) loop.runFor(std::chrono::milliseconds(20));
}

// A free port on 127.0.0.1 (free for UDP and TCP when asked).
std::uint16_t freePort();

// A UDP socket bound to a port of the system's choice on 127.0.0.1, and that port; -1 when none.
int boundLoopbackUdp(std::uint16_t& port);

// A program started by the test with an argument vector (never a shell) and ended by its id.
class Peer {
public:
    struct Streams {
        bool input = false;             // a pipe for say(); else /dev/null
        std::filesystem::path output;   // where standard output and error go; /dev/null when empty
    };

    explicit Peer(std::vector<std::string> arguments) : Peer(std::move(arguments), Streams{}) {}
    Peer(std::vector<std::string> arguments, const Streams& streams) : Peer(std::move(arguments), streams, {}) {}
    // Standard error apart from the output, into `errors`, unless that is empty.
    Peer(std::vector<std::string> arguments, const Streams& streams, const std::filesystem::path& errors);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Writes the line and a newline to the program's input; false when it has none or it went.
    bool say(const std::string& line);
    // Waits until the program exits (true) or `seconds` pass (false).
    bool waitForExit(int seconds, int* status = nullptr);

private:
    pid_t pid_ = -1;
    int input_ = -1;
};

// Waits until something listens on the port ("-lun" UDP, "-ltn" TCP).
bool waitForListener(const char* ssFlags, std::uint16_t port);

// The end of a text file, at most `bytes` of it, carriage returns read as line breaks (a peer that
// rewrites its status line uses them).
std::string tailOf(const std::filesystem::path& file, std::size_t bytes = 2000);

}  // namespace kelvane::testkit
