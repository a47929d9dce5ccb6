#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/recording/audio_encoder.h"
#include "kelvane/core/recording/recording_feed.h"
#include "kelvane/core/recording/timeline_writer.h"

namespace kelvane::core {

// How one stem file of a recording came out. Milliseconds are on the main file's timeline.
struct StemOutcome {
    std::string name;
    std::uint64_t offsetMs = 0;
    std::uint64_t durationMs = 0;
    std::uint64_t bytes = 0;
    EncoderStatus status = EncoderStatus::ok;

    bool operator==(const StemOutcome&) const = default;
};

// How a recording came out: the main file, the samples lost on the way, and every stem in the
// order it was opened.
struct RecordingOutcome {
    EncoderStatus status = EncoderStatus::ok;
    std::uint64_t durationMs = 0;
    std::uint64_t bytes = 0;
    std::uint64_t gapSamples = 0;
    std::vector<StemOutcome> stems;

    bool hasGaps() const { return gapSamples != 0; }
    bool operator==(const RecordingOutcome&) const = default;
};

// Records one conversation on a thread of its own: drains a feed into one two-channel main file
// (near side first) and one file per stem ring, all on one timeline that starts at the first
// sample either side delivered. The thread runs one step below normal priority, drains five times a
// second and writes up to 100 ms behind the newest audio of either side.
class ConversationRecorder {
public:
    // Asked with an empty name for the main file (two channels), with a stem's name for a stem (one
    // channel); answers an open encoder, or null when the file cannot be written.
    using EncoderFactory = std::function<std::unique_ptr<IAudioEncoder>(const std::string& name)>;

    // The feed outlives the recorder.
    ConversationRecorder(RecordingFeed& feed, EncoderFactory makeEncoder);
    ~ConversationRecorder();
    ConversationRecorder(const ConversationRecorder&) = delete;
    ConversationRecorder& operator=(const ConversationRecorder&) = delete;

    // Restarts the feed and starts the thread; call it before producers attach to the feed.
    // unwritable when the factory gives no main encoder. ok when already running.
    EncoderStatus start();
    // Finishes every file and answers the outcome; later calls answer the same outcome.
    RecordingOutcome stop();

    // Any thread: keep or drop audio from the near side's current clock on.
    void keepAudio(bool keep);
    void keepNearSide(bool keep);
    void keepFarSide(bool keep);

    // Any thread: the length of the main file written so far.
    std::chrono::milliseconds elapsed() const;

private:
    struct Switch {
        std::uint64_t at = 0;
        bool keep = true;
        std::int32_t sides = 2;  // 0 near, 1 far, 2 both
    };

    struct Stem {
        std::string name;
        RecordingRing* ring = nullptr;
        std::unique_ptr<IAudioEncoder> encoder;
        std::unique_ptr<TimelineWriter> writer;
        std::uint64_t start = 0;
    };

    void queue(bool keep, std::int32_t sides);
    void run();
    void drain();
    void openStems();
    bool findTheStart();
    void applySwitches();
    void readInto(RecordingRing& ring, TimelineWriter& writer, std::uint32_t channel);
    void advanceTo(std::uint64_t target);
    std::uint64_t upTo(std::uint64_t target) const;
    void finishFiles();
    std::uint64_t sinceOrigin(std::uint64_t stamp) const { return stamp > origin ? stamp - origin : 0; }
    std::uint64_t millis(std::uint64_t samples) const;
    std::unique_ptr<TimelineWriter> makeWriter(std::uint32_t channels, IAudioEncoder& encoder,
                                               std::uint64_t start) const;
    static bool succeeded(EncoderStatus status) { return status == EncoderStatus::ok; }

    RecordingFeed& feed;
    EncoderFactory makeEncoder;
    std::unique_ptr<IAudioEncoder> encoder;
    std::unique_ptr<TimelineWriter> writer;
    std::vector<Stem> stems;
    std::mutex switchesLock;
    std::vector<Switch> switches;
    bool keepingFar = true;
    std::uint64_t origin = 0;
    bool originKnown = false;
    std::atomic<std::uint64_t> writtenSamples{0};
    std::thread thread;
    std::atomic<bool> running{false};
    std::mutex stopLock;
    std::condition_variable wake;
    bool stopping = false;
    std::vector<std::int16_t> scratch;
    RecordingOutcome outcome;
    bool stopped = false;
};

}  // namespace kelvane::core
