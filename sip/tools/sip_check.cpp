// Prints the machine's sound devices as the SIP backend sees them and the ports the SIP stack binds,
// so a person can check both on a desktop. Usage: kelvane_sip_check [udp-port]
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "kelvane/core/lines/credential_provider.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "kelvane/sip/devices/sound_devices.h"

namespace {

// Warnings and errors of the run go to the terminal.
struct TerminalSink : kelvane::core::ILogSink {
    // One line per record: level, source, then message.
    void write(const kelvane::core::LogRecord& record) override {
        std::cerr << toString(record.level) << " " << record.source << ": " << record.message << "\n";
    }
    bool clear() override { return false; }
};

// Answers every password lookup with no value.
struct NoPasswords : kelvane::core::ICredentialProvider {
    std::optional<std::string> password(const std::string&) const override { return std::nullopt; }
};

// The pointer points into text, so it is only valid while text lives; each call here is used
// within one output statement.
const char* orDash(const std::string& text) {
    return text.empty() ? "-" : text.c_str();
}

}  // namespace

// With SIGPIPE ignored, a write to a closed socket returns an error instead of ending the process.
int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    using namespace kelvane;
    core::Logger::instance().setLevel(core::LogLevel::warning);
    core::Logger::instance().setSink(std::make_shared<TerminalSink>());

    sip::LinphoneOptions options;
    // The argument is not checked: a non-number gives 0, and 70000 wraps to 4464 through the cast
    // to 16 bits.
    if (argc > 1) options.port = static_cast<std::uint16_t>(std::strtoul(argv[1], nullptr, 10));
    options.nullSoundDevice = true;
    core::EventLoop loop;
    NoPasswords credentials;
    // The stack keeps its files in a throw-away profile, not in the user's.
    const std::filesystem::path profile =
        std::filesystem::temp_directory_path() / ("kelvane-sip-check-" + std::to_string(::getpid()));
    ::setenv("KELVANE_PROFILE", profile.c_str(), 1);
    // Becomes 1 when the backend fails to start; it is the exit code.
    int status = 0;
    {
        // The braces end the backend's life before its profile folder is removed below.
        sip::LinphoneBackend backend(loop, credentials, options);
        const auto started = backend.start();
        if (!started.started) {
            std::cout << started.error << "\n";
            status = 1;
        } else {
            const auto sound = sip::readMachineSound();
            std::cout << "sound server: " << orDash(sound.server) << "\n";
            std::cout << "default capture: " << orDash(backend.systemDefaultDevice(core::DeviceRole::capture))
                      << "\n";
            std::cout << "default playback: "
                      << orDash(backend.systemDefaultDevice(core::DeviceRole::playback)) << "\n";
            const auto devices = backend.devices();
            // An empty list is reported, not an error.
            if (devices.empty()) std::cout << "no sound device: calls would use the null device\n";
            for (const auto& device : devices) {
                std::cout << "  [" << device.driver << "] " << device.name << "  in " << device.inputChannels
                          << " out " << device.outputChannels
                          << "  capture: " << orDash(device.captureDescription)
                          << "  playback: " << orDash(device.playbackDescription) << "\n";
            }
            // TLS only reports whether it is available; no TLS port is printed.
            std::cout << "SIP over UDP on port " << backend.boundPort() << ", TCP on port "
                      << backend.tcpPort() << ", TLS "
                      << (backend.tlsAvailable() ? "outgoing only" : "not available") << "\n";
            loop.runFor(std::chrono::milliseconds(100));
            backend.stop();
        }
    }
    // The error_code overload keeps a failed removal from throwing, so the exit code stays as set.
    std::error_code ignored;
    std::filesystem::remove_all(profile, ignored);
    return status;
}
