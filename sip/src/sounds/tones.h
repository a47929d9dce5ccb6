#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/settings/config_model.h"
#include "sounds/sound_context.h"
#include "sounds/tone_player.h"

namespace kelvane::sip {

// One tone at a time on the speakers: a ring that loops, or a sound that plays once and then tells
// the host it ended. Engine thread.
class Tones {
public:
    explicit Tones(SoundContext context) : context_(std::move(context)) {}

    void startTone(const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level);
    void stopTone();
    void setToneEndedCallback(std::function<void()> callback) { ended_ = std::move(callback); }
    // After a change of devices: a looping tone starts again on the new ones.
    void replayTone();
    void levelsChanged();
    bool playing() const { return playing_.has_value(); }
    // No ringer device of its own is opened yet: ringer tones play on the speakers.
    bool ringerOpen() const { return false; }

private:
    struct PlayingTone {
        std::string file;
        bool loop = false;
        core::ToneOutput output = core::ToneOutput::speakers;
        core::ToneLevel level = core::ToneLevel::speakers;
        std::shared_ptr<TonePlayer> player;
        int slot = -1;
        std::uint64_t generation = 0;
    };

    // An end posted by a player of an earlier tone finds another generation and is ignored.
    void toneFinished(std::uint64_t generation);
    float gainFor(core::ToneLevel level) const;

    SoundContext context_;
    std::optional<PlayingTone> playing_;
    std::uint64_t generation_ = 0;
    std::function<void()> ended_;
};

}  // namespace kelvane::sip
