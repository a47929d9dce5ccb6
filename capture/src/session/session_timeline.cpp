// What the capture threads do with each block: measure it, draw it, and hold it or place it on the
// recording's timeline.
#include <algorithm>
#include <cstdlib>

#include "kelvane/capture/session/capture_session.h"

namespace kelvane::capture {
namespace {

// Threshold on levelOf's 0–255 scale; a block at or above it refreshes lastLoud.
constexpr std::uint32_t kLoud = 8;
// How far behind its side's next position a block may arrive before it is dropped instead of
// shifted forward; at a rate of 16000 this is 960 samples.
constexpr std::uint64_t kShedAfterMs = 60;

// Scales the block's largest absolute sample to 0–255. A peak of 16384 gives 16384*255/32767 =
// 127, and an empty block gives 0.
std::uint32_t levelOf(std::span<const std::int16_t> block) {
    int most = 0;
    for (const std::int16_t sample : block) most = std::max(most, std::abs(int{sample}));
    return std::min<std::uint32_t>(255, static_cast<std::uint32_t>(most) * 255 / 32767);
}

// Lock-free maximum: it retries only while the stored peak is still below level, because
// compare_exchange_weak reloads seen on failure and may fail spuriously.
void raise(std::atomic<std::uint32_t>& peak, std::uint32_t level) {
    std::uint32_t seen = peak.load(std::memory_order_relaxed);
    while (seen < level && !peak.compare_exchange_weak(seen, level, std::memory_order_relaxed)) {
    }
}

}  // namespace

// Raises both the live peak and the recorded peak for the side, and stamps the block's time as a
// raw clock count.
void CaptureSession::measure(Side side, std::span<const std::int16_t> block, Clock::time_point at) {
    const std::uint32_t level = levelOf(block);
    const bool near = side == Side::near;
    raise(near ? peakNear : peakFar, level);
    raise(near ? recordedPeakNear : recordedPeakFar, level);
    const Clock::rep ticks = at.time_since_epoch().count();
    (near ? lastNear : lastFar).store(ticks, std::memory_order_relaxed);
    if (level >= kLoud) lastLoud.store(ticks, std::memory_order_relaxed);
}

void CaptureSession::onHolding(Side side, std::span<const std::int16_t> block, Clock::time_point at) {
    measure(side, block, at);
    // Blocks are copied to the drawing rings only while a signals object is installed, and this
    // happens before handOverLock is taken.
    if (core::CallSignals* signals = drawing.load()) {
        auto& channel = side == Side::near ? signals->local() : signals->remote();
        channel.ring().write(block.data(), block.size());
    }
    // Under the lock, a block either goes onto the timeline or, until recording has a target, into
    // the side's held ring for replayHeld to place later.
    std::lock_guard lock(handOverLock);
    if (recording && target != nullptr) {
        if (const auto position = positionFor(side, at, block.size())) handOver(side, *position, block);
    } else {
        keep(side == Side::near ? heldNear : heldFar, block, at);
    }
}

void CaptureSession::onRecording(Side side, std::span<const std::int16_t> block, Clock::time_point at) {
    std::lock_guard lock(handOverLock);
    if (const auto position = positionFor(side, at, block.size())) handOver(side, *position, block);
}

void CaptureSession::keep(Held& held, std::span<const std::int16_t> block, Clock::time_point at) {
    // Blocks longer than a slot are dropped, not split. Once written passes slots, each new block
    // overwrites the oldest slot.
    if (held.slots == 0 || block.size() > held.frameLength) return;
    const auto slot = static_cast<std::size_t>(held.written % held.slots);
    std::copy(block.begin(), block.end(), held.samples.begin() + static_cast<std::ptrdiff_t>(slot * held.frameLength));
    held.lengths[slot] = static_cast<std::uint32_t>(block.size());
    held.times[slot] = at;
    ++held.written;
}

// Maps a capture time to a sample offset from the first block placed since restartTimeline. At
// rate 16000, a block 1.5 s after the anchor wants 16000*1 + 16000*500000000/1e9 = 24000.
// Splitting off whole seconds keeps rate times nanoseconds within 64 bits.
std::optional<std::uint64_t> CaptureSession::positionFor(Side side, Clock::time_point at, std::uint64_t count) {
    if (!anchored) {
        anchor = at;
        anchored = true;
    }
    std::uint64_t wanted = 0;
    if (at > anchor) {
        const auto since = at - anchor;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since);
        const auto rest = std::chrono::duration_cast<std::chrono::nanoseconds>(since - seconds);
        wanted = std::uint64_t{rate} * static_cast<std::uint64_t>(seconds.count()) +
                 std::uint64_t{rate} * static_cast<std::uint64_t>(rest.count()) / 1'000'000'000;
    }
    std::uint64_t& next = side == Side::near ? nextNear : nextFar;
    std::uint64_t position = wanted;
    // Example: wanted 24000, next 24500, rate 16000. The gap of 500 is within 960, so the block
    // lands at 24500 instead of overlapping the one before.
    if (wanted < next) {
        // Small jitter between the two clocks is absorbed by writing on; more is a late block.
        if (next - wanted > std::uint64_t{rate} * kShedAfterMs / 1000) {
            shed.fetch_add(1, std::memory_order_relaxed);
            return std::nullopt;
        }
        position = next;
    }
    // next advances past a shifted block too, so later blocks on this side follow on from it.
    next = position + count;
    return position;
}

