#pragma once

#include <cstdint>
#include <span>

namespace kelvane::core {

// What the playback port pulls once per tick of the conference bridge's clock. `pull` runs on that
// clock thread and must neither block nor allocate.
class IPlaybackSource {
public:
    virtual ~IPlaybackSource() = default;
    virtual std::uint32_t sampleRate() const = 0;
    // Samples written to the start of `into`; the caller pads the rest with silence.
    virtual std::uint64_t pull(std::span<std::int16_t> into) = 0;
    virtual bool finished() const = 0;
};

// The telephone's audio as a place to play a source into; null stops playing.
class IPlaybackDevice {
public:
    virtual ~IPlaybackDevice() = default;
    virtual void playFrom(IPlaybackSource* source) = 0;
    virtual std::uint32_t playbackRate() const = 0;
};

}  // namespace kelvane::core
