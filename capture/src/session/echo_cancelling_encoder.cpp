/*
 * Wraps another audio encoder. When it is given an echo canceller with a nonzero frame length, it
 * buffers both sides' samples until whole frames are ready, removes the far side's echo from each
 * near frame, and passes the frames to the inner encoder. write appends to the pending buffers and
 * drains every whole frame. finish drains once more, forwards any partial tail without cancelling
 * it, and then finishes the inner encoder. Without a canceller, or when the two spans differ in
 * length, samples go straight through.
 */
#include "kelvane/capture/session/echo_cancelling_encoder.h"

#include <algorithm>

namespace kelvane::capture {

using core::EncoderStatus;

EchoCancellingEncoder::EchoCancellingEncoder(std::unique_ptr<core::IAudioEncoder> inner,
                                             std::unique_ptr<IEchoCanceller> canceller)
    : inner(std::move(inner)), canceller_(std::move(canceller)) {
    // The frame buffers are sized once, here. drain later reads the frame length back from
    // nearFrame's size instead of asking the canceller again.
    if (canceller_) {
        nearFrame.resize(canceller_->frameSamples());
        farFrame.resize(canceller_->frameSamples());
    }
}

bool EchoCancellingEncoder::frames() const {
    return canceller_ && canceller_->frameSamples() != 0;
}

EncoderStatus EchoCancellingEncoder::write(std::span<const std::int16_t> first, std::span<const std::int16_t> second) {
    if (!inner) return EncoderStatus::failed;
    if (!frames() || first.size() != second.size()) return inner->write(first, second);
    pendingNear.insert(pendingNear.end(), first.begin(), first.end());
    pendingFar.insert(pendingFar.end(), second.begin(), second.end());
    return drain(false);
}

EncoderStatus EchoCancellingEncoder::drain(bool final) {
    if (!frames()) return EncoderStatus::ok;
    const std::size_t frame = nearFrame.size();
    std::size_t used = 0;
    EncoderStatus status = EncoderStatus::ok;
    // Example: with 320-sample frames and 700 pending samples, two frames go through and 60
    // samples stay pending for the next call.
    while (pendingNear.size() - used >= frame) {
        const auto at = static_cast<std::ptrdiff_t>(used);
        std::copy_n(pendingNear.begin() + at, frame, nearFrame.begin());
        std::copy_n(pendingFar.begin() + at, frame, farFrame.begin());
        used += frame;
        canceller_->cancel(nearFrame, farFrame);
        // A failed frame is not offered again: the inner encoder's failure is sticky anyway.
        status = inner->write(nearFrame, farFrame);
        if (status != EncoderStatus::ok) break;
    }
    pendingNear.erase(pendingNear.begin(), pendingNear.begin() + static_cast<std::ptrdiff_t>(used));
    pendingFar.erase(pendingFar.begin(), pendingFar.begin() + static_cast<std::ptrdiff_t>(used));
    // Only the final drain forwards a partial remainder, and it reaches the inner encoder without
    // passing through the canceller.
    if (status != EncoderStatus::ok || !final || pendingNear.empty()) return status;
    status = inner->write(pendingNear, pendingFar);
    pendingNear.clear();
    pendingFar.clear();
    return status;
}

EncoderStatus EchoCancellingEncoder::finish() {
    if (!inner) return EncoderStatus::failed;
    const EncoderStatus drained = drain(true);
    const EncoderStatus finished = inner->finish();
    // A drain failure is reported ahead of the inner finish result, but the inner encoder is
    // finished either way.
    return drained != EncoderStatus::ok ? drained : finished;
}

std::uint64_t EchoCancellingEncoder::bytes() const {
    return inner ? inner->bytes() : 0;
}

const char* EchoCancellingEncoder::canceller() const {
    return canceller_ ? canceller_->name() : "none";
}

}  // namespace kelvane::capture
