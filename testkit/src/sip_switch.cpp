#include "kelvane/testkit/sip_switch.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace kelvane::testkit {

std::filesystem::path sippScenario(const std::string& name) {
    const char* root = std::getenv("KELVANE_SOURCE_DIR");
    return std::filesystem::path(root == nullptr ? "." : root) / "sip/tests/sipp" / name;
}

SippSwitch::SippSwitch(const std::filesystem::path& folder, const std::string& scenario,
                       const std::vector<std::string>& more) {
    const auto users = folder / "users.csv";
    std::ofstream(users) << "SEQUENTIAL\nalice;secret1\n";
    port_ = freePort();
    std::vector<std::string> arguments{"sipp", "-sf", sippScenario(scenario).string(), "-i", "127.0.0.1",
                                       "-p", std::to_string(port_), "-t", "u1", "-inf", users.string(),
                                       "-nostdin", "-nd"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    peer_ = std::make_unique<Peer>(std::move(arguments));
    started_ = peer_->started() && waitForListener("-lun", port_);
}

std::string SippSwitch::target(const std::string& user) const {
    return "sip:" + user + "@127.0.0.1:" + std::to_string(port_);
}

core::AccountConfig aliceAt(std::uint16_t port) {
    core::AccountConfig line;
    line.id = "line-1";
    line.username = "alice";
    line.domain = "127.0.0.1";
    line.port = port;
    line.expirySeconds = std::chrono::seconds(120);
    return line;
}

}  // namespace kelvane::testkit
