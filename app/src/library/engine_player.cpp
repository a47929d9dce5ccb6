/*
 * Forwards each playback command unchanged to host_, moving the file path and key strings into the
 * call. A key travels with every command, and the library side builds it from a recording id.
 */
#include "kelvane/app/library/engine_player.h"

#include <utility>

#include "kelvane/plugins/kelvane/engine_host.h"

namespace kelvane::ui {

void EnginePlayer::playRecording(std::filesystem::path file, bool autoplay, std::string key) {
    host_.playRecording(std::move(file), autoplay, std::move(key));
}

void EnginePlayer::stopPlaying(std::string key) {
    host_.stopPlaying(std::move(key));
}

void EnginePlayer::pausePlaying(std::string key) {
    host_.pausePlaying(std::move(key));
}

void EnginePlayer::resumePlaying(std::string key) {
    host_.resumePlaying(std::move(key));
}

void EnginePlayer::seekPlayback(std::uint64_t positionMs, std::string key) {
    host_.seekPlayback(positionMs, std::move(key));
}

void EnginePlayer::setPlaybackSpeed(double speed, std::string key) {
    host_.setPlaybackSpeed(speed, std::move(key));
}

// nearSide and farSide pass straight through; the host decides which sides play.
void EnginePlayer::setPlaybackChannels(bool nearSide, bool farSide, std::string key) {
    host_.setPlaybackChannels(nearSide, farSide, std::move(key));
}

}  // namespace kelvane::ui
