#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "kelvane/sip/bridge/bridge_port.h"

namespace kelvane::sip {

// A clip played into the bridge from its start, once or in a loop. At the end of a clip that plays
// once the port goes silent and calls `onEnd` once, on the clock thread: it must only post.
class TonePlayer final : public BridgePort {
public:
    TonePlayer(std::shared_ptr<const std::vector<std::int16_t>> clip, bool loop, std::function<void()> onEnd);

    bool produce(std::int16_t* frame) override;
    bool ended() const { return ended_.load(std::memory_order_acquire); }

private:
    const std::shared_ptr<const std::vector<std::int16_t>> clip_;
    const bool loop_;
    const std::function<void()> onEnd_;
    std::size_t position_ = 0;  // the clock thread's own
    std::atomic<bool> ended_{false};
};

}  // namespace kelvane::sip
