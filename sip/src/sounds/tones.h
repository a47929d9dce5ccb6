#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/call_audio.h"
#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/settings/config_model.h"
#include "sounds/ringer_device.h"
#include "sounds/sound_context.h"
#include "sounds/tone_player.h"

namespace kelvane::sip {

// One tone at a time, on the speakers or on the ringer's own device when it has one: a ring that
// loops, or a sound that plays once and then tells the host it ended. Engine thread.
class Tones {
public:
    // The ringer's device answers through `loop`.
    Tones(SoundContext context, core::EventLoop& loop, RingerDevice::CardMaker makeRingerCard = {});

    void startTone(const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level);
    void stopTone();
    void setToneEndedCallback(std::function<void()> callback) { ended_ = std::move(callback); }
    // After a change of devices: a looping tone starts again on the new ones.
    void replayTone();
    void levelsChanged();
    bool playing() const { return playing_.has_value(); }

    // The ringer's sink, or none when ringer tones play on the speakers; a change closes the
    // ringer's device.
    void useRinger(std::optional<std::string> sink) { ringer_.useSink(std::move(sink)); }
    // The ringer's own device is open, or opening, for the tone that plays.
    bool ringerOpen() const { return ringer_.isOpen(); }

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

    // Where the tone is heard: the ringer's device, opened now, or the speakers.
    SoundRoute toneDestination(core::ToneOutput output);
    // The ringer would not open or stopped: the tone goes on through the speakers.
    void ringerFailed(std::uint64_t generation, const std::string& warning);
    // An end posted by a player of an earlier tone finds another generation and is ignored.
    void toneFinished(std::uint64_t generation);
    float gainFor(core::ToneLevel level) const;

    SoundContext context_;
    RingerDevice ringer_;
    std::optional<PlayingTone> playing_;
    std::uint64_t generation_ = 0;
    std::function<void()> ended_;
};

}  // namespace kelvane::sip
