#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kelvane/core/audio/audio_devices.h"

namespace kelvane::sip {

// Why the sound server would not open one side of the card.
struct SoundCardRefusal {
    core::DeviceRole role = core::DeviceRole::capture;
    // "could not open the capture device: " or "could not open the playback device: " followed by the
    // sound server's own words, e.g. "No such entity".
    std::string message;
};

// The real sound device behind the bridge's slot 0, opened on a source and a sink (an empty name is
// the server's default device). `open` and `close` belong to one thread and never wait on the sound
// server; the card's answers come on a thread of its own.
class SoundCard {
public:
    using Opened = std::function<void(std::optional<SoundCardRefusal> refusal)>;
    using Lost = std::function<void(core::DeviceRole role)>;

    virtual ~SoundCard() = default;
    // Closes what is open, then opens; `opened` hears nothing once both sides run, or the refusal.
    virtual void open(std::string source, std::string sink, Opened opened) = 0;
    // Once it returns, no answer of the card comes any more.
    virtual void close() = 0;
};

}  // namespace kelvane::sip
