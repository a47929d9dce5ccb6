#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kelvane/testkit/child_process.h"

namespace kelvane::sip::bench {

// linphonec (Debian's linphone-cli) with a profile of its own, on "soundcard use files" so that it
// needs no sound device: it sends a silent file, as the null device gives silence, and drops what it
// hears. Driven through its command line on standard input.
class LinphonecCaller {
public:
    LinphonecCaller();
    ~LinphonecCaller();
    LinphonecCaller(const LinphonecCaller&) = delete;
    LinphonecCaller& operator=(const LinphonecCaller&) = delete;

    // Empty when it runs; else why it does not.
    const std::string& problem() const { return problem_; }
    pid_t pid() const { return process_ ? process_->pid() : -1; }

    // Calls the address and waits until the call's media runs; false when it did not within `seconds`.
    bool call(const std::string& address, int seconds = 15);
    // Hangs up and quits.
    void finish();
    // The newest of what it printed, for a failure's report.
    std::string lastOutput() const;

private:
    std::filesystem::path dir_;
    std::unique_ptr<testkit::Peer> process_;
    std::string problem_;
};

}  // namespace kelvane::sip::bench
