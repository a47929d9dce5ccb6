#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "kelvane/core/audio/playback_source.h"
#include "kelvane/core/recording/recording_ring.h"
#include "kelvane/media/time_stretch.h"

namespace kelvane::media {

class Mp3Decoder;

// An MP3 recording played through the telephone's audio path: a thread of its own decodes it,
// converts it to the playback rate, keeps the chosen sides, changes its speed and keeps about a
// second ready in 320-sample frames for the bridge's clock thread. `start`, `stop` and `seek` belong
// to one controlling thread; `pull`, `finished` and `sampleRate` to the clock thread.
class Mp3Stream final : public core::IPlaybackSource {
public:
    static constexpr std::size_t kFrameSamples = 320;

    Mp3Stream(std::filesystem::path file, std::uint32_t playbackRate);
    ~Mp3Stream() override;
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // False for a file that will not open or has no rate or channels. True when already running.
    bool start();
    void stop();
    void seek(std::uint64_t ms);
    // Clamped to 0.25...4.0; heard from the next decoding step on.
    void setSpeed(double speed);
    // Neither side chosen counts as both. A one-channel file plays its channel whatever is chosen.
    void setChannels(bool near, bool far);
    std::uint64_t positionMs() const;
    std::uint64_t durationMs() const { return durationMs_; }

    std::uint32_t sampleRate() const override { return rate_; }
    // One frame of up to 320 samples, or 0 when none is ready; a span shorter than the frame loses it.
    std::uint64_t pull(std::span<std::int16_t> into) override;
    bool finished() const override;

private:
    using Reader = Mp3Decoder;

    void run();
    enum class Step { audio, end };
    Step fill();
    void deliver(bool final);
    void restartRing();

    const std::filesystem::path file_;
    const std::uint32_t rate_;
    std::unique_ptr<Reader> reader_;
    core::RecordingRing ring_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    double readPosition_ = 0;
    std::atomic<std::uint64_t> played_{0};
    std::atomic<bool> ended_{false};
    std::atomic<double> speed_{1.0};
    std::atomic<bool> near_{true};
    std::atomic<bool> far_{true};
    std::uint64_t durationMs_ = 0;
    std::uint32_t fileRate_ = 0;
    std::uint32_t channels_ = 0;
    std::vector<std::int16_t> decoded_;
    std::vector<std::int16_t> block_;
    std::vector<std::int16_t> frame_;
    std::size_t frameFill_ = 0;
    bool stopping_ = false;
    // A seek empties the ring under the puller's feet; the puller steps aside meanwhile.
    std::atomic<bool> emptying_{false};
    std::atomic<bool> pulling_{false};
    TimeStretch stretch_;
};

}  // namespace kelvane::media
