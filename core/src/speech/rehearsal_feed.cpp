/*
 * Holds a rehearsal recording as two mono sides, near and far, at the feed's rate, and plays it
 * into two realtime rings as a caller advances a time with upTo. Audio arrives through load,
 * loadSides, or expect followed by repeated feedSides. Each of these replaces what was held and
 * rewinds playback. upTo writes only the samples between the last position and the asked time, and
 * it jumps over a gap longer than two seconds instead of sending it. All state lives in Held
 * behind one mutex, except that the rings are handed out by pointer without taking it.
 */
#include "kelvane/core/speech/rehearsal_feed.h"

#include <algorithm>
#include <mutex>
#include <new>
#include <stdexcept>

#include "kelvane/core/speech/resample.h"

namespace kelvane::core {

using std::chrono::milliseconds;

struct RehearsalFeed::Held {
    explicit Held(std::uint32_t rate)
        : nearRing(RealtimeRing::roomFor(rate, 4), 64), farRing(RealtimeRing::roomFor(rate, 4), 64) {}

    std::vector<std::int16_t> near;
    std::vector<std::int16_t> far;
    RealtimeRing nearRing;
    RealtimeRing farRing;
    // Index into near and far of the next sample to play.
    std::uint64_t position = 0;
    // Samples actually written to the rings, used as each write's stamp; skipped stretches are not
    // counted.
    std::uint64_t sent = 0;
    std::uint64_t skipped = 0;
    // How many samples of far hold real audio; while expect's silence is being filled this is
    // below far's size.
    std::uint64_t loaded = 0;
    bool oneSide = false;
    mutable std::mutex lock;

    // Resets playback only; the held audio stays.
    void startOver() {
        position = 0;
        sent = 0;
        skipped = 0;
        nearRing.restart();
        farRing.restart();
    }

