#pragma once

#include <memory>

#include "kelvane/core/audio/playback_source.h"
#include "sounds/playback_port.h"
#include "sounds/sound_context.h"

namespace kelvane::sip {

// One source at a time played on the speakers; it holds a reason for the sound device while it
// plays. Engine thread.
class Playback {
public:
    explicit Playback(SoundContext context) : context_(std::move(context)) {}

    // Null stops. Returns once the clock thread can no longer pull the old source.
    void playFrom(core::IPlaybackSource* source);
    void close();
    bool playing() const { return port_ != nullptr; }

private:
    SoundContext context_;
    std::shared_ptr<PlaybackPort> port_;
    int slot_ = -1;
};

}  // namespace kelvane::sip
