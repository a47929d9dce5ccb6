// Prints the machine's sound devices as the SIP backend sees them and the ports the SIP stack binds,
// so a person can check both on a desktop. Usage: kelvane_sip_check [udp-port]
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "kelvane/core/event_loop.h"
#include "kelvane/core/logging.h"
#include "kelvane/sip/linphone_stack.h"
#include "kelvane/sip/sound_devices.h"

namespace {

// Warnings and errors of the run go to the terminal.
struct TerminalSink : kelvane::core::ILogSink {
    void write(const kelvane::core::LogRecord& record) override {
        std::cerr << toString(record.level) << " " << record.source << ": " << record.message << "\n";
    }
    bool clear() override { return false; }
};

const char* orDash(const std::string& text) {
    return text.empty() ? "-" : text.c_str();
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    using namespace kelvane;
    core::Logger::instance().setLevel(core::LogLevel::warning);
    core::Logger::instance().setSink(std::make_shared<TerminalSink>());

    const auto sound = sip::readMachineSound();
    std::cout << "sound server: " << orDash(sound.server) << "\n";
    std::cout << "default capture: " << orDash(sound.defaultCapture) << "\n";
    std::cout << "default playback: " << orDash(sound.defaultPlayback) << "\n";
    if (sound.devices.empty()) std::cout << "no sound device: calls would use the null device\n";
    for (const auto& device : sound.devices) {
        std::cout << "  [" << device.driver << "] " << device.name << "  in " << device.inputChannels
                  << " out " << device.outputChannels << "  capture: " << orDash(device.captureDescription)
                  << "  playback: " << orDash(device.playbackDescription) << "\n";
    }

    sip::LinphoneOptions options;
    if (argc > 1) options.port = static_cast<std::uint16_t>(std::strtoul(argv[1], nullptr, 10));
    options.nullSoundDevice = true;
    core::EventLoop loop;
    const std::filesystem::path files =
        std::filesystem::temp_directory_path() / ("kelvane-sip-check-" + std::to_string(::getpid()));
    sip::LinphoneStack stack(loop, options, files, [&] { return sound; });
    const auto started = stack.start();
    if (!started.started) {
        std::cout << started.error << "\n";
        return 1;
    }
    std::cout << "SIP over UDP on port " << stack.boundPort() << ", TCP on port " << stack.tcpPort()
              << ", TLS " << (stack.tlsAvailable() ? "outgoing only" : "not available") << "\n";
    loop.runFor(std::chrono::milliseconds(100));
    stack.stop();
    std::error_code ignored;
    std::filesystem::remove_all(files, ignored);
    return 0;
}
