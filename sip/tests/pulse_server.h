#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace kelvane::sip::testing {

// A private PulseAudio daemon with a null sink and a null source, reached through PULSE_SERVER.
// available() is false where the daemon cannot be run.
class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    bool available() const { return ready_; }
    // Runs pactl against this server; true when it exits 0.
    bool pactl(const std::string& arguments) const;

private:
    std::filesystem::path dir_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

// Points libpulse at a socket where nobody answers, for as long as it lives.
class NoSoundServer {
public:
    NoSoundServer();
    ~NoSoundServer();

private:
    std::string old_;
    bool had_ = false;
};

std::filesystem::path makeTempDir(const std::string& stem);

}  // namespace kelvane::sip::testing
