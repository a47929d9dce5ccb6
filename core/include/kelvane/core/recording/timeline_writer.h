#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kelvane/core/recording/audio_encoder.h"

namespace kelvane::core {

// Turns audio that arrives in pieces (late, early, out of step between channels, or not at all) into
// one gap-free stream of one or two aligned channels for an encoder. Positions are samples on one
// timeline. What nobody offered is silence, what is muted is silence, and what arrives after its
// place was written is thrown away. One thread only.
class TimelineWriter {
public:
    struct Mute {
        std::uint64_t at = 0;
        bool muted = false;
    };

    // How far ahead of the written timeline audio is held by default: a minute at 16 kHz.
    static constexpr std::uint64_t kDefaultLookAhead = 16000 * 60;

    // The channel count is clamped to 1..2. Audio offered more than `lookAhead` ahead of the written
    // timeline, or an advance more than `lookAhead` past what is held, is taken for a jump in the
    // producer's clock: what is held is written, the jump is skipped (not written as silence),
    // logged, and counted in skipped().
    TimelineWriter(std::uint32_t channels, IAudioEncoder& encoder, std::uint64_t start,
                   std::uint64_t lookAhead = kDefaultLookAhead);
    TimelineWriter(const TimelineWriter&) = delete;
    TimelineWriter& operator=(const TimelineWriter&) = delete;

    // A later offer for the same positions replaces an earlier one.
    void offer(std::uint32_t channel, std::uint64_t at, std::span<const std::int16_t> piece);
    // Writes the timeline up to `to`, in blocks of at most 16000 samples per channel.
    EncoderStatus advance(std::uint64_t to);
    // Silence on the channel from `at` on (never in the written past) while `muted`.
    void mute(std::uint32_t channel, std::uint64_t at, bool muted);
    void mute(std::uint64_t at, bool muted);
    // Audio up to `at` has all arrived: a muted stretch before it need not be held.
    void settled(std::uint64_t at);
    // The position from which every channel stays muted; empty when one is live at its end.
    std::optional<std::uint64_t> quietFrom() const;
    // Writes what is held (not a final muted stretch) and finishes the encoder.
    EncoderStatus finish();

    // Samples handed to the encoder per channel since construction.
    std::uint64_t written() const { return position - base - skipped_; }
    // Samples of timeline jumped over rather than written.
    std::uint64_t skipped() const { return skipped_; }

private:
    struct Channel {
        std::vector<std::int16_t> pending;  // index i is timeline position `position` + i
        std::vector<std::uint8_t> present;  // 1 where a sample was offered or silenced
        std::vector<Mute> mutes;            // not yet passed, strictly increasing
        bool muted = false;                 // before the first remaining mark
    };

    static void reserve(Channel& channel, std::uint64_t samples);
    static bool mutedAt(const Channel& channel, std::uint64_t at);
    EncoderStatus writeThrough(std::uint64_t samples);
    std::uint64_t held() const;
    void skipTo(std::uint64_t to);

    IAudioEncoder& encoder;
    std::vector<Channel> channels;
    std::uint64_t base;
    std::uint64_t position;
    std::uint64_t settledAt = 0;
    EncoderStatus status = EncoderStatus::ok;
    std::uint64_t lookAhead;
    std::uint64_t skipped_ = 0;
};

}  // namespace kelvane::core
