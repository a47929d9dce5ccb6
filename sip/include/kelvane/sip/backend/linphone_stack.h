#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "kelvane/sip/backend/linphone_options.h"
#include "kelvane/sip/devices/sound_devices.h"

namespace kelvane::core {
class EventLoop;
}

namespace kelvane::sip {

struct StackStart {
    bool started = false;
    std::string error;  // "failed to start the SIP stack: ..." when not started
};

// The process's one SIP stack: owns liblinphone's core from start to stop and iterates it every
// 20 ms on the engine's loop, so every stack callback arrives on the loop's thread. Constructing one
// creates neither a thread nor a stack object. start and stop run on the owner's start-up and
// shutdown path and must not overlap; the other members may be read from any thread.
class LinphoneStack {
public:
    using SoundReader = std::function<MachineSound()>;

    // `stackFiles` is where liblinphone may keep files of its own (a cache directory, never the
    // profile's configuration). `readSound` lists the machine's devices; empty reads the machine.
    LinphoneStack(core::EventLoop& loop, LinphoneOptions options, std::filesystem::path stackFiles,
                  SoundReader readSound = {});
    ~LinphoneStack();
    LinphoneStack(const LinphoneStack&) = delete;
    LinphoneStack& operator=(const LinphoneStack&) = delete;

    // Does nothing while running. On failure nothing is left running and start may be tried again.
    StackStart start();
    // Harmless when not running.
    void stop();

    // Run on the starting thread right after the core started, and right before it stops; the
    // backend installs and removes its stack callbacks here.
    void setLifecycleHooks(std::function<void()> afterStart, std::function<void()> beforeStop);

    bool running() const;
    std::uint16_t boundPort() const;  // UDP; 0 when stopped
    std::uint16_t tcpPort() const;    // 0 when stopped
    bool tlsAvailable() const;        // outgoing TLS connections can be made
    bool nullSoundDevice() const;     // chosen, or forced by a machine without sound
    // Iterated at the short period: a call is up or the stack logged something within the last seconds.
    bool busy() const;
    const LinphoneOptions& options() const;

    struct State;

private:
    friend struct StackCoreAccess;
    std::unique_ptr<State> state_;
};

}  // namespace kelvane::sip
