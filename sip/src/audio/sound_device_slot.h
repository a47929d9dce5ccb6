#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "kelvane/sip/backend/loop_poster.h"
#include "kelvane/sip/bridge/device_port.h"
#include "kelvane/sip/devices/sound_card.h"

namespace kelvane::sip {

// Slot 0's sound card, open while the sound device is needed, on the source and sink in use (an
// empty name is the server's default). The card follows a change of need once the engine's current
// work is done, so a need that comes and goes within one piece of work opens nothing. Engine thread,
// but for `stop`, which may come from the thread that stops the stack while the loop runs; the
// card's answers come back through the engine's loop.
class SoundDeviceSlot {
public:
    using CardMaker = std::function<std::unique_ptr<SoundCard>(std::shared_ptr<DevicePort>, SoundCard::Lost)>;

    // An empty maker makes a PulseAudio card.
    SoundDeviceSlot(core::EventLoop& loop, std::shared_ptr<DevicePort> port, CardMaker makeCard = {});
    ~SoundDeviceSlot();
    SoundDeviceSlot(const SoundDeviceSlot&) = delete;
    SoundDeviceSlot& operator=(const SoundDeviceSlot&) = delete;

    // Told on the engine thread which side of the open card stopped working; a loss that comes
    // while one report waits on the loop is folded into it.
    void setLostCallback(std::function<void(core::DeviceRole)> lost) { lost_ = std::move(lost); }

    void need(bool needed);
    // An open card moves to them.
    void use(std::string source, std::string sink);
    // Closes at once, whatever the need; the need is forgotten.
    void stop();

    bool cardOpen() const { return cardOpen_; }  // open or opening

private:
    void followSoon();
    void follow();
    void openCard();
    void closeCard();
    void opened(std::uint64_t opening, const std::optional<SoundCardRefusal>& refusal);
    void cardLost(core::DeviceRole role);
    void lostOnLoop(std::uint64_t opening, core::DeviceRole role, bool report);

    // Held by every entry and closure while it works, never while the lost callback runs.
    std::mutex lock_;
    std::shared_ptr<DevicePort> port_;
    std::unique_ptr<SoundCard> card_;
    std::function<void(core::DeviceRole)> lost_;
    std::string source_;
    std::string sink_;
    std::string openSource_;
    std::string openSink_;
    bool needed_ = false;
    bool cardOpen_ = false;
    bool followPending_ = false;
    std::atomic<std::uint64_t> opening_{0};  // read on the card's thread
    std::atomic<bool> lossQueued_{false};
    LoopPoster poster_;  // last: closures still queued turn into no-ops first
};

}  // namespace kelvane::sip
