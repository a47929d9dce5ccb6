#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kelvane::sip::testing {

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

// Where the sipp scenarios are.
std::filesystem::path sippScenario(const std::string& name);
// Waits until something listens on the port ("-lun" UDP, "-ltn" TCP).
bool waitForListener(const char* ssFlags, std::uint16_t port);

}  // namespace kelvane::sip::testing
