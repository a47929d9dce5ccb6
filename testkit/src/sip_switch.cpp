/*
 * Starts sipp as a SIP endpoint for tests and inspects its message log. requestsIn cuts the log
 * into received messages of one method, and unregistered looks among the REGISTER requests for one
 * that asks for an expiry of zero.
 */
#include "kelvane/testkit/sip_switch.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <vector>

namespace kelvane::testkit {

// Without KELVANE_SOURCE_DIR the scenario is looked up from the current directory, so "reg.xml"
// gives ./sip/tests/sipp/reg.xml.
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
    // Extra arguments go after the defaults, so sipp reads them last.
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

// Each chunk runs from one "message received" marker to the next. A chunk is kept when the first
// non-blank line after the marker's line starts with the method and a space, and it has a CSeq
// line for that method. A later chunk with a CSeq number already seen is skipped, so a request
// logged twice counts once.
std::vector<std::string> requestsIn(const std::filesystem::path& log, const std::string& method) {
    std::vector<std::string> requests;
    std::set<std::string> sequences;
    const std::regex sequence("\nCSeq: *([0-9]+) " + method);
    std::ifstream in(log, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string received = "message received";
    for (std::size_t at = text.find(received); at != std::string::npos;) {
        const std::size_t next = text.find(received, at + received.size());
        const std::string message = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        // If the chunk has no newline, both finds give npos and the chunk is skipped.
        const auto start = message.find_first_not_of("\r\n", message.find('\n'));
        std::smatch number;
        if (start != std::string::npos && message.compare(start, method.size() + 1, method + " ") == 0 &&
            std::regex_search(message, number, sequence) && sequences.insert(number[1].str()).second)
            requests.push_back(message);
        at = next;
    }
    return requests;
}

bool unregistered(const std::filesystem::path& messages) {
    // Matches an Expires header of 0 or an expires=0 parameter, in any letter case.
    const std::regex zero("\\nExpires: *0\\r?\\n|;expires=0\\b", std::regex::icase);
    for (const auto& request : requestsIn(messages, "REGISTER"))
        if (std::regex_search(request, zero)) return true;
    return false;
}

}  // namespace kelvane::testkit
