/*
 * Sizes and holds the audio rings of one recording: a near and a far ring made at construction,
 * one ring per named stem made on first request, and a pair of short listening rings made on first
 * use. Rate, frame and seconds are fixed at construction, and every stem ring is sized like the
 * main rings. stemsLock guards the stems and the listening rings, and restart empties everything
 * for reuse.
 */
#include "kelvane/core/recording/recording_feed.h"

#include <algorithm>

namespace kelvane::core {
namespace {

constexpr std::uint32_t kDefaultRate = 16000;
constexpr std::uint32_t kLeastSeconds = 30;
constexpr std::uint64_t kLeastFrames = 256;
constexpr std::uint32_t kListeningSeconds = 4;
constexpr std::uint64_t kListeningFrames = 64;

// A zero rate falls back to 16000.
std::uint32_t rateOr(std::uint32_t rate) {
    return rate == 0 ? kDefaultRate : rate;
}

// A zero frame means a fiftieth of a second: 48000 gives 960, and the default 16000 gives 320.
std::uint32_t frameOr(std::uint32_t frame, std::uint32_t rate) {
    return frame == 0 ? rate / 50 : frame;
}

// The ring's second argument is its room divided by the frame, never below 256. A zero frame gives
// 256 directly.
std::uint64_t framesFor(std::uint32_t rate, std::uint32_t frame, std::uint32_t seconds) {
    if (frame == 0) return kLeastFrames;
    return std::max(kLeastFrames, RealtimeRing::roomFor(rate, seconds) / frame);
}

}  // namespace

// Seconds below 30 are raised to 30. The rate is resolved before the frame, since frame is derived
// from it.
RecordingFeed::RecordingFeed(std::uint32_t wantedRate, std::uint32_t wantedFrame, std::uint32_t wantedSeconds)
    : rate(rateOr(wantedRate)),
      frame(frameOr(wantedFrame, rate)),
      seconds(std::max(wantedSeconds, kLeastSeconds)),
      nearRing(RealtimeRing::roomFor(rate, seconds), framesFor(rate, frame, seconds)),
      farRing(RealtimeRing::roomFor(rate, seconds), framesFor(rate, frame, seconds)) {}

std::unique_ptr<RecordingRing> RecordingFeed::makeRing() const {
    return std::make_unique<RecordingRing>(RealtimeRing::roomFor(rate, seconds),
                                           framesFor(rate, frame, seconds));
}

// Returns the same ring for a name already opened. The reference stays valid only until restart
// clears the slots.
RecordingRing& RecordingFeed::openStem(const std::string& name) {
    std::lock_guard lock(stemsLock);
    for (const Slot& slot : slots)
        if (slot.name == name) return *slot.ring;
    slots.push_back(Slot{name, makeRing()});
    return *slots.back().ring;
}

// Copies names and raw ring pointers under the lock. The pointers refer into slots and last only
// until restart.
std::vector<RecordingFeed::Stem> RecordingFeed::stems() const {
    std::lock_guard lock(stemsLock);
    std::vector<Stem> out;
    out.reserve(slots.size());
    for (const Slot& slot : slots) out.push_back(Stem{slot.name, slot.ring.get()});
    return out;
}

// The listening rings are allocated once and kept across restarts; restart only turns the flag
// off.
void RecordingFeed::openListening() {
    std::lock_guard lock(stemsLock);
    if (!nearListeningRing) {
        const std::uint64_t room = RealtimeRing::roomFor(rate, kListeningSeconds);
        nearListeningRing = std::make_unique<RealtimeRing>(room, kListeningFrames);
        farListeningRing = std::make_unique<RealtimeRing>(room, kListeningFrames);
    }
    listeningOn.store(true, std::memory_order_release);
}

// The main rings are restarted outside the lock. The listening flag is cleared before its rings
// restart, and stems are dropped, so any ring from openStem or stems dangles afterwards.
void RecordingFeed::restart() {
    nearRing.restart();
    farRing.restart();
    std::lock_guard lock(stemsLock);
    listeningOn.store(false, std::memory_order_release);
    if (nearListeningRing) {
        nearListeningRing->restart();
        farListeningRing->restart();
    }
    slots.clear();
}

}  // namespace kelvane::core
