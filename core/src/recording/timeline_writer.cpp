/*
 * Lines up timestamped pieces of one or two channels on a shared sample timeline and gives the
 * encoder equal-length blocks, with gaps as zeros. position is the first sample not yet encoded,
 * and each channel's pending[i] holds the sample for position + i. offer, mute and settled add
 * input, advance encodes up to a point, and finish encodes the rest and closes the encoder. Input
 * more than lookAhead past what is held makes the timeline jump, logged and counted in skipped_.
 */
#include "kelvane/core/recording/timeline_writer.h"

#include <algorithm>
#include <string>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

constexpr std::uint64_t kMostPerWrite = 16000;

}  // namespace

TimelineWriter::TimelineWriter(std::uint32_t channelCount, IAudioEncoder& encoder, std::uint64_t start,
                               std::uint64_t lookAhead)
    : encoder(encoder),
      channels(std::clamp<std::uint32_t>(channelCount, 1, 2)),
      base(start),
      position(start),
      lookAhead(lookAhead) {}

void TimelineWriter::offer(std::uint32_t index, std::uint64_t at, std::span<const std::int16_t> piece) {
    if (index >= channels.size() || piece.empty()) return;
    // Samples before position are already encoded: a 20-sample piece at 990 with position 1000
    // keeps its last 10.
    if (at + piece.size() <= position) return;
    if (at < position) {
        piece = piece.subspan(static_cast<std::size_t>(position - at));
        at = position;
    }
    Channel& channel = channels[index];
    // Only the mute state at the piece's start is checked, and only for pieces ending before
    // settledAt.
    if (at + piece.size() <= settledAt && mutedAt(channel, at)) return;
    // Far ahead: encode what is held, then jump instead of padding the distance with zeros.
    if (at - position > lookAhead) {
        advance(position + held());
        skipTo(at);
    }
    const std::uint64_t from = at - position;
    reserve(channel, from + piece.size());
    // A later piece for the same samples overwrites the earlier one.
    std::copy(piece.begin(), piece.end(), channel.pending.begin() + static_cast<std::ptrdiff_t>(from));
    std::fill_n(channel.present.begin() + static_cast<std::ptrdiff_t>(from), piece.size(), std::uint8_t{1});
}

EncoderStatus TimelineWriter::advance(std::uint64_t to) {
    if (to > position && status == EncoderStatus::ok) {
        const std::uint64_t heldEnd = position + held();
        if (to > heldEnd && to - heldEnd > lookAhead) {
            advance(heldEnd);
            skipTo(to);
            return status;
        }
    }
    while (position < to) {
        if (status != EncoderStatus::ok) {
            // Nothing more is written: what is held would only pile up.
            for (Channel& channel : channels) {
                channel.pending.clear();
                channel.present.clear();
            }
            position = to;
            break;
        }
        // Stretches nothing was offered for come out as zeros, because writeThrough grows pending
        // with zero fill; each block is at most 16000 samples.
        writeThrough(std::min(to - position, kMostPerWrite));
    }
    return status;
}

void TimelineWriter::mute(std::uint32_t index, std::uint64_t at, bool muted) {
    if (index >= channels.size()) return;
    std::vector<Mute>& mutes = channels[index].mutes;
    // A mark cannot lie before position; one at or before the last mark replaces that mark's
    // state, so the list stays in order.
    const std::uint64_t from = std::max(at, position);
    if (mutes.empty() || mutes.back().at < from)
        mutes.push_back(Mute{from, muted});
    else
        mutes.back().muted = muted;
}

void TimelineWriter::mute(std::uint64_t at, bool muted) {
    for (std::uint32_t index = 0; index < channels.size(); ++index) mute(index, at, muted);
}

void TimelineWriter::settled(std::uint64_t at) {
    settledAt = std::max(settledAt, at);
}

std::optional<std::uint64_t> TimelineWriter::quietFrom() const {
    std::uint64_t from = 0;
    for (const Channel& channel : channels) {
        bool muted = channel.muted;
        std::uint64_t since = position;
        for (const Mute& mark : channel.mutes) {
            // since ends where the channel's final state began, or at position when no mark
            // changes it.
            if (mark.muted != muted) since = mark.at;
            muted = mark.muted;
        }
        // One channel ending unmuted means no quiet tail; otherwise the tail starts where the last
        // channel went quiet, so muting at 500 and 800 gives 800.
        if (!muted) return std::nullopt;
        from = std::max(from, since);
    }
    return from;
}

