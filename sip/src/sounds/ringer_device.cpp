/*
 * Drives a playback-only card for the ringer: open attaches the shared port as an output slot and
 * asks the card to start, and close detaches it. Each opening bumps a counter, and the card's
 * answers and losses, posted back to the loop with the counter they saw, are dropped once it has
 * moved on. A refusal or loss closes the device first and then reports through the stored Failed
 * callback.
 */
#include "sounds/ringer_device.h"

#include "audio/call_audio.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/sip/devices/pulse_sound_card.h"

namespace kelvane::sip {

RingerDevice::RingerDevice(CallAudio& audio, core::EventLoop& loop, CardMaker makeCard)
    : audio_(audio), poster_(loop) {
    if (!makeCard) {
        makeCard = [](std::shared_ptr<DevicePort> port, SoundCard::Lost lost) -> std::unique_ptr<SoundCard> {
            return std::make_unique<PulseSoundCard>(std::move(port), std::move(lost),
                                                    PulseSoundCard::Sides::playbackOnly);
        };
    }
    // The loss callback runs on the card's thread, so it only reads the atomic counter and posts
    // to the loop.
    card_ = makeCard(port_, [this](core::DeviceRole) {
        const std::uint64_t opening = opening_.load();
        poster_.post([this, opening] { lost(opening); });
    });
}

RingerDevice::~RingerDevice() {
    close();
}

void RingerDevice::useSink(std::optional<std::string> sink) {
    if (sink == sink_) return;
    close();
    sink_ = std::move(sink);
}

int RingerDevice::open(Failed failed) {
    if (!sink_) return -1;
    failed_ = std::move(failed);
    // Already open or opening: only the Failed callback is replaced, and the card is not asked
    // again.
    if (isOpen()) return slot_;
    const std::uint64_t opening = ++opening_;
    slot_ = audio_.attachOutput(port_);
    const auto openedAt = std::chrono::steady_clock::now();
    card_->open({}, *sink_, [this, opening, openedAt](std::optional<SoundCardRefusal> refusal) {
        const auto took = std::chrono::steady_clock::now() - openedAt;
        poster_.post([this, opening, refusal = std::move(refusal), took] { answered(opening, refusal, took); });
    });
    return slot_;
}

void RingerDevice::close() {
    // The card's thread, which reads the count, is over once the card is closed.
    card_->close();
    // Any answer or loss still queued from the opening just closed now carries a stale count and
    // is ignored.
    ++opening_;
    if (slot_ >= 0) audio_.detachOutput(slot_);
    slot_ = -1;
    failed_ = nullptr;
}

void RingerDevice::answered(std::uint64_t opening, const std::optional<SoundCardRefusal>& refusal,
                            std::chrono::steady_clock::duration took) {
    if (opening != opening_.load()) return;
    if (!refusal) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(took).count();
        core::Logger::instance().log(core::LogLevel::info, "sip",
                                     "opened the ringer device in " + std::to_string(ms) + " ms");
        return;
    }
    // Taken out before close, which clears failed_.
    Failed failed = std::move(failed_);
    close();
    if (failed) failed(refusal->message, false);
}

void RingerDevice::lost(std::uint64_t opening) {
    if (opening != opening_.load()) return;
    Failed failed = std::move(failed_);
    close();
    if (failed) failed("the sound server ended the stream", true);
}

}  // namespace kelvane::sip
