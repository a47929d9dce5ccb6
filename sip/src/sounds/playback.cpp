#include "sounds/playback.h"

#include "audio/call_audio.h"

namespace kelvane::sip {

void Playback::playFrom(core::IPlaybackSource* source) {
    if (source == nullptr || !context_.running() || context_.nullDevice()) {
        close();
        return;
    }
    // Taken before the old playback lets go, so the device stays open from one to the next.
    DeviceWants::Reason reason(context_.audio.wants());
    close();
    auto port = std::make_shared<PlaybackPort>();
    port->setSource(source);
    SoundRoute route;
    route.speakers = true;
    slot_ = context_.audio.addSound(port, std::move(route));
    port_ = std::move(port);
    reason.keep();
}

void Playback::close() {
    if (!port_) return;
    port_->setSource(nullptr);
    context_.audio.removeSound(slot_);
    port_.reset();
    slot_ = -1;
    context_.audio.wants().want(false);
}

}  // namespace kelvane::sip
