#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kelvane/core/calls/call_controller.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/calls/redial.h"
#include "kelvane/core/contacts/contact.h"
#include "kelvane/core/contacts/contact_book.h"
#include "kelvane/core/recording/encoder_status.h"
#include "kelvane/core/recording/recording_controller.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::ui {

// The calls happening now as the interface shows them, and the one place where the interface asks the
// telephone to act on them. It keeps its own copy of every call the engine reports, decides which one is
// current, derives the ringing state and the tones to play, and turns each key press into a job posted to
// the engine thread. It never waits for an answer: the engine's next report is the answer.
//
// GUI thread only. The controllers are the engine's and must outlive it; they are touched only inside
// posted jobs, except the call controller's last dialled text, which it reads under that controller's lock.
// A posted job carries the controller it calls and copies of what it needs, never this object.
class CallViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY callChanged)
    Q_PROPERTY(bool hasCall READ hasCall NOTIFY hasCallChanged)
    Q_PROPERTY(bool ended READ ended NOTIFY callChanged)
    Q_PROPERTY(Ending ending READ ending NOTIFY callChanged)
    Q_PROPERTY(State state READ state NOTIFY callChanged)
    Q_PROPERTY(Direction direction READ direction NOTIFY callChanged)
    Q_PROPERTY(QString remoteLabel READ remoteLabel NOTIFY callChanged)
    Q_PROPERTY(QString remoteDetail READ remoteDetail NOTIFY callChanged)
    Q_PROPERTY(QString currentCallId READ currentCallId NOTIFY callChanged)
    Q_PROPERTY(QString accountId READ accountId NOTIFY callChanged)
    Q_PROPERTY(bool muted READ muted NOTIFY callChanged)
    Q_PROPERTY(bool incoming READ incoming NOTIFY callChanged)
    Q_PROPERTY(bool talking READ talking NOTIFY callChanged)
    Q_PROPERTY(bool canSendDtmf READ canSendDtmf NOTIFY callChanged)
    Q_PROPERTY(bool held READ held NOTIFY callChanged)
    Q_PROPERTY(bool heldByThem READ heldByThem NOTIFY callChanged)
    Q_PROPERTY(bool offeringWhileBusy READ offeringWhileBusy NOTIFY callChanged)
    Q_PROPERTY(QString offeredLabel READ offeredLabel NOTIFY callChanged)
    Q_PROPERTY(QString offeredDetail READ offeredDetail NOTIFY callChanged)
    Q_PROPERTY(QVariantList callList READ callList NOTIFY callChanged)
    Q_PROPERTY(bool moreThanTheCard READ moreThanTheCard NOTIFY callChanged)
    Q_PROPERTY(qlonglong connectedAtMs READ connectedAtMs NOTIFY callChanged)
    Q_PROPERTY(qlonglong startedAtMs READ startedAtMs NOTIFY callChanged)
    Q_PROPERTY(qlonglong endedAtMs READ endedAtMs NOTIFY callChanged)
    Q_PROPERTY(qlonglong nowMs READ nowMs NOTIFY nowMsChanged)
    Q_PROPERTY(bool doNotDisturb READ doNotDisturb NOTIFY doNotDisturbChanged)
    Q_PROPERTY(QString lastDialled READ lastDialled NOTIFY lastDialledChanged)
    Q_PROPERTY(QString dialText READ dialText WRITE setDialText NOTIFY dialTextChanged)
    Q_PROPERTY(bool canDial READ canDial NOTIFY dialTextChanged)
    // Transfer and conference.
    Q_PROPERTY(Transfer transfer READ transfer NOTIFY callChanged)
    Q_PROPERTY(QString transferTarget READ transferTarget NOTIFY callChanged)
    Q_PROPERTY(int transferStatus READ transferStatus NOTIFY callChanged)
    Q_PROPERTY(bool transferUnanswered READ transferUnanswered NOTIFY callChanged)
    Q_PROPERTY(bool canTransfer READ canTransfer NOTIFY callChanged)
    Q_PROPERTY(QVariantList transferTargets READ transferTargets NOTIFY callChanged)
    Q_PROPERTY(QString referredBy READ referredBy NOTIFY callChanged)
    Q_PROPERTY(bool inConference READ inConference NOTIFY callChanged)
    Q_PROPERTY(QVariantList conferenceList READ conferenceList NOTIFY callChanged)
    Q_PROPERTY(bool canMerge READ canMerge NOTIFY callChanged)
    Q_PROPERTY(QString mergePartner READ mergePartner NOTIFY callChanged)
    // Redial.
    Q_PROPERTY(bool canRedial READ canRedial NOTIFY callChanged)
    Q_PROPERTY(bool redialling READ redialling NOTIFY redialChanged)
    Q_PROPERTY(QString redialNumber READ redialNumber NOTIFY redialChanged)
    Q_PROPERTY(int redialAttempts READ redialAttempts NOTIFY redialChanged)
    Q_PROPERTY(qlonglong redialNextAtMs READ redialNextAtMs NOTIFY redialChanged)
    Q_PROPERTY(qlonglong redialGiveUpAtMs READ redialGiveUpAtMs NOTIFY redialChanged)
    Q_PROPERTY(bool redialWaiting READ redialWaiting NOTIFY redialChanged)
    Q_PROPERTY(Redial redialEnded READ redialEnded NOTIFY redialChanged)
    // Recording.
    Q_PROPERTY(bool recording READ recording NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingShown READ recording NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingPaused READ recordingPaused NOTIFY recordingChanged)
    Q_PROPERTY(bool recordingKeeping READ recordingKeeping NOTIFY recordingChanged)
    Q_PROPERTY(bool askingToRecord READ askingToRecord NOTIFY recordingChanged)
    Q_PROPERTY(bool canRecord READ canRecord NOTIFY recordingChanged)
    Q_PROPERTY(bool canStartRecording READ canStartRecording NOTIFY recordingChanged)

