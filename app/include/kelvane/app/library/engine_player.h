#pragma once

#include "kelvane/app/library/library_player.h"

namespace kelvane::plugins::kelvane {
class EngineHost;
}

namespace kelvane::ui {

// The library's player in the program: the telephone engine host, which posts each request to its engine
// thread. The host must outlive this.
class EnginePlayer final : public ILibraryPlayer {
public:
    explicit EnginePlayer(plugins::kelvane::EngineHost& host) : host_(host) {}

    void playRecording(std::filesystem::path file, bool autoplay, std::string key) override;
    void stopPlaying(std::string key) override;
    void pausePlaying(std::string key) override;
    void resumePlaying(std::string key) override;
    void seekPlayback(std::uint64_t positionMs, std::string key) override;
    void setPlaybackSpeed(double speed, std::string key) override;
    void setPlaybackChannels(bool nearSide, bool farSide, std::string key) override;

private:
    plugins::kelvane::EngineHost& host_;
};

}  // namespace kelvane::ui