void CaptureSession::handOver(Side side, std::uint64_t position, std::span<const std::int16_t> block) {
    if (target == nullptr) return;
    const bool near = side == Side::near;
    (near ? target->nearSide() : target->farSide()).write(position, block.data(), block.size());
    // The listening rings get the same positioned samples, but only while the target reports
    // listening.
    if (!target->listening()) return;
    if (core::RealtimeRing* listening = near ? target->nearListening() : target->farListening())
        listening->write(position, block.data(), block.size());
}

// Skips empty slots and blocks captured before origin. Returns the first held index worth
// replaying, or written if there is none.
std::uint64_t CaptureSession::surviving(const Held& held, std::uint64_t index) const {
    for (; index < held.written; ++index) {
        const auto slot = static_cast<std::size_t>(index % held.slots);
        if (held.lengths[slot] != 0 && held.times[slot] >= origin) break;
    }
    return index;
}

void CaptureSession::replayHeld() {
    if (target == nullptr) return;
    // Oldest index still in the ring: with 8 slots and 11 written, indices 3 to 10 survive.
    const auto firstOf = [](const Held& held) { return held.written > held.slots ? held.written - held.slots : 0; };
    std::uint64_t near = heldNear.slots == 0 ? heldNear.written : surviving(heldNear, firstOf(heldNear));
    std::uint64_t far = heldFar.slots == 0 ? heldFar.written : surviving(heldFar, firstOf(heldFar));
    // Merges the two held rings in capture-time order, so positionFor sees each side's blocks in
    // order and, if not yet anchored, anchors on the earliest.
    while (near < heldNear.written || far < heldFar.written) {
        const auto nearSlot = near < heldNear.written ? static_cast<std::size_t>(near % heldNear.slots) : 0;
        const auto farSlot = far < heldFar.written ? static_cast<std::size_t>(far % heldFar.slots) : 0;
        // On equal times the far block goes first.
        const bool nearFirst =
            far >= heldFar.written || (near < heldNear.written && heldNear.times[nearSlot] < heldFar.times[farSlot]);
        Held& held = nearFirst ? heldNear : heldFar;
        const std::size_t slot = nearFirst ? nearSlot : farSlot;
        const Side side = nearFirst ? Side::near : Side::far;
        const std::uint32_t length = held.lengths[slot];
        if (const auto position = positionFor(side, held.times[slot], length)) {
            const std::int16_t* samples = held.samples.data() + slot * held.frameLength;
            (nearFirst ? target->nearSide() : target->farSide()).write(*position, samples, length);
        }
        if (nearFirst) near = surviving(heldNear, near + 1);
        else far = surviving(heldFar, far + 1);
    }
}

// With the anchor cleared, the next placed block becomes position zero again.
void CaptureSession::restartTimeline() {
    anchored = false;
    anchor = {};
    nextNear = 0;
    nextFar = 0;
    shed = 0;
}

// Clearing lengths as well as written makes surviving treat any leftover slots as empty.
void CaptureSession::emptyHeld() {
    for (Held* held : {&heldNear, &heldFar}) {
        held->written = 0;
        std::fill(held->lengths.begin(), held->lengths.end(), 0);
    }
}

}  // namespace kelvane::capture
