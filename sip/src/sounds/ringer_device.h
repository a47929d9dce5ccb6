#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kelvane/sip/backend/loop_poster.h"
#include "kelvane/sip/bridge/device_port.h"
#include "kelvane/sip/devices/sound_card.h"

namespace kelvane::sip {

class CallAudio;

// The ringer's own sound device: a playback-only card on the ringer's sink behind a port of its own
// on the bridge, fed through a drift-tracking resampler as slot 0 is. Opened on demand when a tone
// is to ring on it, closed when the tone stops. Engine thread; the card's answers come back through
// the engine's loop.
class RingerDevice {
public:
    using CardMaker = std::function<std::unique_ptr<SoundCard>(std::shared_ptr<DevicePort>, SoundCard::Lost)>;
    // Told on the engine thread, once per opening, that the device would not open (`opened` false)
    // or stopped working, with the sound server's words; the device is closed by then.
    using Failed = std::function<void(const std::string& reason, bool opened)>;

    // An empty maker makes a playback-only PulseAudio card.
    RingerDevice(CallAudio& audio, core::EventLoop& loop, CardMaker makeCard = {});
    ~RingerDevice();
    RingerDevice(const RingerDevice&) = delete;
    RingerDevice& operator=(const RingerDevice&) = delete;

    // The ringer's sink (an empty name is the server's default), or none when the ringer shares the
    // speakers. A change closes an open device; the next ring opens it on the new sink.
    void useSink(std::optional<std::string> sink);
    bool ofItsOwn() const { return sink_.has_value(); }

    // Opens the device unless it is open and returns its slot; -1 when the ringer has no device of
    // its own. The card answers later: until it runs, the slot hears the tone and says nothing.
    int open(Failed failed);
    void close();
    bool isOpen() const { return slot_ >= 0; }  // open or opening

private:
    void answered(std::uint64_t opening, const std::optional<SoundCardRefusal>& refusal,
                  std::chrono::steady_clock::duration took);
    void lost(std::uint64_t opening);

    CallAudio& audio_;
    std::shared_ptr<DevicePort> port_ = std::make_shared<DevicePort>();
    std::unique_ptr<SoundCard> card_;
    std::optional<std::string> sink_;
    int slot_ = -1;
    Failed failed_;
    std::atomic<std::uint64_t> opening_{0};  // read on the card's thread
    LoopPoster poster_;  // last: closures still queued turn into no-ops first
};

}  // namespace kelvane::sip
