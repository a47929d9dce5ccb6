#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "kelvane/capture/detector/conversation_detector.h"
#include "kelvane/capture/session/capture_session.h"
#include "kelvane/core/recording/audio_encoder.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/plugins/capture/capture_control.h"

namespace kelvane::plugins::capture {

// Keeps the machine's microphone and output armed with a pre-roll, lets the detector say when another
// application holds a conversation, records it into one MP3 file (near side echo-cancelled) with its row in
// the recordings library at start and end, and ends it with the conversation, after too long a silence or
// at the ceiling (going on in a new file).
//
// Locks: detectorLock before lock, never the other way; callbacks are copied under lock and called after
// it is released. The detector's own thread never waits for detectorLock, since whoever holds it may be
// joining that thread.
class CaptureController final : public ICaptureControl {
public:
    using MakeEncoder = std::function<std::unique_ptr<core::IAudioEncoder>(const std::filesystem::path& file,
                                                                           const core::EncoderSettings& settings)>;

    // Which side currently counts as gone silent.
    struct Gone {
        bool near = false;
        bool far = false;
    };

    // The capture's signal drawing, watched by the interface like a call's taps.
    class Drawings final : public core::ISignalTaps {
    public:
        Drawings();
        // Watching while the id is not empty; turning off clears both channels.
        void watchSignals(const std::string& callId) override;
        core::CallSignals& feed() override { return signals_; }
        void setChanged(std::function<void()> changed);
        bool watching() const { return watching_.load(); }

    private:
        core::CallSignals signals_;
        std::atomic<bool> watching_{false};
        std::mutex changedLock_;
        std::function<void()> changed_;
    };

    // The capture and the store are borrowed and may be null; without a detector the machine's own is made.
    CaptureController(::kelvane::capture::ISystemCapture* systemCapture, MakeEncoder makeEncoder,
                      std::filesystem::path recordingsDirectory, core::IRecordingStore* store,
                      std::unique_ptr<::kelvane::capture::IConversationDetector> detector);
    // Ends a running recording (saved, written told) before the devices go.
    ~CaptureController() override;
    CaptureController(const CaptureController&) = delete;
    CaptureController& operator=(const CaptureController&) = delete;

    void setSettings(const Settings& settings) override;
    Settings settings() const override;
    core::RecordingFeed* listenTo() override;
    void setListener(std::function<void()> listener) override;
    void watchWith(const ::kelvane::capture::Endings& endings) override;
    void setExcluded(std::function<void(std::vector<ApplicationPolicy>)> excluded) override;
    void setFound(std::function<void(std::string name, std::string process)> found) override;
    void setLost(std::function<void()> lost) override;
    void setMeetingPhrase(std::function<std::string()> meetingPhrase) override;
    void setWritten(std::function<void(const core::Recording&)> written) override;
    ::kelvane::capture::CaptureError start(std::string name, std::string process) override;
    bool notACall(const std::string& recordingId) override;
    bool rename(std::string name) override;
    void stop() override;
    State state() const override;
    Levels takeLevels() override;
    core::ISignalTaps& drawings() override { return drawings_; }
    void suppress(bool onACall) override;
    bool suppressed() const override;
    void yieldTheSoundCard(bool yield) override;

    // Ends the running recording and answers it as saved; a default record when none runs.
    core::Recording stopAndTell();
    bool suppressedNow() const { return suppressed(); }
    // Logs the reason with what the detector saw lately, when it saw anything.
    void sayWhy(std::string_view reason) const;
    // The watcher thread's body: once a second, silent sides, the quiet ending and the ceiling.
    void watch();

private:
    // Under lock.
    void armIfWanted();
    ::kelvane::capture::CaptureError openTheDevices();
    void releaseTheSession();
    ::kelvane::capture::CaptureSession::EncoderFactory encoderFactory();
    MakeEncoder encoderFactoryMaker() const { return makeEncoder_; }

    // Without lock.
    void applyDetector();
    // `found`: asked for by a found conversation, which must not start anything while suppressed.
    ::kelvane::capture::CaptureError begin(std::string name, std::string process, bool found);
    void onFound(const ::kelvane::capture::Conversation& conversation);
    void onEnded();
    void tell() const;

    Drawings drawings_;
    bool watchForConversations_ = false;
    std::filesystem::path filePath_;
    std::unique_ptr<::kelvane::capture::IConversationDetector> detector_;
    bool detectorStarted_ = false;
    std::mutex detectorLock_;
    mutable std::mutex lock_;
    ::kelvane::capture::ISystemCapture* systemCapture_;
    MakeEncoder makeEncoder_;
    std::filesystem::path recordingsDirectory_;
    core::IRecordingStore* store_;
    std::unique_ptr<::kelvane::capture::CaptureSession> session_;
    Settings settings_;
    std::function<void(const core::Recording&)> written_;
    std::function<void(std::vector<ApplicationPolicy>)> excluded_;
    std::function<void(std::string, std::string)> found_;
    std::function<void()> lost_;
    std::function<std::string()> meetingPhrase_;
    std::function<void()> listener_;
    core::Recording recording_;
    bool capturing_ = false;
    bool suppressed_ = false;
    bool yielding_ = false;
    bool devicesYielded_ = false;
    bool farSideHeldOff_ = false;
    bool closing_ = false;  // being destroyed: nothing is armed, watched or started any more
    ::kelvane::capture::Endings endings_;
    Gone gone_;
    std::thread watcher_;
    std::atomic<bool> running_{false};
    std::mutex watcherLock_;
    std::condition_variable wake_;
    ::kelvane::capture::CaptureError lastError_ = ::kelvane::capture::CaptureError::none;
};

}  // namespace kelvane::plugins::capture
