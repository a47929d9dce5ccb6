/*
 * Feeds the clock thread one bridge frame per tick from a source the engine may swap; setSource
 * spins until no pull is in flight, so a source swapped out is never touched afterwards.
 */
#include "sounds/playback_port.h"

#include <algorithm>
#include <span>
#include <thread>

#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {

void PlaybackPort::setSource(core::IPlaybackSource* source) {
    source_.store(source);
    while (pulling_.load()) std::this_thread::yield();
}

bool PlaybackPort::produce(std::int16_t* frame) {
    pulling_.store(true);
    core::IPlaybackSource* source = source_.load();
    if (source == nullptr) {
        pulling_.store(false);
        return false;
    }
    const std::uint64_t got = source->pull(std::span<std::int16_t>(frame, kBridgeFrame));
    pulling_.store(false);
    // A count above one frame is held to one frame.
    const std::size_t delivered = std::min<std::uint64_t>(got, kBridgeFrame);
    std::fill(frame + delivered, frame + kBridgeFrame, std::int16_t{0});
    return true;
}

}  // namespace kelvane::sip
