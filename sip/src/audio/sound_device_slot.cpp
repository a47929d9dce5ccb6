/*
 * Keeps one sound card opened or closed to match the need and the chosen source and sink, all
 * under one mutex. Changes of need are folded into a single posted follow, while use and stop act
 * at once. Each open and close bumps opening_, and the card's answers carry the number they were
 * made under, so answers from an earlier opening leave the current card alone. Refusals and losses
 * arrive on the card's thread and are handled on the loop through the poster.
 */
#include "audio/sound_device_slot.h"

#include "kelvane/core/runtime/logging.h"
#include "kelvane/sip/devices/pulse_sound_card.h"

namespace kelvane::sip {
namespace {

void logWarning(const std::string& message) {
    core::Logger::instance().log(core::LogLevel::warning, "sip", message);
}

}  // namespace

SoundDeviceSlot::SoundDeviceSlot(core::EventLoop& loop, std::shared_ptr<DevicePort> port, CardMaker makeCard)
    : port_(std::move(port)), poster_(loop) {
    if (!makeCard) {
        makeCard = [](std::shared_ptr<DevicePort> port, SoundCard::Lost lost) -> std::unique_ptr<SoundCard> {
            return std::make_unique<PulseSoundCard>(std::move(port), std::move(lost));
        };
    }
    // The card reports losses from its own thread into cardLost.
    card_ = makeCard(port_, [this](core::DeviceRole role) { cardLost(role); });
}

SoundDeviceSlot::~SoundDeviceSlot() {
    stop();
}

void SoundDeviceSlot::need(bool needed) {
    std::lock_guard<std::mutex> guard(lock_);
    // A repeated value posts nothing. If need(true) and then need(false) both come before the post
    // runs, follow sees false and nothing opens.
    if (needed == needed_) return;
    needed_ = needed;
    followSoon();
}

void SoundDeviceSlot::use(std::string source, std::string sink) {
    std::lock_guard<std::mutex> guard(lock_);
    source_ = std::move(source);
    sink_ = std::move(sink);
    follow();
}

void SoundDeviceSlot::stop() {
    std::lock_guard<std::mutex> guard(lock_);
    needed_ = false;
    closeCard();
}

void SoundDeviceSlot::followSoon() {
    // At most one follow is queued at a time, and it reads needed_ when it runs, not when it was
    // posted.
    if (followPending_) return;
    followPending_ = true;
    poster_.post([this] {
        std::lock_guard<std::mutex> guard(lock_);
        followPending_ = false;
        follow();
    });
}

void SoundDeviceSlot::follow() {
    if (!needed_) return closeCard();
    // Reopens only on a change: an open card already on the same names is left as it is.
    if (!cardOpen_ || openSource_ != source_ || openSink_ != sink_) openCard();
}

void SoundDeviceSlot::openCard() {
    // Closed first, so that the card's thread of the last opening, which reads the count, is over.
    card_->close();
    // The number this opening's answer will carry; a later open or close makes it stale.
    const std::uint64_t opening = ++opening_;
    cardOpen_ = true;
    openSource_ = source_;
    openSink_ = sink_;
    card_->open(source_, sink_, [this, opening](std::optional<SoundCardRefusal> refusal) {
        poster_.post([this, opening, refusal = std::move(refusal)] {
            std::lock_guard<std::mutex> guard(lock_);
            opened(opening, refusal);
        });
    });
}

void SoundDeviceSlot::closeCard() {
    card_->close();
    // Any answer still on its way from the closed opening no longer matches opening_.
    ++opening_;
    cardOpen_ = false;
}

void SoundDeviceSlot::opened(std::uint64_t opening, const std::optional<SoundCardRefusal>& refusal) {
    // Stale answers and successful openings change nothing. A current refusal marks the card
    // closed.
    if (opening != opening_.load() || !refusal) return;
    cardOpen_ = false;
    // A refusal with no message only leaves the card closed and is not retried.
    if (refusal->message.empty()) return;
    logWarning(refusal->message);
    // A chosen device the server refuses gives way to the server's default for that side.
    std::string& refused = refusal->role == core::DeviceRole::capture ? source_ : sink_;
    // If that side was already on the default, retrying could not help, so the slot stops here;
    // otherwise follow reopens on the default.
    if (refused.empty()) return;
    refused.clear();
    follow();
}

// The card's thread.
void SoundDeviceSlot::cardLost(core::DeviceRole role) {
    logWarning("the " + std::string(core::toString(role)) + " device stopped working");
    const std::uint64_t opening = opening_.load();
    // Only the first loss while a report waits sets lossQueued_ and is reported. Every loss still
    // posts, so each one can mark its own opening closed.
    const bool report = !lossQueued_.exchange(true);
    poster_.post([this, opening, role, report] { lostOnLoop(opening, role, report); });
}

void SoundDeviceSlot::lostOnLoop(std::uint64_t opening, core::DeviceRole role, bool report) {
    std::function<void(core::DeviceRole)> lost;
    {
        std::lock_guard<std::mutex> guard(lock_);
        // A loss from an older opening leaves the current card's state alone.
        if (opening == opening_.load()) cardOpen_ = false;
        if (!report) return;
        lossQueued_.store(false);
        lost = lost_;
    }
    // Outside the lock: the callback may choose the devices again.
    if (lost) lost(role);
}

}  // namespace kelvane::sip