EncoderStatus TimelineWriter::finish() {
    std::uint64_t n = held();
    // Trailing muted audio is left out: with position 400, 600 held and quiet from 800, only 400
    // samples are written.
    if (const auto quiet = quietFrom()) n = std::min(n, *quiet > position ? *quiet - position : 0);
    if (n > 0) writeThrough(n);
    const EncoderStatus finished = encoder.finish();
    // An earlier write error wins over the finish result.
    if (status == EncoderStatus::ok) status = finished;
    return status;
}

void TimelineWriter::reserve(Channel& channel, std::uint64_t samples) {
    if (channel.pending.size() >= samples) return;
    // New room is zeros and not present; pending never shrinks here.
    channel.pending.resize(static_cast<std::size_t>(samples), 0);
    channel.present.resize(static_cast<std::size_t>(samples), 0);
}

bool TimelineWriter::mutedAt(const Channel& channel, std::uint64_t at) {
    bool muted = channel.muted;
    for (const Mute& mark : channel.mutes) {
        if (mark.at > at) break;
        muted = mark.muted;
    }
    return muted;
}

EncoderStatus TimelineWriter::writeThrough(std::uint64_t n) {
    if (n == 0) return status;
    const auto count = static_cast<std::ptrdiff_t>(n);
    for (Channel& channel : channels) {
        reserve(channel, n);
        std::size_t used = 0;
        for (std::uint64_t d = 0; d < n;) {
            while (used < channel.mutes.size() && channel.mutes[used].at <= position + d)
                channel.muted = channel.mutes[used++].muted;
            // end is where the next unapplied mark falls, or n when none is left.
            const std::uint64_t end = used < channel.mutes.size() ? channel.mutes[used].at - position : n;
            const std::uint64_t stop = std::min(end, n);
            // A muted run is replaced by zeros and counted as present.
            if (channel.muted) {
                std::fill(channel.pending.begin() + static_cast<std::ptrdiff_t>(d),
                          channel.pending.begin() + static_cast<std::ptrdiff_t>(stop), std::int16_t{0});
                std::fill(channel.present.begin() + static_cast<std::ptrdiff_t>(d),
                          channel.present.begin() + static_cast<std::ptrdiff_t>(stop), std::uint8_t{1});
            }
            d = stop;
        }
        // Applied marks are dropped; channel.muted carries their state into the next call.
        channel.mutes.erase(channel.mutes.begin(), channel.mutes.begin() + static_cast<std::ptrdiff_t>(used));
    }
    if (status == EncoderStatus::ok) {
        const std::span<const std::int16_t> first(channels[0].pending.data(), n);
        const std::span<const std::int16_t> second =
            channels.size() > 1 ? std::span<const std::int16_t>(channels[1].pending.data(), n)
                                : std::span<const std::int16_t>();
        status = encoder.write(first, second);
    }
    for (Channel& channel : channels) {
        // The block is removed and position advances even when the encoder failed.
        channel.pending.erase(channel.pending.begin(), channel.pending.begin() + count);
        channel.present.erase(channel.present.begin(), channel.present.begin() + count);
    }
    position += n;
    return status;
}

std::uint64_t TimelineWriter::held() const {
    std::uint64_t longest = 0;
    for (const Channel& channel : channels) longest = std::max<std::uint64_t>(longest, channel.pending.size());
    return longest;
}

void TimelineWriter::skipTo(std::uint64_t to) {
    if (to <= position) return;
    for (Channel& channel : channels) {
        std::size_t used = 0;
        while (used < channel.mutes.size() && channel.mutes[used].at <= to) channel.muted = channel.mutes[used++].muted;
        channel.mutes.erase(channel.mutes.begin(), channel.mutes.begin() + static_cast<std::ptrdiff_t>(used));
        channel.pending.clear();
        channel.present.clear();
    }
    const std::uint64_t jump = to - position;
    skipped_ += jump;
    position = to;
    const std::string samples = std::to_string(jump);
    const LogAttribute attributes[] = {{"samples", samples}};
    Logger::instance().log(LogLevel::warning, "recording",
                           "audio came too far ahead of the recording: the jump is left out as a gap", attributes);
}

}  // namespace kelvane::core
