#pragma once

#include <QString>

#include <cstdint>
#include <filesystem>
#include <string>

namespace kelvane::ui {

// What the recordings library asks of the telephone's one player. Each operation hands its work to the
// player's own thread and returns at once; every request names the playback it concerns by its key.
class ILibraryPlayer {
public:
    virtual ~ILibraryPlayer() = default;
    // true plays at once; false opens the file standing at its beginning.
    virtual void playRecording(std::filesystem::path file, bool autoplay, std::string key) = 0;
    virtual void stopPlaying(std::string key) = 0;
    virtual void pausePlaying(std::string key) = 0;
    virtual void resumePlaying(std::string key) = 0;
    virtual void seekPlayback(std::uint64_t positionMs, std::string key) = 0;
    virtual void setPlaybackSpeed(double speed, std::string key) = 0;
    virtual void setPlaybackChannels(bool nearSide, bool farSide, std::string key) = 0;
};

// The key under which the library plays a recording: "the library: " and its id as UTF-8.
std::string libraryPlaybackKey(const QString& recordingId);

}  // namespace kelvane::ui
