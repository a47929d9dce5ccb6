#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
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

// A program started by the test with an argument vector (never a shell) and ended by its id.
class Peer {
public:
    explicit Peer(std::vector<std::string> arguments);
    ~Peer();
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    bool started() const { return pid_ > 0; }
    // Waits until the program exits (true) or `seconds` pass (false).
    bool waitForExit(int seconds, int* status = nullptr);

private:
    int pid_ = -1;
};

// A sipp switch on 127.0.0.1 running one of the SIP tests' scenarios over UDP, with the users
// "alice"/"secret1" for its registrar's digest (a users file written into `folder`).
class SippSwitch {
public:
    SippSwitch(const std::filesystem::path& folder, const std::string& scenario);
    // Started and listening.
    bool started() const { return started_; }
    std::uint16_t port() const { return port_; }
    // "sip:<user>@127.0.0.1:<port>"
    std::string target(const std::string& user) const;

private:
    std::uint16_t port_ = 0;
    bool started_ = false;
    std::unique_ptr<Peer> peer_;
};

// Where the SIP tests' sipp scenarios are (sip/tests/sipp in the source tree).
std::filesystem::path sippScenario(const std::string& name);
// Waits until something listens on the port ("-lun" UDP, "-ltn" TCP).
bool waitForListener(const char* ssFlags, std::uint16_t port);

}  // namespace kelvane::testkit
