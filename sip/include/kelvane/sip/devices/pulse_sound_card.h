#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kelvane/sip/devices/sound_card.h"

namespace kelvane::sip {

class DevicePort;

// The real sound device behind the bridge's slot 0: a record stream on a source and a playback stream
// on a sink of the PulseAudio server (PipeWire serves the same API), 16 kHz mono, feeding the
// device port's card side on a thread of the card's own. Playback only, it is the ringer's device:
// one stream on a sink, the source never opened.
//
// `open` and `close` belong to one thread (the engine's) and never wait on the sound server: a
// server's first read can take more than a second. Both callbacks run on the card's thread and must
// not call `open` or `close`; none runs once `close` has returned.
class PulseSoundCard final : public SoundCard {
public:
    // `lost` is told, once per opening, that a side of an open card stopped working; the card is then
    // closed and the port silent.
    enum class Sides { both, playbackOnly };

    PulseSoundCard(std::shared_ptr<DevicePort> port, Lost lost, Sides sides = Sides::both);
    ~PulseSoundCard() override;
    PulseSoundCard(const PulseSoundCard&) = delete;
    PulseSoundCard& operator=(const PulseSoundCard&) = delete;

    // Closes what is open, then opens `source` and `sink` (an empty name is the server's default
    // device; playback only, `source` is not looked at) and returns at once. `opened` is called with
    // nothing once the streams run, and the port runs from then on; or with the refusal. Closing
    // while it opens may leave `opened` uncalled.
    void open(std::string source, std::string sink, Opened opened) override;
    // Stops both streams and joins the card's thread; the port stops running.
    void close() override;

private:
    class Opening;

    std::shared_ptr<DevicePort> port_;
    Lost lost_;
    Sides sides_;
    std::unique_ptr<Opening> opening_;
};

}  // namespace kelvane::sip
