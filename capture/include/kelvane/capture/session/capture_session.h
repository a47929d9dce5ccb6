#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "kelvane/capture/capture/system_capture.h"
#include "kelvane/capture/session/endings.h"
#include "kelvane/core/recording/conversation_recorder.h"
#include "kelvane/core/recording/recording_feed.h"
#include "kelvane/core/recording/recording_taps.h"

namespace kelvane::capture {

// Records a conversation that another application holds on this machine: the microphone is the near side,
// what the machine plays the far side. Armed, it captures and holds the last moments of each side; when
// recording begins, the held audio that is not older than the hold is replayed first, so the recording
// starts that long before it was asked for. Every block is placed on one timeline by its time point, as the
// two sides come from devices with clocks of their own; blocks that come too late are shed.
//
// The public operations serialise on one mutex. The capture threads take only a short hand-over lock
// around placing, handing over and holding a block; levels, peaks and delivery times are atomics.
class CaptureSession {
public:
    using EncoderFactory = core::ConversationRecorder::EncoderFactory;

    struct Started {
        core::EncoderStatus encoderStatus = core::EncoderStatus::ok;
        CaptureError captureError = CaptureError::none;
    };

    struct Peaks {
        std::uint32_t near = 0;  // 0-255
        std::uint32_t far = 0;
    };

    // Nothing starts. The capture outlives the session.
    CaptureSession(ISystemCapture& systemCapture, EncoderFactory makeEncoder);
    ~CaptureSession();
    CaptureSession(const CaptureSession&) = delete;
    CaptureSession& operator=(const CaptureSession&) = delete;

    // Starts capturing and holding the last `hold` of each side. Armed already: none, nothing changes.
    CaptureError arm(const CaptureRequest& request, std::chrono::milliseconds hold);
    // failed when not armed or already recording; else the recorder's start status.
    core::EncoderStatus beginRecording();
    // The capture keeps running and holding. Not recording: the previous outcome, nothing else.
    core::RecordingOutcome endRecording();
    void disarm();

    // Records at once, without holding; ended by stop.
    Started start(const CaptureRequest& request);
    // Stops capture and recorder; later calls answer the same outcome.
    core::RecordingOutcome stop();

    void keepAudio(bool keep);
    // The feed of the current or last recording with its listening rings open; null before the first.
    // Valid until the next recording begins.
    core::RecordingFeed* listenTo();
    std::chrono::milliseconds elapsed() const;

    // The highest levels since the previous call.
    Peaks peaksSinceLastAsked();
    // Since a block of either side was last loud; 0 when unset or not before `now`.
    std::chrono::milliseconds quietFor(std::chrono::steady_clock::time_point now) const;
    // Since the side last delivered; 0 when unset or not before `now`.
    std::chrono::milliseconds sinceDelivery(Side side, std::chrono::steady_clock::time_point now) const;

    bool running() const { return isRunning.load(); }
    bool armed() const { return isArmed.load(); }
    // Every block of the armed capture is copied into it; null stops the copying.
    void drawInto(core::CallSignals* signals) { drawing.store(signals); }
    CaptureStatus captureStatus() const;

private:
    using Clock = std::chrono::steady_clock;

    // One side's pre-roll: the n-th kept block goes to slot n modulo slots.
    struct Held {
        std::vector<std::int16_t> samples;  // slots × frameLength
        std::vector<Clock::time_point> times;
        std::vector<std::uint32_t> lengths;  // 0: empty
        std::uint64_t written = 0;           // blocks ever kept
        std::uint32_t slots = 0;
        std::uint32_t frameLength = 0;
    };

    void onHolding(Side side, std::span<const std::int16_t> block, Clock::time_point at);
    void onRecording(Side side, std::span<const std::int16_t> block, Clock::time_point at);
    void measure(Side side, std::span<const std::int16_t> block, Clock::time_point at);

    // Each under the hand-over lock.
    static void keep(Held& held, std::span<const std::int16_t> block, Clock::time_point at);
    std::optional<std::uint64_t> positionFor(Side side, Clock::time_point at, std::uint64_t count);
    void handOver(Side side, std::uint64_t position, std::span<const std::int16_t> block);
    void replayHeld();
    std::uint64_t surviving(const Held& held, std::uint64_t index) const;
    void restartTimeline();
    void emptyHeld();

    core::RecordingOutcome stopEverything();
    void logTheEnd();

    ISystemCapture& systemCapture;
    std::unique_ptr<core::RecordingFeed> feed;
    std::unique_ptr<core::ConversationRecorder> recorder;
    EncoderFactory makeEncoder;
    CaptureRequest request;
    std::int64_t holdMs = 0;

    // Guarded by the hand-over lock; the flags are set while both locks are held, so either lock reads them.
    std::mutex handOverLock;
    std::uint32_t rate = 16000;
    Clock::time_point origin = Clock::time_point::min();
    bool anchored = false;
    Clock::time_point anchor{};
    std::uint64_t nextNear = 0;
    std::uint64_t nextFar = 0;
    core::RecordingFeed* target = nullptr;  // the feed blocks are handed to, while recording
    bool recording = false;
    Held heldNear;
    Held heldFar;

    std::atomic<std::uint64_t> shed{0};
    std::atomic<std::uint32_t> peakNear{0};
    std::atomic<std::uint32_t> peakFar{0};
    std::atomic<std::uint32_t> recordedPeakNear{0};
    std::atomic<std::uint32_t> recordedPeakFar{0};
    // Clock ticks; kUnset until first stored.
    std::atomic<Clock::rep> lastLoud;
    std::atomic<Clock::rep> lastNear;
    std::atomic<Clock::rep> lastFar;
    std::atomic<core::CallSignals*> drawing{nullptr};

    std::atomic<bool> isArmed{false};
    std::atomic<bool> isRunning{false};
    mutable std::mutex mutex;
    core::RecordingOutcome outcome;
    bool ended = false;
};

}  // namespace kelvane::capture
