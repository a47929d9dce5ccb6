#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/device_wants.h"
#include "audio/tap_port.h"
#include "kelvane/core/audio/audio_backend.h"
#include "kelvane/core/recording/recording_taps.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/sip/bridge/audio_bridge.h"
#include "kelvane/sip/bridge/call_port.h"
#include "kelvane/sip/bridge/device_port.h"

namespace kelvane::sip {

// Where a sound of the backend's own (a tone, a notice, a recording played back) is heard: the
// speakers (slot 0), other slots (a ringer), calls while they have a conversation, and the near side
// of a recording.
struct SoundRoute {
    bool speakers = false;
    std::vector<int> slots;
    std::vector<std::string> calls;
    std::string recording;
};

// Who hears whom on the bridge. Each call has a port; slot 0 is the sound device. The routed calls
// (the active call, or a local conference) hear the microphone and each other and are heard on the
// speakers; taps copy what recordings and the call card's drawing need into the core's rings.
//
// The whole wiring is worked out afresh from this state on every change and handed to the bridge
// as one plan. Levels: the speakers volume is the gain of every call's port, the microphone volume
// that of slot 0; the far, stem and signal taps read before those gains (the far end as it
// arrived, at every volume), the recording's near tap after (what the far end hears).
//
// Engine thread only, but for the bridge's own clock thread.
class CallAudio {
public:
    CallAudio();
    ~CallAudio();
    CallAudio(const CallAudio&) = delete;
    CallAudio& operator=(const CallAudio&) = delete;

    // Lets the bridge's clock run, but only while something needs it: a port on the bridge (a call,
    // a sound, a tap, an output) or a reason to want the device. Tests tick the bridge themselves instead.
    void start();
    void stop();
    bool clockRunning() const { return bridge_.running(); }
    AudioBridge& bridge() { return bridge_; }
    DevicePort& device() { return *device_; }
    const DevicePort& device() const { return *device_; }
    const std::shared_ptr<DevicePort>& devicePort() const { return device_; }
    DeviceWants& wants() { return wants_; }
    const DeviceWants& wants() const { return wants_; }

    // A call's port, attached to the bridge for the call's life; a known id keeps its port.
    std::shared_ptr<CallPort> addCall(const std::string& callId);
    void removeCall(const std::string& callId);
    bool hasCalls() const { return !calls_.empty(); }
    // What the stack says of the call's media: whether its stream carries audio, whether that is
    // early media, whether the far end holds it. True when the wiring changed.
    bool setMedia(const std::string& callId, bool live, bool early, bool farHold);
    // Holding a call here takes it off the bridge both ways, taps included; it comes back as it was.
    void setHeldHere(const std::string& callId, bool held);
    void setMuted(const std::string& callId, bool muted);
    bool muted(const std::string& callId) const;
    // The call's slot while its audio flows, else -1.
    int audioSlot(const std::string& callId) const;

    // The call's audio flows and is a conversation: neither early media nor held here.
    bool conversing(const std::string& callId) const;

    // A sound's port on the bridge for as long as the sound plays; its slot.
    int addSound(std::shared_ptr<BridgePort> port, SoundRoute route);
    void removeSound(int slot);
    // A playing sound heard elsewhere from now on; an unknown slot is ignored.
    void routeSound(int slot, SoundRoute route);
    // A port of its own with no route of its own, heard by the sounds that name its slot.
    int attachOutput(std::shared_ptr<BridgePort> port);
    void detachOutput(int slot);

    // Does nothing when the list is the same.
    void routeAudioTo(const std::vector<std::string>& callIds);
    const std::vector<std::string>& routed() const { return routed_; }
    bool isRouted(const std::string& callId) const;
    void forgetRouted(const std::string& callId);

    void applyVolumes(const core::Volumes& volumes);
    const core::Volumes& volumes() const { return volumes_; }

    core::RecordingFeed& openRecording(const std::string& key);
    void recordCalls(const std::string& key, const std::vector<std::string>& callIds, bool stems);
    void closeRecording(const std::string& key);
    core::RecordingFeed* recordingRings(const std::string& key) const;

    void watchSignals(const std::string& callId);
    core::CallSignals& signals();

    // The meter holds one reason to want the sound device while it is open.
    void openMeter();
    void closeMeter();
    bool metering() const { return meter_; }
    bool onlyTheMeterHoldsTheDevice() const;
    core::AudioLevels levels() const;

    // Works the wiring out again and hands it to the bridge.
    void rewire();

private:
    struct Call {
        std::shared_ptr<CallPort> port;
        int slot = -1;
        bool live = false;
        bool early = false;
        bool farHold = false;
        bool heldHere = false;
        bool muted = false;
    };
    struct Tap {
        std::shared_ptr<TapPort> port;
        int slot = -1;
    };
    struct Session {
        core::RecordingFeed* feed = nullptr;
        Tap near;
        Tap far;
        std::map<std::string, Tap> stems;
        std::vector<std::string> calls;
        bool stemsWanted = false;
    };

    // Starts or stops the clock after ports or wants changed.
    void followClock();
    int attachPort(std::shared_ptr<BridgePort> port);
    void detachPort(int slot);
    const Call* find(const std::string& callId) const;
    Call* find(const std::string& callId);
    // Slot 0 feeds a call exactly when it is neither muted, nor held by the far end, nor in early media.
    bool microphoneFeeds(const Call& call) const;
    bool anyMuted(const std::vector<std::string>& callIds) const;
    core::RecordingFeed* takeFeed();

    void openTap(Tap& tap, core::SignalRing* signal, core::RecordingRing* recording, core::RealtimeRing* listening);
    void closeTap(Tap& tap);
    void refreshSession(const std::string& key, Session& session, std::vector<BridgeLink>& links);
    void refreshSignals(std::vector<BridgeLink>& links);

    AudioBridge bridge_;
    std::shared_ptr<DevicePort> device_;
    std::map<std::string, Call> calls_;
    std::vector<std::string> routed_;
    core::Volumes volumes_;

    std::map<std::string, Session> recordings_;
    std::vector<std::unique_ptr<core::RecordingFeed>> feeds_;  // every feed ever made, for the backend's life
    std::vector<core::RecordingFeed*> spareFeeds_;

    std::unique_ptr<core::CallSignals> signals_;
    std::string watched_;
    Tap nearSignal_;
    Tap farSignal_;

    std::map<int, SoundRoute> sounds_;

    DeviceWants wants_;
    bool meter_ = false;
    bool clockAllowed_ = false;
};

}  // namespace kelvane::sip
