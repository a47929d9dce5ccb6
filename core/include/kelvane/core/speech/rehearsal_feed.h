#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "kelvane/core/speech/realtime_ring.h"

namespace kelvane::core {

// A stored conversation played into two listening rings as the playback position moves, so the live prompter
// can be rehearsed on it as if it were a call. The caller of `upTo` is the rings' only producer; a reader on
// another thread may consume them. All state is under one mutex, so sides may be fed from one thread while
// another plays them.
//
// Starting over (`expect`, `load`, `loadSides`, `rewind`) restarts both rings, which is not synchronised with
// their reader: the owner stops the session that reads them first.
class RehearsalFeed {
public:
    // How `load` lays out its channels: near in channel 0 and far in 1, or one side (channel 0) alone.
    enum class Sides : std::uint32_t { two = 0, one = 1 };  // any value but `two` is one side

    explicit RehearsalFeed(std::uint32_t rate);  // 0 is 16000 Hz
    ~RehearsalFeed();
    RehearsalFeed(const RehearsalFeed&) = delete;
    RehearsalFeed& operator=(const RehearsalFeed&) = delete;

    // Room for a recording of that length, in silence, filled by `feedSides`. With `oneSide` only the far
    // side is rehearsed. A length too large to hold leaves the feed empty.
    void expect(std::chrono::milliseconds length, bool oneSide);
    // The next block of both sides; an empty far block takes the near one for both.
    void feedSides(std::span<const std::int16_t> near, std::span<const std::int16_t> far);
    // A whole recording at once, resampled to the feed's rate; a rate of 0 is the feed's.
    void load(std::span<const std::int16_t> interleaved, std::uint32_t channels, std::uint32_t rate, Sides sides);
    // Two whole sides at the feed's rate; an empty far side takes the near one.
    void loadSides(std::vector<std::int16_t> near, std::vector<std::int16_t> far);

    // Plays up to that position: what lies between writes to the rings, a jump of more than two seconds is
    // skipped, a move back plays again from there.
    void upTo(std::chrono::milliseconds position);
    void rewind();

    std::chrono::milliseconds length() const;
    bool ready() const;
    std::uint64_t sentSamples() const;
    std::uint64_t skippedSamples() const;

    // Valid as long as the feed.
    RealtimeRing* nearListening();
    RealtimeRing* farListening();

    struct Held;

private:
    std::unique_ptr<Held> held_;
    std::uint32_t rate_;
};

}  // namespace kelvane::core
