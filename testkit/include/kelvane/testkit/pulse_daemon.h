#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace kelvane::testkit {

// A private PulseAudio daemon, the test's own child, reached through PULSE_SERVER while it lives.
// Each entry of `modules` is a module line such as "module-null-sink sink_name=a".
class PulseDaemon {
public:
    explicit PulseDaemon(const std::vector<std::string>& modules);
    ~PulseDaemon();
    PulseDaemon(const PulseDaemon&) = delete;
    PulseDaemon& operator=(const PulseDaemon&) = delete;

    // False where the daemon cannot be run.
    bool available() const { return ready_; }
    const std::filesystem::path& dir() const { return dir_; }
    // Runs pactl against this server; true when it exits 0. `output` receives what it printed.
    bool pactl(const std::string& arguments, std::string* output = nullptr) const;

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

// A program standing for another application: paplay playing into a sink or parec holding a source,
// declaring the binary and name given. Stopped by its process id when it goes.
class FakeApplication {
public:
    static FakeApplication plays(const std::string& sink, const std::filesystem::path& wav, const std::string& binary,
                                 const std::string& name, const std::vector<std::string>& properties = {});
    static FakeApplication holds(const std::string& source, const std::string& binary, const std::string& name);
    FakeApplication(FakeApplication&& other) noexcept;
    FakeApplication& operator=(FakeApplication&&) = delete;
    ~FakeApplication();

    pid_t pid() const { return pid_; }
    bool running() const { return pid_ > 0; }
    void end();

private:
    explicit FakeApplication(pid_t pid) : pid_(pid) {}
    pid_t pid_ = -1;
};

// A mono 16 kHz WAV file of a half-scale sine tone.
void writeTone(const std::filesystem::path& file, double hertz, double seconds);

// A fresh directory under the system's temporary directory; empty when it cannot be made.
std::filesystem::path makeTempDir(const std::string& stem);

// Polls `done` every 20 ms until it holds or the deadline passes; returns its last answer.
bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace kelvane::testkit
