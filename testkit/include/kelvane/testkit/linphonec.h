#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "kelvane/core/settings/account_config.h"
#include "kelvane/testkit/child_process.h"

namespace kelvane::testkit {

// linphonec (Debian's linphone-cli) with a profile of its own, on "soundcard use files" so that it
// needs no sound device: it sends a silent file, as the null device gives silence, and drops what it
// hears. Driven through its command line on standard input. Given a line, it registers it at start
// through its profile, as our backend registers one: over UDP, with the line's expiry.
class Linphonec {
public:
    struct Registration {
        core::AccountConfig line;  // user, domain, port and expiry are used
        std::string password;
    };

    explicit Linphonec(const std::optional<Registration>& registration = std::nullopt);
    ~Linphonec();
    Linphonec(const Linphonec&) = delete;
    Linphonec& operator=(const Linphonec&) = delete;

    // Empty when it runs; else why it does not.
    const std::string& problem() const { return problem_; }
    pid_t pid() const { return process_ ? process_->pid() : -1; }

    // Calls the address and waits until the call's media runs; false when it did not within `seconds`.
    bool call(const std::string& address, int seconds = 15);
    // Waits until its line is registered; false when it was not within `seconds`.
    bool registered(int seconds = 15);
    // Hangs up and quits.
    void finish();
    // The newest of what it printed, for a failure's report.
    std::string lastOutput() const;

private:
    std::filesystem::path dir_;
    std::unique_ptr<Peer> process_;
    std::string problem_;
};

}  // namespace kelvane::testkit