public:
    enum class State : int { Idle = 0, Dialing = 1, RingingOut = 2, RingingIn = 3, Active = 4, Ended = 5 };
    Q_ENUM(State)
    enum class Direction : int { Outgoing = 0, Incoming = 1 };
    Q_ENUM(Direction)
    enum class Ending : int {
        None = 0,
        LocalHangup = 1,
        RemoteHangup = 2,
        Transferred = 3,
        Busy = 4,
        Declined = 5,
        NoAnswer = 6,
        Cancelled = 7,
        Unavailable = 8,
        NumberNotFound = 9,
        NotAllowed = 10,
        MediaMismatch = 11,
        ServerError = 12,
        Unreachable = 13,
        NoAudioDevice = 14,
        Failed = 15,
        PickedUpElsewhere = 16,
    };
    Q_ENUM(Ending)
    enum class Transfer : int {
        NoTransfer = 0,
        TransferRequested = 1,
        TransferRinging = 2,
        TransferSucceeded = 3,
        TransferFailed = 4,
    };
    Q_ENUM(Transfer)
    // The continuous or short sound a call wants played.
    enum class Tone : int {
        None = 0,
        Ringtone = 1,
        Ringback = 2,
        Disconnect = 3,
        AutoAnswered = 4,
        Engaged = 5,
    };
    Q_ENUM(Tone)
    enum class Redial : int { Running = 0, Answered = 1, Stopped = 2, Pointless = 3, Exhausted = 4 };
    Q_ENUM(Redial)
    // Why a recording of the current call did not start.
    enum class Refusal : int { NoRoom = 0, Unknown = 1 };
    Q_ENUM(Refusal)

    using Post = std::function<void(std::function<void()>)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using StartHook = std::function<void(const QString& callId)>;
    using PauseHook = std::function<void(const QString& callId, bool pause)>;

    // How long a referral stays shown, whatever the linger of ended calls.
    static constexpr std::chrono::milliseconds kReferralShown{3000};

    // `post` runs a job later on the engine thread and must be given; an empty clock reads the steady clock.
    CallViewModel(core::CallController& calls, core::RedialController& redial, Post post, Clock clock,
                  QObject* parent = nullptr);

    // --- The program's entry points (GUI thread).
    void callUpdated(const core::CallInfo& call);
    void setDialAccount(const core::AccountConfig& account);
    void redialUpdated(const core::RedialController::State& state);
    void recordingAsked(const QString& callId);
    void noteRecordingRefused(const QString& callId, core::EncoderStatus status);
    void setRecordingActions(StartHook start, PauseHook pause);
    void setRecordingRules(std::vector<core::RecordingController::State> recordings);
    // How long an ended call stays listed (3000 ms until set); a negative value counts as 0.
    void setEndedShownMs(int ms);
    int endedShownMs() const { return static_cast<int>(linger_.count()); }
    // For the tray: every listed call, hidden ones too, in list order; the running recordings last given.
    const std::vector<core::CallInfo>& calls() const { return calls_; }
    const std::vector<core::RecordingController::State>& recordingStates() const { return recordings_; }

    // --- Properties.
    bool busy() const;
    bool hasCall() const { return current() != nullptr; }
    bool ended() const;
    Ending ending() const;
    State state() const;
    Direction direction() const;
    QString remoteLabel() const;
    QString remoteDetail() const;
    QString currentCallId() const;
    QString accountId() const;
    bool muted() const;
    bool incoming() const;
    bool talking() const;
    bool canSendDtmf() const;
    bool held() const;
    bool heldByThem() const;
    bool offeringWhileBusy() const;
    QString offeredLabel() const;
    QString offeredDetail() const;
    QVariantList callList() const;
    bool moreThanTheCard() const;
    qlonglong connectedAtMs() const;
    qlonglong startedAtMs() const;
    qlonglong endedAtMs() const;
    qlonglong nowMs() const;
    bool doNotDisturb() const { return doNotDisturb_; }
    QString lastDialled() const;
    QString dialText() const { return dialText_; }
    void setDialText(const QString& text);
    bool canDial() const;

    Transfer transfer() const;
    QString transferTarget() const;
    int transferStatus() const;
    bool transferUnanswered() const;
    bool canTransfer() const;
    QVariantList transferTargets() const;
    QString referredBy() const;
    bool inConference() const;
    QVariantList conferenceList() const;
    bool canMerge() const;
    QString mergePartner() const;

    bool canRedial() const;
    bool redialling() const { return redial_.active; }
    QString redialNumber() const;
    int redialAttempts() const { return redial_.attempts; }
    qlonglong redialNextAtMs() const;
    qlonglong redialGiveUpAtMs() const;
    bool redialWaiting() const { return redial_.waiting; }
    Redial redialEnded() const;

    bool recording() const;
    bool recordingPaused() const;
    bool recordingKeeping() const;
    bool askingToRecord() const;
    bool canRecord() const;
    bool canStartRecording() const;

