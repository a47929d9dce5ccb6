#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "kelvane/testkit/child_process.h"

namespace kelvane::sip::bench {

// baresip on 127.0.0.1 answering every call by itself with a 440 Hz sine. It loads opus as its only
// codec, so whatever call it takes runs opus at 48 kHz.
class BaresipFarEnd {
public:
    BaresipFarEnd();
    ~BaresipFarEnd();
    BaresipFarEnd(const BaresipFarEnd&) = delete;
    BaresipFarEnd& operator=(const BaresipFarEnd&) = delete;

    // Empty once it listens; else why it does not.
    const std::string& problem() const { return problem_; }
    std::uint16_t port() const { return port_; }
    // "sip:bench@127.0.0.1:<port>"
    std::string address() const;
    // The newest of what it printed, for a failure's report.
    std::string lastOutput() const;

private:
    std::filesystem::path dir_;
    std::uint16_t port_ = 0;
    std::unique_ptr<testkit::Peer> process_;
    std::string problem_;
};

}  // namespace kelvane::sip::bench
