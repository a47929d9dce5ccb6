#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/testkit/child_process.h"

namespace kelvane::testkit {

// Where the SIP tests' sipp scenarios are (sip/tests/sipp under KELVANE_SOURCE_DIR).
std::filesystem::path sippScenario(const std::string& name);

// A sipp switch on 127.0.0.1 running one of those scenarios over UDP, with the user "alice" and the
// password "secret1" for its registrar's digest (a users file written into `folder`). `more` are further
// sipp arguments, such as a scenario's "-key".
class SippSwitch {
public:
    SippSwitch(const std::filesystem::path& folder, const std::string& scenario,
               const std::vector<std::string>& more = {});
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

// "line-1": alice at a switch on 127.0.0.1 and the port, over UDP, registering for two minutes.
core::AccountConfig aliceAt(std::uint16_t port);

// The requests of the method that sipp took in, in order, as its message log (-trace_msg) holds them;
// a retransmission counts once.
std::vector<std::string> requestsIn(const std::filesystem::path& log, const std::string& method);
// Whether a REGISTER that gives the binding up (Expires: 0, or expires=0 on its contact) reached sipp.
bool unregistered(const std::filesystem::path& messages);

}  // namespace kelvane::testkit
