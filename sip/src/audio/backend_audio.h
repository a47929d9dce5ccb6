#pragma once

#include <functional>
#include <map>
#include <string>

#include "audio/call_audio.h"
#include "audio/call_cards.h"
#include "audio/sound_device_slot.h"
#include "calls/call_audio_hooks.h"
#include "kelvane/sip/backend/linphone_stack.h"

namespace kelvane::sip {

// The backend's audio: the stack's sound cards, one per call, and the bridge that wires them to the
// sound device, to each other and to the taps. Each call gets its card and its port before its
// stream starts and keeps both until the stack lets the call go, so a re-INVITE that restarts the
// stream finds the same port. Slot 0's sound card is open while the sound device is wanted or a
// call is up, never on the null device. Engine thread.
class BackendAudio final : public CallAudioHooks {
public:
    BackendAudio(LinphoneStack& stack, core::EventLoop& loop, SoundDeviceSlot::CardMaker makeCard = {});
    ~BackendAudio() override;
    BackendAudio(const BackendAudio&) = delete;
    BackendAudio& operator=(const BackendAudio&) = delete;

    // Right after the stack's core started, and right before it stops.
    void attach();
    void detach();

    CallAudio& calls() { return audio_; }
    const CallAudio& calls() const { return audio_; }
    SoundDeviceSlot& device() { return device_; }
    // Told when the last reason to want the sound device goes, and when the last call ends.
    void setOnRelease(std::function<void()> onRelease) { onRelease_ = std::move(onRelease); }

    bool callBegins(const std::string& callId, LinphoneCall* call) override;
    void callStateChanged(const std::string& callId, LinphoneCall* call, LinphoneCallState state) override;
    void callEnds(const std::string& callId) override;

private:
    void followTheNeed();

    struct Media {
        int card = -1;
        bool farHold = false;
    };

    LinphoneStack& stack_;
    CallCards cards_;
    CallAudio audio_;
    std::map<std::string, Media> media_;
    std::function<void()> onRelease_;
    SoundDeviceSlot device_;
};

}  // namespace kelvane::sip
