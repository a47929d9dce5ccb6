#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/audio/audio_backend.h"
#include "kelvane/core/audio/codec_backend.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/lines/sip_backend.h"
#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/sip/backend/linphone_options.h"
#include "kelvane/sip/backend/linphone_stack.h"
#include "kelvane/sip/devices/device_watch.h"
#include "kelvane/sip/devices/sound_devices.h"

namespace kelvane::core {
class EventLoop;
class ICredentialProvider;
}  // namespace kelvane::core

namespace kelvane::sip {

// The SIP backend over liblinphone: registration, calls in and out with their media (hold, DTMF,
// statistics, codecs), and the machine's sound devices; mute, routing and transfers are not there yet.
//
// Threads. The stack's core lives on the engine thread: the engine's EventLoop iterates it every 20 ms
// and every stack callback arrives inside an iteration, where it only posts a closure back onto the
// loop (acting inside the callback would re-enter the core). Construction, destruction and every
// interface operation run on the engine thread, or on the owner's thread while the loop is not
// running. `start` and `stop` may also run on the owner's start-up or shutdown thread while the
// loop runs: the stack keeps iterations out while they work. They must not overlap each other or
// another operation. The device watch calls back on its own thread and only posts. The stack's log
// also comes from its media threads and goes straight to the logger, never back into the stack; the
// SIP message trace, the transport verdicts and the connections of the INVITEs are read from its
// lines under locks of their own. Nothing else of the backend is reached from another thread, so its
// tables (accounts, calls) need no locks.
//
// Closures of the backend carry a liveness token, so the backend may be destroyed with closures still
// queued: they then run as no-ops. It must not be destroyed from inside one of its own closures.
class LinphoneBackend : public core::ISipBackend,
                        public core::ICallBackend,
                        public core::IAudioDeviceBackend,
                        public core::ICodecBackend {
public:
    using WatchMaker = std::function<std::unique_ptr<DeviceWatch>(std::function<void()> onChange)>;

    // What the backend reads of the machine; tests replace them. Empty members read the machine.
    struct MachineAccess {
        LinphoneStack::SoundReader readSound;
        WatchMaker watchDevices;
    };

    // Liblinphone keeps what little it writes under the cache directory's "linphone".
    LinphoneBackend(core::EventLoop& loop, const core::ICredentialProvider& credentials,
                    LinphoneOptions options, MachineAccess machine = {});
    ~LinphoneBackend() override;
    LinphoneBackend(const LinphoneBackend&) = delete;
    LinphoneBackend& operator=(const LinphoneBackend&) = delete;

    // Does nothing while running. On failure nothing is left running and the error says why.
    StackStart start();
    // Harmless when not running.
    void stop();

    bool running() const;
    std::uint16_t boundPort() const;  // UDP; 0 when stopped
    std::uint16_t tcpPort() const;    // 0 when stopped
    bool tlsAvailable() const;
    bool nullSoundDevice() const;  // chosen, or forced at start by a machine without sound

    // Every SIP message sent and received, read from the stack's log lines; null detaches. The sink
    // is called on the thread that iterates the stack and must stay alive while set.
    void setTraceSink(core::ISipTraceSink* sink);
    // Told the "Server" header of every response received, on the thread that iterates the stack.
    void setSwitchListener(std::function<void(std::string)> listener);

    // core::ISipBackend
    void setObserver(core::ISipBackend::Observer* observer) override;
    void requestRegistration(const core::AccountConfig& account) override;
    void requestUnregistration(const std::string& accountId) override;
    void forgetAccount(const std::string& accountId) override;
    void addressesChanged() override;

    // core::ICallBackend
    // Also hears the switch's requests to take or hold a call.
    void setCallObserver(core::ICallBackend::Observer* observer) override;
    void placeCall(const std::string& callId, const std::string& accountId, const std::string& target) override;
    void noteSeance(const std::string& callId, const std::string& seanceId) override;
    void answerCall(const std::string& callId) override;
    void rejectCall(const std::string& callId, int status) override;
    void refuseIncomingCalls(bool refuse) override;
    void refuseSecondCalls(bool refuse) override;
    void hangUpCall(const std::string& callId) override;
    // Mute, routing and transfers come with the audio bridge: until then these only say so.
    void setCallMuted(const std::string& callId, bool muted) override;
    // A re-INVITE making the audio send-only, and back to send-and-receive.
    void holdCall(const std::string& callId) override;
    void resumeCall(const std::string& callId) override;
    void routeAudioTo(const std::vector<std::string>& callIds) override;
    void reconnectAudio() override;
    void transferCall(const std::string& callId, const std::string& target) override;
    void transferCallToCall(const std::string& callId, const std::string& otherCallId) override;
    // Only the sixteen DTMF symbols; anything else is logged and dropped.
    void sendDtmf(const std::string& callId, char digit, core::DtmfTransport transport) override;
    // The last reading, taken every 500 ms and at each change of the call's media; any thread.
    std::optional<core::CallMediaStats> callMediaStats(const std::string& callId) const override;

    // core::IAudioDeviceBackend
    // The machine's devices in the order the sound system lists them; empty while stopped.
    std::vector<core::AudioDeviceInfo> devices() override;
    core::AudioApplyResult applyAudio(const core::AudioSettings& settings) override;
    void applyVolumes(const core::Volumes& volumes) override;
    void setDeviceLostCallback(std::function<void(core::DeviceRole)> callback) override;
    // Called on the engine thread once the machine's devices settle after a change.
    void setDevicesChangedCallback(std::function<void()> callback) override;
    // The sound system's default device name for the role; empty when it names none.
    std::string systemDefaultDevice(core::DeviceRole role) const override;
    void startMetering() override;
    void stopMetering() override;
    std::optional<core::AudioLevels> audioLevels() const override;

    // core::ICodecBackend
    // Offered codecs first; empty while stopped.
    std::vector<core::CodecInfo> codecs() override;
    // Offers the enabled choices in list order; does nothing while stopped.
    void applyCodecs(std::span<const core::CodecChoice> choices) override;

    struct State;

private:
    friend struct BackendCoreAccess;
    std::unique_ptr<State> state_;
};

}  // namespace kelvane::sip
