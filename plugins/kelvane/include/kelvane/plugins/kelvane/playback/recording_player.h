#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "kelvane/core/audio/playback_source.h"
#include "kelvane/core/runtime/event_loop.h"

namespace kelvane::media {
class Mp3Stream;
}

namespace kelvane::plugins::kelvane {

// Plays recordings into the telephone's audio, one open at a time, and remembers where each
// recording the caller opened stood, under a playback key the caller chooses. The public operations
// only post to the loop; everything else, the listeners included, runs on the loop's thread. The
// stream decodes on a thread of its own and the device pulls from it on its media clock.
class RecordingPlayer {
public:
    // A report to the playback listener.
    struct Playback {
        bool playing = false;
        std::uint64_t positionMs = 0;  // 0 when nothing is open
        std::uint64_t durationMs = 0;  // 0 when nothing is open
        bool finished = false;         // only in the report sent when the recording played to its end
        std::string key;               // empty when nothing is open
    };

    // Where one recording stood, and how it was heard.
    struct Standing {
        std::filesystem::path path;
        std::uint64_t positionMs = 0;
        double speed = 1.0;
        bool nearSide = true;
        bool farSide = true;
    };

    using PlaybackListener = std::function<void(const Playback&)>;
    using FailureListener = std::function<void(const std::filesystem::path&)>;

    // The loop and the device outlive the player; the loop's thread no longer runs the player's work
    // when it is destroyed.
    RecordingPlayer(core::EventLoop& loop, core::IPlaybackDevice& device);
    ~RecordingPlayer();
    RecordingPlayer(const RecordingPlayer&) = delete;
    RecordingPlayer& operator=(const RecordingPlayer&) = delete;

    // Posted; they run on the loop's thread in call order.
    void playRecording(std::filesystem::path file, bool autoplay, std::string key);
    void pausePlaying(std::string key);
    void resumePlaying(std::string key);
    void seekPlayback(std::uint64_t positionMs, std::string key);
    void setPlaybackSpeed(double speed, std::string key);
    void setPlaybackChannels(bool nearSide, bool farSide, std::string key);
    void stopPlaying(std::string key);

    // Before the loop runs, or on its thread.
    void setPlaybackListener(PlaybackListener listener);
    void setPlaybackFailureListener(FailureListener listener);

    // On the loop's thread: closes the open recording without a report; what stood where is kept.
    void stopHere();

private:
    bool isOpen(const std::string& key) const;
    void openHere(const std::filesystem::path& file, bool autoplay, const std::string& key, std::uint64_t positionMs);
    void stopPlayingHere();
    void rememberWhereItWas();
    void armThePlayhead();
    void publishPlayback(bool finished);
    void pauseHere(const std::string& key);
    void resumeHere(const std::string& key);
    void seekHere(std::uint64_t positionMs, const std::string& key);
    void speedHere(double speed, const std::string& key);
    void sidesHere(bool nearSide, bool farSide, const std::string& key);
    void forgetHere(const std::string& key);
    void playhead();

    core::EventLoop& loop_;
    core::IPlaybackDevice& device_;
    std::unique_ptr<media::Mp3Stream> stream_;
    bool playing_ = false;
    std::uint64_t playheadTimer_ = 0;
    PlaybackListener playbackListener_;
    FailureListener playbackFailureListener_;
    std::filesystem::path openPath_;
    std::string openKey_;
    std::unordered_map<std::string, Standing> standings_;
};

}  // namespace kelvane::plugins::kelvane
