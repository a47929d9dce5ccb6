/*
 * Forwards each playback request and listener unchanged to the recording player, which posts the
 * requests to the event loop in call order.
 */
#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::plugins::kelvane {

void EngineHost::playRecording(std::filesystem::path file, bool autoplay, std::string key) {
    player_->playRecording(std::move(file), autoplay, std::move(key));
}

void EngineHost::pausePlaying(std::string key) {
    player_->pausePlaying(std::move(key));
}

void EngineHost::resumePlaying(std::string key) {
    player_->resumePlaying(std::move(key));
}

void EngineHost::seekPlayback(std::uint64_t positionMs, std::string key) {
    player_->seekPlayback(positionMs, std::move(key));
}

void EngineHost::setPlaybackSpeed(double speed, std::string key) {
    player_->setPlaybackSpeed(speed, std::move(key));
}

void EngineHost::setPlaybackChannels(bool nearSide, bool farSide, std::string key) {
    player_->setPlaybackChannels(nearSide, farSide, std::move(key));
}

void EngineHost::stopPlaying(std::string key) {
    player_->stopPlaying(std::move(key));
}

// Like the player's own setter, this belongs before the loop runs or on its thread.
void EngineHost::setPlaybackListener(std::function<void(const Playback&)> listener) {
    player_->setPlaybackListener(std::move(listener));
}

void EngineHost::setPlaybackFailureListener(std::function<void(const std::filesystem::path&)> listener) {
    player_->setPlaybackFailureListener(std::move(listener));
}

}  // namespace kelvane::plugins::kelvane
