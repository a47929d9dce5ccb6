#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "kelvane/core/recording/recording_feed.h"
#include "kelvane/core/recording/signal_meters.h"

namespace kelvane::core {

// The near (microphone) and the far (far ends) side of one conversation's drawing, both at the
// conference bridge's clock rate.
class CallSignals {
public:
    explicit CallSignals(std::uint32_t sampleRate) : near_(sampleRate), far_(sampleRate) {}

    SignalChannel& local() { return near_; }
    SignalChannel& remote() { return far_; }
    void clear() {
        near_.clear();
        far_.clear();
    }
    // Any thread: both sides are cleared by their next poll.
    void requestClear() {
        near_.requestClear();
        far_.requestClear();
    }

private:
    SignalChannel near_;
    SignalChannel far_;
};

// The telephone backend's taps into recordings. The backend owns each feed; its clock thread writes
// one frame per tick into the rings of every open recording.
class IRecordingTaps {
public:
    virtual ~IRecordingTaps() = default;
    virtual RecordingFeed& openRecording(const std::string& recordingId) = 0;
    // An empty list stops the feeding; `stems` gives each listed call a ring of its own.
    virtual void recordCalls(const std::string& recordingId, const std::vector<std::string>& callIds,
                             bool stems) = 0;
    virtual void closeRecording(const std::string& recordingId) = 0;
};

// The telephone backend's taps into the signal meters of one call.
class ISignalTaps {
public:
    virtual ~ISignalTaps() = default;
    virtual void watchSignals(const std::string& callId) = 0;
    virtual CallSignals& feed() = 0;
};

// What a recording notice reports through its progress function.
enum class NoticeProgress : int { started = 0, finished = 1, failed = 2 };

// The telephone backend telling the far ends that they are recorded. Progress arrives on the engine
// thread.
class IConsentVoice {
public:
    virtual ~IConsentVoice() = default;
    virtual void announceTo(const std::string& sessionId, const std::vector<std::string>& callIds,
                            const std::vector<std::string>& noticeFiles, bool intoRecording,
                            std::function<void(NoticeProgress)> progress) = 0;
    virtual void beepEvery(const std::string& sessionId, const std::vector<std::string>& callIds,
                           const std::string& toneFile, std::chrono::seconds period, bool intoRecording) = 0;
    virtual void stopAnnouncing(const std::string& sessionId) = 0;
};

}  // namespace kelvane::core
