#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "kelvane/core/speech/realtime_ring.h"
#include "kelvane/core/speech/resample.h"
#include "kelvane/core/speech/streaming.h"

namespace kelvane::core {

// Feeds one streaming session from one realtime ring: what the ring holds, at the session's sample rate,
// optionally gathered into chunks, stamped with session time, with silence sent while no audio comes. Used
// by the ring's consumer thread only; its buffers are sized once, so pumping allocates nothing.
class RealtimeReader {
public:
    struct Pumped {
        std::uint64_t sent = 0;  // samples handed over, at the wire rate
        std::chrono::milliseconds lostMs{0};    // audio the ring lost before this frame
        std::chrono::milliseconds lostAtMs{0};  // the session time the loss was noticed at
        bool refused = false;                   // the session did not take the audio

        bool operator==(const Pumped&) const = default;
    };

    // A ring rate of 0 is 16000 Hz, and so is a wire rate of 0. A chunk of 0 or less sends each piece at once.
    RealtimeReader(RealtimeRing& ring, std::uint32_t ringRate, AsrWireFormat wire, std::chrono::milliseconds chunk);

    // One frame from the ring into the session.
    Pumped pump(IStreamingAsrSession& session);
    // Keeps the session's clock moving while no audio comes: at most 200 ms of silence per call, never
    // beyond `now` less the largest lag seen between `now` and the end of the latest audio. True when sent.
    bool quiet(IStreamingAsrSession& session, std::chrono::milliseconds now);
    // Sends the pending chunk, padded with silence to its length; false when nothing was pending.
    bool flush(IStreamingAsrSession& session);

    // The session time of a ring clock; the first clock seen is 0 when the ring was empty when made.
    std::chrono::milliseconds sessionClock(std::uint64_t clock);
    std::chrono::milliseconds lostAltogether() const;

    std::uint64_t sentSamples() const { return sentSamples_; }    // audio, at the wire rate
    std::uint64_t quietSamples() const { return quietSamples_; }  // silence and padding, at the wire rate
    std::uint64_t lostSamples() const { return lostSamples_; }    // at the ring's rate

private:
    bool offer(IStreamingAsrSession& session, std::span<const std::int16_t> samples, std::chrono::milliseconds at);
    std::chrono::milliseconds lengthOf(std::uint64_t wireSamples) const;

    RealtimeRing& ring_;
    std::uint32_t ringRate_;
    AsrWireFormat wire_;
    std::chrono::milliseconds chunk_;
    ResampleState resampling_;
    std::vector<std::int16_t> read_;
    std::vector<std::int16_t> converted_;
    std::vector<std::int16_t> silence_;
    std::vector<std::int16_t> pending_;
    std::chrono::milliseconds pendingAt_{0};
    std::chrono::milliseconds sentUntil_{0};
    std::chrono::milliseconds audioUntil_{0};
    bool freshAudio_ = false;
    std::chrono::milliseconds lag_{0};
    std::uint64_t base_;
    std::uint64_t sentSamples_ = 0;
    std::uint64_t quietSamples_ = 0;
    std::uint64_t lostSamples_ = 0;
};

}  // namespace kelvane::core
