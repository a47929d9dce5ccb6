#pragma once

#include "sounds/notices.h"
#include "sounds/playback.h"
#include "sounds/tones.h"

namespace kelvane::sip {

// The backend's own sounds on the bridge: tones, recording notices and beeps, and playback.
struct BackendSounds {
    BackendSounds(const SoundContext& context, core::EventLoop& loop)
        : tones(context, loop), notices(context), playback(context) {}

    // Before the bridge stops with the stack.
    void stopAll() {
        tones.stopTone();
        notices.stopAll();
        playback.close();
    }

    Tones tones;
    Notices notices;
    Playback playback;
};

}  // namespace kelvane::sip
