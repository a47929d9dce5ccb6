/*
 * Plays one tone at a time through CallAudio: startTone stops the previous tone, reads the file
 * and adds a TonePlayer routed either to the speakers or to the ringer's own device. Each tone
 * gets a new generation, which the player's end callback and the ringer's failure callback carry
 * back, so late reports from an earlier tone are ignored. A ringer failure moves the playing tone
 * to the speakers instead of stopping it.
 */
#include "sounds/tones.h"

#include "audio/call_audio.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/settings/setting_rules.h"
#include "kelvane/sip/backend/loop_poster.h"
#include "sounds/wave_clip.h"

namespace kelvane::sip {
namespace {

void tonesLog(core::LogLevel level, const std::string& message) {
    core::Logger::instance().log(level, "sip", message);
}

SoundRoute onTheSpeakers() {
    SoundRoute route;
    route.speakers = true;
    return route;
}

}  // namespace

Tones::Tones(SoundContext context, core::EventLoop& loop, RingerDevice::CardMaker makeRingerCard)
    : context_(std::move(context)), ringer_(context_.audio, loop, std::move(makeRingerCard)) {}

void Tones::startTone(const std::string& file, bool loop, core::ToneOutput output, core::ToneLevel level) {
    // While the stack is down or on the null device nothing starts, and any tone already playing
    // goes on.
    if (!context_.running() || context_.nullDevice()) return;
    stopTone();
    DeviceWants::Reason reason(context_.audio.wants());
    const WaveClip clip = readWaveClip(core::fromUtf8(file));
    if (!clip.samples) {
        tonesLog(core::LogLevel::warning, "could not play a tone: " + file + ": " + clip.error);
        return;
    }
    const std::uint64_t generation = ++generation_;
    LoopPoster& poster = context_.poster;
    // The end callback runs on the clock thread, so it only posts; the captured generation ties
    // the end to this tone.
    auto player = std::make_shared<TonePlayer>(clip.samples, loop, [this, &poster, generation] {
        poster.post([this, generation] { toneFinished(generation); });
    });
    player->setGain(gainFor(level));
    const int slot = context_.audio.addSound(player, toneDestination(output));
    playing_ = PlayingTone{file, loop, output, level, std::move(player), slot, generation};
    reason.keep();
    tonesLog(core::LogLevel::info, "playing tone " + file + " on the " + (ringerOpen() ? "ringer" : "speakers"));
}

SoundRoute Tones::toneDestination(core::ToneOutput output) {
    if (output != core::ToneOutput::ringer || !ringer_.ofItsOwn()) return onTheSpeakers();
    // generation_ was bumped in startTone before this call, so it names the tone being routed.
    const std::uint64_t generation = generation_;
    SoundRoute route;
    // ofItsOwn was checked above, so open returns a real slot here.
    route.slots.push_back(ringer_.open([this, generation](const std::string& reason, bool opened) {
        ringerFailed(generation, opened ? "the ringer device stopped working, ringing through the speakers instead"
                                        : "the ringer device would not open, ringing through the speakers instead: " +
                                              reason);
    }));
    return route;
}

void Tones::ringerFailed(std::uint64_t generation, const std::string& warning) {
    tonesLog(core::LogLevel::warning, warning);
    // Only if the same tone still plays; a later tone has its own route.
    if (playing_ && playing_->generation == generation) context_.audio.routeSound(playing_->slot, onTheSpeakers());
}

void Tones::stopTone() {
    if (!playing_) {
        // The ringer is closed even when no tone plays.
        ringer_.close();
        return;
    }
    context_.audio.removeSound(playing_->slot);
    playing_.reset();
    ringer_.close();
    context_.audio.wants().want(false);
    tonesLog(core::LogLevel::info, "stopped the tone");
}

void Tones::replayTone() {
    if (!playing_ || !playing_->loop) return;
    // Copied because startTone resets playing_ through stopTone.
    const PlayingTone kept = *playing_;
    startTone(kept.file, kept.loop, kept.output, kept.level);
}

void Tones::levelsChanged() {
    if (playing_) playing_->player->setGain(gainFor(playing_->level));
}

void Tones::toneFinished(std::uint64_t generation) {
    // A looping tone never ends on its own, and a stale generation belongs to an earlier tone.
    if (!playing_ || playing_->generation != generation || playing_->loop) return;
    stopTone();
    if (ended_) ended_();
}

float Tones::gainFor(core::ToneLevel level) const {
    const core::Volumes& volumes = context_.audio.volumes();
    switch (level) {
        case core::ToneLevel::speakers:
            return core::volumeGain(volumes.speakers);
        case core::ToneLevel::ring:
            return core::volumeGain(volumes.ring);
        // Any other level follows the notifications volume.
        default:
            return core::volumeGain(volumes.notifications);
    }
}

}  // namespace kelvane::sip
