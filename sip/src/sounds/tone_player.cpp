/*
 * Copies the clip into each bridge frame, wrapping to its start when it loops; a clip played once
 * pads its last frame with silence, marks itself ended and returns false from then on.
 */
#include "sounds/tone_player.h"

#include <algorithm>

#include "kelvane/sip/bridge/bridge_format.h"

namespace kelvane::sip {

TonePlayer::TonePlayer(std::shared_ptr<const std::vector<std::int16_t>> clip, bool loop, std::function<void()> onEnd)
    : clip_(std::move(clip)), loop_(loop), onEnd_(std::move(onEnd)) {}

bool TonePlayer::produce(std::int16_t* frame) {
    if (ended() || !clip_ || clip_->empty()) return false;
    const std::vector<std::int16_t>& clip = *clip_;
    std::size_t filled = 0;
    while (filled < kBridgeFrame) {
        const std::size_t run = std::min(kBridgeFrame - filled, clip.size() - position_);
        std::copy_n(clip.data() + position_, run, frame + filled);
        filled += run;
        position_ += run;
        // A clip of three and a half frames played once: the fourth call copies half a frame,
        // breaks here and zero-fills the rest.
        if (position_ < clip.size()) continue;
        if (!loop_) break;
        position_ = 0;
    }
    std::fill(frame + filled, frame + kBridgeFrame, std::int16_t{0});
    if (!loop_ && position_ == clip.size()) {
        ended_.store(true, std::memory_order_release);
        if (onEnd_) onEnd_();
    }
    return true;
}

}  // namespace kelvane::sip
