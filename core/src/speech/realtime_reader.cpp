/*
 * Moves audio from a RealtimeRing to a streaming recognition session. pump reads at most one frame
 * per call, resamples it to the wire rate when the rates differ, stamps it with milliseconds since
 * the session's base clock, and sends it through offer, which can gather samples into fixed-length
 * chunks. quiet fills time that audio has not covered with zeros. flush pads and sends the last
 * partial chunk. sentUntil_ and pending_ are shared by all three, so each one's silence or padding
 * continues where the others stopped.
 */
#include "kelvane/core/speech/realtime_reader.h"

#include <algorithm>
#include <limits>

namespace kelvane::core {
namespace {

using std::chrono::milliseconds;

constexpr std::uint64_t kRealtimeReaderUnset = std::numeric_limits<std::uint64_t>::max();
constexpr milliseconds kLongestSilence{200};

// A zero rate becomes 16000, so the divisions by ringRate_ and the wire rate never divide by zero.
std::uint32_t rateOr16k(std::uint32_t rate) {
    return rate == 0 ? 16000 : rate;
}

}  // namespace

RealtimeReader::RealtimeReader(RealtimeRing& ring, std::uint32_t ringRate, AsrWireFormat wire, milliseconds chunk)
    : ring_(ring), ringRate_(rateOr16k(ringRate)), wire_(wire), chunk_(chunk), base_(ring.clock() != 0 ? ring.clock() : kRealtimeReaderUnset) {
    wire_.sampleRate = rateOr16k(wire_.sampleRate);
    // Half a second of ring audio per read, for example 8000 samples at 16000 Hz.
    read_.resize(ringRate_ / 2);
    // One read resampled may come out a sample longer than its share.
    const std::uint64_t piece = resampledLength(read_.size(), ringRate_, wire_.sampleRate) + 2;
    converted_.reserve(piece);
    // 200 ms at the wire rate, for example 3200 samples at 16000 Hz. quiet never sends more than
    // this at once.
    const std::uint64_t longestSilence = std::uint64_t{wire_.sampleRate} * kLongestSilence.count() / 1000;
    silence_.assign(longestSilence, 0);
    const std::uint64_t chunkSamples =
        chunk_ > milliseconds{0} ? std::uint64_t{wire_.sampleRate} * static_cast<std::uint64_t>(chunk_.count()) / 1000 : 0;
    if (chunkSamples > 0) pending_.reserve(chunkSamples + std::max(piece, longestSilence));
}

milliseconds RealtimeReader::lengthOf(std::uint64_t wireSamples) const {
    return milliseconds{static_cast<std::int64_t>(wireSamples * 1000 / wire_.sampleRate)};
}

// Ring ticks to milliseconds in 128 bits, so ticks times 1000 cannot overflow. At 8000 Hz, 8000
// ticks past base give 1000 ms. Clocks before base clamp to 0.
milliseconds RealtimeReader::sessionClock(std::uint64_t clock) {
    if (base_ == kRealtimeReaderUnset) base_ = clock;
    if (clock < base_) return milliseconds{0};
    return milliseconds{static_cast<std::int64_t>(static_cast<unsigned __int128>(clock - base_) * 1000 / ringRate_)};
}

milliseconds RealtimeReader::lostAltogether() const {
    return milliseconds{static_cast<std::int64_t>(static_cast<unsigned __int128>(lostSamples_) * 1000 / ringRate_)};
}

RealtimeReader::Pumped RealtimeReader::pump(IStreamingAsrSession& session) {
    Pumped pumped;
    RealtimeRing::Frame frame;
    if (!ring_.read(frame, read_)) return pumped;
    if (frame.lost > 0) {
        lostSamples_ += frame.lost;
        // For example, 800 lost samples at 8000 Hz report 100 ms.
        pumped.lostMs = milliseconds{static_cast<std::int64_t>(frame.lost * 1000 / ringRate_)};
        pumped.lostAtMs = sessionClock(frame.clock);
        // Interpolating across the hole would bend the first samples after it.
        resampling_ = ResampleState{};
    }
    if (frame.count == 0) return pumped;

    std::span<const std::int16_t> piece(read_.data(), frame.count);
    if (ringRate_ != wire_.sampleRate) {
        converted_.clear();
        resample(resampling_, piece, ringRate_, wire_.sampleRate, converted_);
        // piece now points into converted_ and stays valid only until the next pump.
        piece = converted_;
    }
    if (piece.empty()) return pumped;

    const milliseconds at = sessionClock(frame.clock);
    if (!offer(session, piece, at)) {
        pumped.refused = true;
        return pumped;
    }
    sentSamples_ += piece.size();
    pumped.sent = piece.size();
    const milliseconds end = at + lengthOf(piece.size());
    sentUntil_ = std::max(sentUntil_, end);
    audioUntil_ = std::max(audioUntil_, end);
    freshAudio_ = true;
    return pumped;
}

// With no chunk length, samples go straight to the session. Otherwise they gather under the time
// of the first buffered sample and are sent once they reach chunk_. A refusal therefore shows only
// on the call that triggers a send.
bool RealtimeReader::offer(IStreamingAsrSession& session, std::span<const std::int16_t> samples, milliseconds at) {
    if (chunk_ <= milliseconds{0}) return session.send(at, samples);
    if (pending_.empty()) pendingAt_ = at;
    pending_.insert(pending_.end(), samples.begin(), samples.end());
    if (lengthOf(pending_.size()) < chunk_) return true;
    const bool taken = session.send(pendingAt_, pending_);
    pending_.clear();
    return taken;
}

// Sends nothing before the ring's first write. lag_ keeps the largest gap seen between now and the
// end of fresh audio, so silence covers only time that real audio should already have filled.
bool RealtimeReader::quiet(IStreamingAsrSession& session, milliseconds now) {
    if (ring_.begins() == kRealtimeReaderUnset) return false;
    if (freshAudio_) {
        freshAudio_ = false;
        lag_ = std::max(lag_, now > audioUntil_ ? now - audioUntil_ : milliseconds{0});
    }
    // Example: with now 5000, lag 300 and sentUntil_ 4500, until is 4700 and the gap is 200 ms.
    // That is 3200 zeros at 16000 Hz, and sentUntil_ becomes 4700.
    const milliseconds until = std::max(now - lag_, milliseconds{0});
    if (until <= sentUntil_) return false;
    const milliseconds gap = std::min(until - sentUntil_, kLongestSilence);
    const std::uint64_t count = std::uint64_t{wire_.sampleRate} * static_cast<std::uint64_t>(gap.count()) / 1000;
    if (count == 0) return false;
    if (!offer(session, std::span<const std::int16_t>(silence_.data(), count), sentUntil_)) return false;
    quietSamples_ += count;
    sentUntil_ += gap;
    return true;
}

// Without chunking pending_ is always empty, so this returns false. A short chunk is padded with
// zeros to full length, and the padding counts as quiet samples.
bool RealtimeReader::flush(IStreamingAsrSession& session) {
    if (pending_.empty()) return false;
    const std::uint64_t chunkSamples = std::uint64_t{wire_.sampleRate} * static_cast<std::uint64_t>(chunk_.count()) / 1000;
    if (pending_.size() < chunkSamples) {
        quietSamples_ += chunkSamples - pending_.size();
        pending_.resize(chunkSamples, 0);
    }
    const bool taken = session.send(pendingAt_, pending_);
    pending_.clear();
    return taken;
}

}  // namespace kelvane::core
