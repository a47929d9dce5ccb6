#pragma once

#include <filesystem>
#include <string>

#include "kelvane/testkit/pulse_daemon.h"

namespace kelvane::sip::testing {

// A private PulseAudio daemon with a null sink and a null source, reached through PULSE_SERVER.
// available() is false where the daemon cannot be run.
class PulseServer {
public:
    PulseServer();
    bool available() const { return daemon_.available(); }
    // Runs pactl against this server; true when it exits 0.
    bool pactl(const std::string& arguments) const { return daemon_.pactl(arguments); }

private:
    testkit::PulseDaemon daemon_;
};

using testkit::makeTempDir;
using testkit::NoSoundServer;

}  // namespace kelvane::sip::testing
