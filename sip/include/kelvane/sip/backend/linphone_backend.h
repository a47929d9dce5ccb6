#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/audio/audio_backend.h"
#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/audio/playback_source.h"
#include "kelvane/core/audio/codec_backend.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/lines/line_watch_backend.h"
#include "kelvane/core/lines/sip_backend.h"
#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/core/recording/recording_taps.h"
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
// statistics, codecs), the machine's sound devices, and the calls' audio on a bridge of our own
// (routing, mute, volumes, levels, recording and signal taps); transfers both ways, calls taken over by
// Replaces, watched lines (busy lamps), and its own sounds: tones, recording notices and beeps, playback.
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
// lines under locks of their own. The audio bridge's clock thread ticks every 20 ms and touches only
// the ports and the rings it writes, never the backend's tables; the stack's media threads reach the
// bridge only through each call's port. Nothing else of the backend is reached from another thread,
// so its tables (accounts, calls, routing, recordings) need no locks.
//
// Closures of the backend carry a liveness token, so the backend may be destroyed with closures still
// queued: they then run as no-ops. It must not be destroyed from inside one of its own closures.
class LinphoneBackend : public core::ISipBackend,
                        public core::ICallBackend,
                        public core::IAudioDeviceBackend,
                        public core::ICodecBackend,
                        public core::ISignalTaps,
                        public core::IRecordingTaps,
                        public core::IConsentVoice,
                        public core::IPlaybackDevice,
                        public core::ILineWatchBackend {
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
    // Muting stops the microphone feeding the call on the bridge; the stack's own mute is never used.
    void setCallMuted(const std::string& callId, bool muted) override;
    // A re-INVITE making the audio send-only, and back to send-and-receive.
    void holdCall(const std::string& callId) override;
    void resumeCall(const std::string& callId) override;
    void transferCall(const std::string& callId, const std::string& target) override;
    void transferCallToCall(const std::string& callId, const std::string& otherCallId) override;
    // Only the sixteen DTMF symbols; anything else is logged and dropped.
    void sendDtmf(const std::string& callId, char digit, core::DtmfTransport transport) override;
    // The last reading, taken every 500 ms and at each change of the call's media; any thread.
    std::optional<core::CallMediaStats> callMediaStats(const std::string& callId) const override;
    // The routed calls hear the microphone (unless muted, held by the far end or in early media),
    // are heard on the speakers and hear each other; the same list twice changes nothing.
    void routeAudioTo(const std::vector<std::string>& callIds) override;
    void reconnectAudio() override;

    // core::IAudioDeviceBackend
    // The machine's devices in the order the sound system lists them; empty while stopped.
    std::vector<core::AudioDeviceInfo> devices() override;
    // Moves slot 0's sound card to the chosen source and sink; a side without a choice is the sound
    // server's default. The server answers later: a device it refuses is logged with its words and
    // that side falls back to the default, which the plan returned here cannot show.
    core::AudioApplyResult applyAudio(const core::AudioSettings& settings) override;
    void applyVolumes(const core::Volumes& volumes) override;
    // Told on the engine thread that a side of the open sound card stopped working; the card is then
    // closed until the next choice of devices or the next need of it.
    void setDeviceLostCallback(std::function<void(core::DeviceRole)> callback) override;
    // Called on the engine thread once the machine's devices settle after a change.
    void setDevicesChangedCallback(std::function<void()> callback) override;
    // The sound system's default device name for the role; empty when it names none.
    std::string systemDefaultDevice(core::DeviceRole role) const override;
    // The meter keeps one reason to want the sound device while it is open; not on the null device.
    void startMetering() override;
    void stopMetering() override;
    // Levels 0..255 of slot 0, per 20 ms frame after the volume (see signalLevel): what the
    // microphone delivers and what goes to the speakers. Empty while stopped or on the null device.
    std::optional<core::AudioLevels> audioLevels() const override;

    // core::ICodecBackend
    // Offered codecs first; empty while stopped.
    std::vector<core::CodecInfo> codecs() override;
    // Offers the enabled choices in list order; does nothing while stopped.
    void applyCodecs(std::span<const core::CodecChoice> choices) override;

    // core::ISignalTaps
    void watchSignals(const std::string& callId) override;
    core::CallSignals& feed() override;

    // core::IRecordingTaps
    // Feeds run at 16 kHz in 320-sample frames, stamped with the bridge's clock; a closed recording's
    // feed is kept and handed to the next recording.
    core::RecordingFeed& openRecording(const std::string& recordingId) override;
    void recordCalls(const std::string& recordingId, const std::vector<std::string>& callIds, bool stems) override;
    void closeRecording(const std::string& recordingId) override;
    // The recording's feed; null for an unknown id.
    core::RecordingFeed* recordingRings(const std::string& recordingId) const;

    // core::IConsentVoice
    // Into the listed calls that have a conversation, on the speakers (not on the null device) and,
    // when asked, into the recording's near side; at the notifications volume. A beep period under
    // one second is taken as one second.
    void announceTo(const std::string& sessionId, const std::vector<std::string>& callIds,
                    const std::vector<std::string>& noticeFiles, bool intoRecording,
                    std::function<void(core::NoticeProgress)> progress) override;
    void beepEvery(const std::string& sessionId, const std::vector<std::string>& callIds,
                   const std::string& toneFile, std::chrono::seconds period, bool intoRecording) override;
    void stopAnnouncing(const std::string& sessionId) override;

    // core::IPlaybackDevice
    // Returns once the old source can no longer be pulled: the caller may destroy it at once.
    void playFrom(core::IPlaybackSource* source) override;
    std::uint32_t playbackRate() const override;

    // One tone at a time from a WAVE file; nothing plays while stopped or on the null device. The
    // ended callback follows a tone that plays once, on the engine thread.
    void startTone(const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level);
    void stopTone();
    void setToneEndedCallback(std::function<void()> callback);
    bool ringerOpen() const;

    // core::ILineWatchBackend
    // Subscribes to the "dialog" event through the account's own route; a stopped watch says nothing more.
    void setLineWatchObserver(core::ILineWatchBackend::Observer* observer) override;
    void watchLine(const std::string& watchId, const std::string& accountId, const std::string& address) override;
    void stopWatching(const std::string& watchId) override;

    // Called with true when the first reason to keep the sound device open is taken, false when the
    // last one goes; on the engine thread.
    void setSoundDeviceWantedCallback(std::function<void(bool)> callback);
    bool metering() const;
    // The microphone volume as slot 0's gain; empty while stopped or on the null device.
    std::optional<float> microphoneLevelOnThePort() const;

    struct State;

private:
    friend struct BackendCoreAccess;
    std::unique_ptr<State> state_;
};

}  // namespace kelvane::sip
