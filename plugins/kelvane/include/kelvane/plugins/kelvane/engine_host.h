#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kelvane/core/audio/call_tones.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/lines/busy_lamp_controller.h"
#include "kelvane/core/lines/engine.h"
#include "kelvane/core/lines/lamp_state.h"
#include "kelvane/core/lines/sip_trace.h"
#include "kelvane/core/recording/encoder_status.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/recording/recording_feed.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/retention.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/core/settings/phone_button.h"
#include "kelvane/plugins/kelvane/playback/recording_player.h"
#include "kelvane/secrets/credential_store.h"
#include "kelvane/sip/backend/linphone_backend.h"
#include "kelvane/storage/engine/sqlite_store.h"

namespace kelvane::plugins::kelvane {

// Moving a stored password from one credential name to another.
struct Refiling {
    std::string from;
    std::string to;
};

// The telephone of the program: one object that builds and owns the whole call side (an event loop
// with a thread of its own, the SIP backend, registration, the call, redial, busy-lamp and recording
// controllers, the recordings library over a database connection of its own, the recordings player
// and the stored SIP passwords) and the only door into it from other threads.
//
// Threads. Everything of the call side runs on the engine thread, which runs `loop`. `start` and
// `stop` run on another thread (never the engine thread) and start or stop the SIP stack there while
// the engine thread does not run. `post` and the operations marked "posted" queue work onto the loop
// from any thread; the password operations touch only the credential store, which serialises itself,
// and may run anywhere. Every other operation takes no lock and is to be called on the engine thread
// (from a closure given to `post`), the listener setters before `start` or from such a closure. The
// listeners are called on the engine thread.
class EngineHost {
public:
    using Playback = RecordingPlayer::Playback;
    using Standing = RecordingPlayer::Standing;

    // `level` wins over KELVANE_LOG_LEVEL, which wins over the "diagnostics" settings. An empty
    // `configDir` or `dataDir` is the profile's own. `language` is the interface language, the
    // content language when neither the settings nor KELVANE_LANG name one. The settings are read
    // through `document` when it is bound, else from the settings file in the configuration folder.
    EngineHost(bool nullAudio, std::optional<core::LogLevel> level, std::filesystem::path configDir,
               std::filesystem::path dataDir, std::string language, core::ConfigDocument document);
    // Stops, then releases the call side before the loop.
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;
    EngineHost(EngineHost&&) = delete;
    EngineHost& operator=(EngineHost&&) = delete;

    // Starts the SIP stack and the engine thread; nothing when both run, else why the stack would not
    // start (the host then stays stopped and may be started again).
    std::optional<std::string> start();
    // Hangs up every call, ends every registration, joins the engine thread and stops the SIP stack.
    // Harmless on a host that is not running.
    void stop();
    // Queues the work on the engine thread; the works run one at a time in posting order, those posted
    // while stopped after the next start.
    void post(std::function<void()> work);

    // Recording, retention and live listening.
    void armRecording(bool on);  // posted
    bool recordingArmed() const { return recordingArmed_; }
    // A refusal is logged and told to the refusal listener.
    void startRecording(const std::string& callId);
    // Sweeps at once when the policy changed.
    void applyRetention(const core::RetentionPolicy& policy);
    // Opens the call's feed for listening and records the lines into it; owned by the backend and
    // valid until stopListening. Null without a backend.
    core::RecordingFeed* listenTo(const std::string& callId, const std::vector<std::string>& lineCallIds);
    void stopListening(const std::string& callId);
    void setRecordingAskListener(std::function<void(const std::string& callId)> listener);
    void setRecordingWrittenListener(std::function<void(const core::Recording&)> listener);
    void setRecordingRefusalListener(std::function<void(const std::string& callId, core::EncoderStatus)> listener);

    // Playback of recordings, one open at a time, each remembered under its playback key; posted.
    void playRecording(std::filesystem::path file, bool autoplay, std::string key);
    void pausePlaying(std::string key);
    void resumePlaying(std::string key);
    void seekPlayback(std::uint64_t positionMs, std::string key);
    void setPlaybackSpeed(double speed, std::string key);
    void setPlaybackChannels(bool nearSide, bool farSide, std::string key);
    void stopPlaying(std::string key);
    void setPlaybackListener(std::function<void(const Playback&)> listener);
    void setPlaybackFailureListener(std::function<void(const std::filesystem::path&)> listener);

