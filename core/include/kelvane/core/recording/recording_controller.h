#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/recording/audio_encoder.h"
#include "kelvane/core/recording/consent.h"
#include "kelvane/core/recording/conversation_recorder.h"
#include "kelvane/core/recording/encoder_status.h"
#include "kelvane/core/recording/recording.h"
#include "kelvane/core/recording/recording_library.h"
#include "kelvane/core/recording/recording_store.h"
#include "kelvane/core/recording/recording_taps.h"
#include "kelvane/core/settings/settings_enums.h"

namespace kelvane::core {

// Runs the recordings of the telephone: one session per recorded call, or per recorded conference
// (the calls connected to the person at once), each a recorder over a feed the backend's taps fill.
// It decides what is kept and when, tells the far ends as the consent posture says, follows calls
// into and out of conferences and writes each recording's row when it starts and when it ends.
//
// No lock: every operation, hook and consent report runs on the telephone engine's thread. Audio
// never passes through here; a running recorder is only told to keep or drop a side.
class RecordingController {
public:
    // How the far end of a new recording is told.
    struct ConsentPlan {
        ConsentPosture posture = ConsentPosture::announce;
        std::string notice;          // sound file of the spoken notice
        std::string fallbackNotice;  // offered after `notice`
        std::string tone;            // sound file of the beep
        std::chrono::seconds toneInterval{15};
        bool keepNotices = false;  // the notice and the beeps go into the recording too

        bool operator==(const ConsentPlan&) const = default;
    };

    // Which calls of an account are recorded; only ask and always make the controller act.
    struct AccountRecording {
        RecordingPolicy policy = RecordingPolicy::never;
        ConsentPlan consent;

        bool operator==(const AccountRecording&) const = default;
    };

    // One session as views and the local API show it.
    struct State {
        bool recording = false;
        bool paused = false;
        bool keeping = false;  // the far side is being kept
        std::chrono::system_clock::time_point startedAt{};
        std::string id;
        ConsentPosture consent = ConsentPosture::announce;
        std::vector<std::string> calls;
        bool conference = false;

        bool operator==(const State&) const = default;
    };

    // What ending a recording came to, and its row as written.
    struct Finished {
        RecordingOutcome outcome;
        Recording recording;
    };

    // A write of a recording's rows that the store did not take: its row at the start (unfinished until
    // the end), its row at the end, or the access log's note that it was made.
    enum class RowWrite { started, finished, accessNote };
    using NotWrittenListener = std::function<void(RowWrite write, const Recording& row, StoreStatus status)>;

    // Given the full path of a file; answers an opened encoder, or null when the file cannot be made.
    // Asked on the engine thread for a main file and on a recorder's own thread for a stem.
    using EncoderFactory =
        std::function<std::unique_ptr<IAudioEncoder>(const std::filesystem::path& file, const EncoderSettings&)>;

    // The taps, the store and the voice must outlive the controller; store and voice may be null.
    RecordingController(IRecordingTaps& taps, EncoderFactory makeEncoder, std::filesystem::path directory,
                        IRecordingStore* store, IConsentVoice* voice);
    // Ends every running recording as `stop` would (rows written, `writtenListener` told), without
    // telling the state listener.
    ~RecordingController();
    RecordingController(const RecordingController&) = delete;
    RecordingController& operator=(const RecordingController&) = delete;

    // Running sessions keep the plans they started with.
    void setAccountPolicies(std::map<std::string, AccountRecording> policies);
    void setConsent(const ConsentPlan& plan);  // for accounts without an entry
    void setKeepStems(bool keep);              // for conference recordings started from now on
    const std::filesystem::path& recordingsDirectory() const { return directory; }

    void setRoomCheck(std::function<bool()> check);  // empty: the disk always has room
    void setWrittenListener(std::function<void(const Recording&)> listener);
    // Told of every write the store did not take; each is logged as well.
    void setNotWrittenListener(NotWrittenListener listener);
    void setListener(std::function<void(const std::vector<State>&)> listener);
    void setAskListener(std::function<void(const std::string& callId)> listener);
    // Told of each recording the controller ends by itself, its conversation or conference being over.
    void setEndedListener(std::function<void(const Finished&)> listener);
    // Told when a recording the account's policy asks for would not start.
    void setRefusalListener(std::function<void(const std::string& callId, EncoderStatus)> listener);
    // Reads what a file holds, for a recording whose writer failed (a full disk): the writer's
    // timeline ran on past what reached the file. Empty: the recorder's count stands.
    void setProber(RecordingLibrary::Prober prober);

