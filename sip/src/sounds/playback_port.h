#pragma once

#include <atomic>

#include "kelvane/core/audio/playback_source.h"
#include "kelvane/sip/bridge/bridge_port.h"

namespace kelvane::sip {

// Pulls one bridge frame from a source on every tick, padding a short delivery with silence.
class PlaybackPort final : public BridgePort {
public:
    // Engine thread. Returns once no pull of the old source can still be running, so the caller may
    // destroy it at once.
    void setSource(core::IPlaybackSource* source);

    bool produce(std::int16_t* frame) override;

private:
    // Both sequentially consistent: the engine's store of the source and the clock's mark of a pull
    // in flight are seen in one order, so a pull never starts on a source the engine let go.
    std::atomic<core::IPlaybackSource*> source_{nullptr};
    std::atomic<bool> pulling_{false};
};

}  // namespace kelvane::sip