    // Accounts and busy lamps.
    void setKnownAccounts(std::vector<core::AccountConfig> accounts);
    // Valid until the next setKnownAccounts.
    const core::AccountConfig* accountById(const std::string& id) const;
    const std::vector<core::AccountConfig>& knownAccounts() const { return knownAccounts_; }
    void setButtons(std::vector<core::PhoneButton> buttons, std::string account);
    void armLamps(bool on);  // posted

    // Tones through the SIP backend.
    void startTone(const std::string& file, bool looping, core::ToneOutput output, core::ToneLevel level);
    void stopTone();
    void setToneEndedCallback(std::function<void()> callback);

    // SIP passwords in the credential store; any thread.
    secrets::SecretStatus rememberPassword(const core::AccountConfig& account, const std::string& password);
    secrets::SecretStatus forgetPassword(const core::AccountConfig& account);
    secrets::SecretStatus refilePassword(const Refiling& refiling);
    // Whether the first enabled account, as loaded at construction, has its password stored.
    secrets::SecretStatus storedPasswordStatus() const;

    // Posted: the media of every call, in the call controller's order, handed to `report` on the
    // engine thread. An empty function does nothing.
    void pollMedia(std::function<void(std::vector<core::CallMedia>)> report);

    // Every SIP message, also after a restart; null detaches. The sink must stay alive until it is
    // detached or the host is destroyed: stopping sends messages too.
    void setTraceSink(core::ISipTraceSink* sink);
    void setStackLogLevel(core::LogLevel level);

    void setCallListener(std::function<void(const core::CallInfo&)> listener);
    void setLampListener(std::function<void(const std::string& buttonKey, core::LampState)> listener);
    void setRedialListener(std::function<void(const core::RedialController::State&)> listener);

    core::RecordingController& recording() { return *recordingController; }

    // Reached directly by the program. Declaration order is destruction order reversed: the
    // controllers go before the backend they drive, the recording controller before the library and
    // the library before the database connection, the backend before the credential store and the
    // loop last.
    core::EventLoop loop;
    secrets::ChosenStore credentialStore;
    core::ConfigStore configStore;

private:
    std::filesystem::path dataPath_;
    std::filesystem::path recordingsPath_;

public:
    std::unique_ptr<sip::LinphoneBackend> backend;
    std::unique_ptr<core::Engine> engine;
    std::unique_ptr<core::CallController> callController;
    std::unique_ptr<core::RedialController> redialController;
    std::unique_ptr<core::BusyLampController> lampController;

private:
    std::vector<core::PhoneButton> buttons_;
    std::string buttonsAccount_;
    bool lampsArmed_ = false;
    std::unique_ptr<::kelvane::storage::SqliteStore> ownStore_;

public:
    std::unique_ptr<core::RecordingLibrary> library;
    std::unique_ptr<core::RecordingController> recordingController;

private:
    std::unique_ptr<RecordingPlayer> player_;
    core::ISipTraceSink* traceSink_ = nullptr;
    bool recordingArmed_ = false;
    // Read by stop on its own thread while the engine thread may arm the next sweep.
    std::atomic<std::uint64_t> sweepTimer_{0};
    std::function<void(const std::string&, core::EncoderStatus)> refusalListener_;

public:
    std::thread engineThread;
    core::StoredConfiguration storedConfiguration;

private:
    std::vector<core::AccountConfig> knownAccounts_;
    std::function<void(const core::CallInfo&)> callListener_;
    std::function<void(const core::RedialController::State&)> redialListener_;
    std::function<void(const std::string&, core::LampState)> lampListener_;

    void callChanged(const core::CallInfo& call);
    void runUpkeep();
    void armTheSweep();
    void stopRecordingIfTheDiskIsFull();
    void applyLamps();
    std::string addressToWatch(const std::string& target, const std::string& accountId) const;
};

}  // namespace kelvane::plugins::kelvane