    // Without the sides: what could not be held is not half there.
    void empty() {
        near = {};
        far = {};
        loaded = 0;
    }
};

namespace {

// Every `channels`-th sample from `index`, whole frames only, at the feed's rate.
std::vector<std::int16_t> channelOf(std::span<const std::int16_t> interleaved, std::uint32_t channels,
                                    std::uint32_t index, std::uint32_t from, std::uint32_t to) {
    // A trailing partial frame is dropped: 7 samples over 2 channels give 3 frames.
    const std::size_t frames = interleaved.size() / channels;
    std::vector<std::int16_t> channel(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) channel[frame] = interleaved[frame * channels + index];
    if (from == to) return channel;
    std::vector<std::int16_t> out;
    // The estimate rounds down, so a little room is kept beyond it.
    out.reserve(resampledLength(channel.size(), from, to) + 2);
    // A fresh state per channel, so nothing carries over between channels or loads.
    ResampleState state;
    resample(state, channel, from, to, out);
    return out;
}

}  // namespace

RehearsalFeed::RehearsalFeed(std::uint32_t rate)
    : held_(std::make_unique<Held>(rate == 0 ? 16000 : rate)), rate_(rate == 0 ? 16000 : rate) {}

RehearsalFeed::~RehearsalFeed() = default;

// Zero-fills both sides to the expected length and leaves loaded at 0, so feedSides fills from the
// start. For example, 1500 ms at 16000 Hz gives 24000 samples per side.
void RehearsalFeed::expect(milliseconds length, bool oneSide) {
    std::lock_guard hold(held_->lock);
    held_->startOver();
    held_->empty();
    held_->oneSide = oneSide;
    if (length <= milliseconds{0}) return;
    // The product is taken in 128 bits so a huge length cannot overflow before the division.
    const unsigned __int128 samples = static_cast<unsigned __int128>(length.count()) * rate_ / 1000;
    if (samples > held_->far.max_size()) return;
    try {
        held_->near.assign(static_cast<std::size_t>(samples), 0);
        held_->far.assign(static_cast<std::size_t>(samples), 0);
    } catch (const std::bad_alloc&) {
        held_->empty();
    }
}

// Appends at loaded, capped by the room left. Once far is full, further audio is dropped.
void RehearsalFeed::feedSides(std::span<const std::int16_t> near, std::span<const std::int16_t> far) {
    std::lock_guard hold(held_->lock);
    Held& h = *held_;
    if (h.far.size() <= h.loaded) return;
    const std::uint64_t room = h.far.size() - h.loaded;
    // A one-sided feed, or one given no far audio, plays the near samples on the far side.
    const std::span<const std::int16_t> farSource = h.oneSide || far.empty() ? near : far;
    const std::uint64_t n = std::min<std::uint64_t>(room, farSource.size());
    std::copy_n(farSource.begin(), n, h.far.begin() + static_cast<std::ptrdiff_t>(h.loaded));
    // A one-sided rehearsal keeps the near side silent.
    if (!h.oneSide) {
        // The near copy is capped at n so both sides stay aligned; a shorter near leaves its zeros
        // in place.
        const std::uint64_t nearCount = std::min<std::uint64_t>({n, near.size(), h.near.size() - h.loaded});
        std::copy_n(near.begin(), nearCount, h.near.begin() + static_cast<std::ptrdiff_t>(h.loaded));
    }
    h.loaded += n;
}

// With Sides::two and at least two channels, channel 0 is near and channel 1 is far. Otherwise
// channel 0 becomes far and near is silence of the same length. A rate of 0 means the audio is
// already at the feed's rate.
void RehearsalFeed::load(std::span<const std::int16_t> interleaved, std::uint32_t channels, std::uint32_t rate,
                         Sides sides) {
    std::lock_guard hold(held_->lock);
    Held& h = *held_;
    h.empty();
    h.startOver();
    if (channels == 0 || interleaved.empty()) return;
    const std::uint32_t from = rate == 0 ? rate_ : rate;
    try {
        if (sides != Sides::two || channels < 2) {
            h.far = channelOf(interleaved, channels, 0, from, rate_);
            h.near.assign(h.far.size(), 0);
        } else {
            h.near = channelOf(interleaved, channels, 0, from, rate_);
            h.far = channelOf(interleaved, channels, 1, from, rate_);
        }
    } catch (const std::bad_alloc&) {
        h.empty();
        return;
    }
    h.loaded = h.far.size();
}

// An empty far moves the given near audio to the far side with a silent near. Otherwise both are
// kept as given, and their lengths may differ.
void RehearsalFeed::loadSides(std::vector<std::int16_t> near, std::vector<std::int16_t> far) {
    std::lock_guard hold(held_->lock);
    Held& h = *held_;
    h.empty();
    h.startOver();
    try {
        if (far.empty()) {
            h.far = std::move(near);
            h.near.assign(h.far.size(), 0);
        } else {
            h.near = std::move(near);
            h.far = std::move(far);
        }
    } catch (const std::bad_alloc&) {
        h.empty();
        return;
    }
    h.loaded = h.far.size();
}

// A time at or before the position only moves the position back. At 16000 Hz from position 0,
// asking for 1000 ms writes 16000 samples to each ring, while asking for 3000 ms is more than
// 32000 samples, so it is skipped without writing.
void RehearsalFeed::upTo(milliseconds at) {
    std::lock_guard hold(held_->lock);
    Held& h = *held_;
    if (h.loaded == 0 || at < milliseconds{0}) return;
    const unsigned __int128 wanted = static_cast<unsigned __int128>(at.count()) * rate_ / 1000;
    // The target is clamped to the loaded audio, so asking past the end stops there.
    const std::uint64_t target = wanted < h.loaded ? static_cast<std::uint64_t>(wanted) : h.loaded;
    if (target <= h.position) {
        h.position = target;
        return;
    }
    const std::uint64_t d = target - h.position;
    if (d > std::uint64_t{2} * rate_) {
        h.position = target;
        h.skipped += d;
        return;
    }
    h.farRing.write(h.sent, h.far.data() + h.position, d);
    // When near is too short for this stretch, the near ring is still stamped at the same sent
    // count but given no samples.
    if (h.near.size() < target)
        h.nearRing.write(h.sent, nullptr, 0);
    else
        h.nearRing.write(h.sent, h.near.data() + h.position, d);
    h.position = target;
    h.sent += d;
}

void RehearsalFeed::rewind() {
    std::lock_guard hold(held_->lock);
    held_->startOver();
}

milliseconds RehearsalFeed::length() const {
    std::lock_guard hold(held_->lock);
    // Converts loaded samples to milliseconds, e.g. 24000 samples at 16000 Hz give 1500 ms.
    return milliseconds{static_cast<std::int64_t>(static_cast<unsigned __int128>(held_->loaded) * 1000 / rate_)};
}

bool RehearsalFeed::ready() const {
    std::lock_guard hold(held_->lock);
    return held_->loaded != 0;
}

std::uint64_t RehearsalFeed::sentSamples() const {
    std::lock_guard hold(held_->lock);
    return held_->sent;
}

std::uint64_t RehearsalFeed::skippedSamples() const {
    std::lock_guard hold(held_->lock);
    return held_->skipped;
}

// held_ is set only at construction, so these pointers stay valid for the feed's lifetime.
RealtimeRing* RehearsalFeed::nearListening() {
    return &held_->nearRing;
}

RealtimeRing* RehearsalFeed::farListening() {
    return &held_->farRing;
}

}  // namespace kelvane::core