public Q_SLOTS:
    void dial();
    void answer();
    void answerEndingOthers();
    void reject();
    void hangUp();
    void toggleMute();
    void toggleHold();
    void toggleHoldCall(const QString& callId);
    void select(const QString& callId);
    void rejectCall(const QString& callId);
    void hangUpCall(const QString& callId);
    void setContacts(std::vector<core::Contact> contacts);
    void setLines(std::vector<core::AccountConfig> lines);
    void tick();
    void toggleDoNotDisturb();
    void offerLastDialled();
    QString dialable(const QString& typed) const;

    void beginTransfer();
    void cancelTransfer();
    void transferNow(const QString& target);
    void askFirst(const QString& target);
    void transferToCall(const QString& callId);
    void merge();
    void split();
    void hangUpConference();
    void sendDtmf(const QString& digit);
    void startRedial();
    void cancelRedial();

    void toggleRecording();
    void answerRecording(bool yes);

Q_SIGNALS:
    void callChanged();
    void hasCallChanged();
    void recordingChanged();
    void recordingRefused(kelvane::ui::CallViewModel::Refusal why);
    void nowMsChanged();
    void dialTextChanged();
    void doNotDisturbChanged();
    void lastDialledChanged();
    void ringingStarted();
    void ringingStopped();
    void toneWanted(kelvane::ui::CallViewModel::Tone tone);
    void redialChanged();
    void redialGotThrough();
    void dtmfPressed(QString digit);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Referral {
        TimePoint seenAt;
        bool expired = false;
    };

    // Computes the current call afresh and remembers its id; null when there is none.
    const core::CallInfo* current() const;
    const core::CallInfo* find(const std::string& callId) const;
    const core::CallInfo* firstRingingIn() const;
    const core::AccountConfig& accountOf(const core::CallInfo& call) const;
    bool hidden(const core::CallInfo& call) const;
    bool isRecorded(const std::string& callId) const;
    const core::RecordingController::State* recordingOfCurrent() const;
    qlonglong endedAtOf(const std::string& callId) const;
    qlonglong asMs(TimePoint time) const;

    void announce();
    void drop(const std::string& callId);
    void playTones(const core::CallInfo& report);
    bool forgetQuestion(const std::string& callId);
    // Posts one job that runs the call controller's operation on the engine thread.
    void onEngine(std::function<void(core::CallController&)> job);

    core::CallController& callController_;
    core::RedialController& redialController_;
    Post post_;
    Clock clock_;
    std::chrono::milliseconds linger_{3000};

    std::vector<core::CallInfo> calls_;
    core::ContactBook book_;
    std::vector<core::AccountConfig> lines_;
    core::AccountConfig dialAccount_;
    std::map<std::string, std::string> reportedNames_;
    std::map<std::string, TimePoint> endedAt_;
    std::map<std::string, Referral> referrals_;
    std::set<std::string> beeped_;
    std::set<std::string> loopedPartners_;
    std::string selectedId_;
    mutable std::string lastCurrentId_;
    bool hasCall_ = false;
    bool ringing_ = false;
    int lastTone_ = 0;
    std::string lastDialled_;
    QString dialText_;
    // Our copy of the do-not-disturb flag: the controller's own is read and written on the engine thread only.
    bool doNotDisturb_ = false;

    core::RedialController::State redial_;
    std::string redialOrigin_;

    std::vector<core::RecordingController::State> recordings_;
    std::vector<std::string> askList_;
    StartHook startHook_;
    PauseHook pauseHook_;
};

}  // namespace kelvane::ui