    // Records the call, or the conference it is part of; ok when that kind of session already runs.
    EncoderStatus start(const std::string& callId, const std::vector<CallInfo>& calls);
    // A default result, with an empty row id, when the call is not recorded.
    Finished stop(const std::string& callId);
    void stopAll();
    void setPaused(const std::string& callId, bool paused);
    // The call controller's whole new list.
    void callsChanged(const std::vector<CallInfo>& calls);

    // About the session recording the call; a conference session answers before a call's own.
    bool recording(const std::string& callId) const;
    bool recording() const;
    bool paused(const std::string& callId) const;
    bool keeping(const std::string& callId) const;
    bool speaking(const std::string& callId) const;
    bool announced(const std::string& callId) const;  // true without a session
    std::chrono::milliseconds elapsed(const std::string& callId) const;
    std::filesystem::path file(const std::string& callId) const;
    Recording row(const std::string& callId) const;
    std::optional<State> state(const std::string& callId) const;
    std::vector<std::string> subject(const std::string& callId) const;
    std::vector<State> states() const;

    // Relative path of a recording's file under the recordings directory: "YYYY/MM/DD/ID.mp3" by the
    // machine's local date of `start`, or "YYYY/MM/DD/ID/STEM.mp3" for a stem. Every byte of a name
    // other than an ASCII letter, digit, "-" or "_" becomes "-"; an empty name becomes "unnamed".
    static std::string relativePath(const std::string& id, std::chrono::system_clock::time_point start,
                                    const std::string& stem);

private:
    struct Session;

    Session* sessionOf(const std::string& callId) const;
    Session* sessionById(const std::string& recordingId) const;
    AccountRecording policyFor(const std::string& accountId) const;
    void describe(Session& session, const std::vector<CallInfo>& calls);
    void apply(Session& session);
    Finished close(Session& session);
    State snapshot(const Session& session) const;
    void publish();
    void considerAnswered(const std::vector<CallInfo>& calls);

    // Consent.
    ConsentPlan planForTheRoom(const std::vector<std::string>& room, const std::vector<CallInfo>& calls) const;
    bool canTell(const ConsentPlan& plan) const;
    void obtainConsent(Session& session);
    void tellNewcomers(Session& session);
    void noticeProgress(const std::string& recordingId, NoticeProgress progress);

    // Conferences and calls that come and go.
    void moveRecordings(const std::vector<CallInfo>& calls);
    void formConference(const std::vector<CallInfo>& calls);
    static bool wantsStems(const Session& session);
    void stemsOf(Session& session, const RecordingOutcome& outcome) const;
    // The length of a file whose writer failed, as the prober reads it; `counted` without a prober.
    std::int64_t heldIn(const std::string& relative, std::uint64_t counted) const;

    void notWritten(RowWrite write, const Session& session, StoreStatus status) const;

    std::function<void(const Recording&)> writtenListener;
    NotWrittenListener notWrittenListener;
    IRecordingTaps& taps;
    EncoderFactory makeEncoder;
    std::filesystem::path directory;
    IRecordingStore* store;
    IConsentVoice* voice;
    ConsentPlan consent;
    bool keepStems = true;
    std::map<std::string, AccountRecording> accounts;
    std::set<std::string> considered;
    std::vector<std::string> room;
    std::function<void(const std::vector<State>&)> listener;
    std::function<void(const std::string&)> askListener;
    std::function<bool()> roomCheck;
    std::function<void(const Finished&)> endedListener;
    std::function<void(const std::string&, EncoderStatus)> refusalListener;
    RecordingLibrary::Prober prober;
    std::vector<std::unique_ptr<Session>> sessions;
};

}  // namespace kelvane::core
