#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kelvane/core/calls/auto_answer.h"
#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/runtime/event_loop.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/settings/account_config.h"
#include "kelvane/core/settings/config_model.h"

namespace kelvane::core {

struct CallPolicy {
    std::chrono::milliseconds ringTimeout{60000};  // an outgoing call's wait for an answer; 0 or less: none
    std::uint64_t maxCalls = 16;                   // at this count no call is placed and none rings
    std::chrono::milliseconds transferTimeout{300000};  // 0 or less: no limit
    DtmfTransport dtmf = DtmfTransport::rfc2833;        // for accounts without a policy of their own
    CallWaiting callWaiting = CallWaiting::allowed;

    bool operator==(const CallPolicy&) const = default;
};

struct AccountCallPolicy {
    DtmfTransport dtmf = DtmfTransport::rfc2833;
    AutoAnswerPolicy autoAnswer;

    bool operator==(const AccountCallPolicy&) const = default;
};

AccountCallPolicy callPolicyFor(const AccountConfig& account);

// What answering a call does to the calls already up.
enum class AnswerMode : std::int32_t { holdTheOthers = 0, endTheOthers = 1 };

// The telephone's call control. It keeps every call, decides on invitations, places, answers and
// ends calls, runs the ring, auto-answer and transfer timers, chooses which calls hear the sound
// device and reports every change of a call through the change callback, once per distinct report.
// Everything runs on the scheduler's loop thread, except lastDialled. The owner registers it with
// ICallBackend::setCallObserver after building it and clears that before destroying it.
class CallController final : public ICallBackend::Observer {
public:
    using ChangeCallback = std::function<void(const CallInfo&)>;
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    CallController(ICallBackend& backend, IScheduler& scheduler, CallPolicy policy, ChangeCallback onChange,
                   WallClock wallClock = {});
    ~CallController() override;
    CallController(const CallController&) = delete;
    CallController& operator=(const CallController&) = delete;

    // The backend learns of a call-waiting change at the next report of a call.
    void setPolicy(CallPolicy policy);
    const CallPolicy& policy() const { return policy_; }
    void setCallWaiting(CallWaiting callWaiting);
    void setDoNotDisturb(bool on);
    bool doNotDisturb() const { return doNotDisturb_; }
    // Any thread.
    std::string lastDialled() const;

    void setAccountPolicy(const std::string& accountId, AccountCallPolicy policy);
    void forgetAccountPolicy(const std::string& accountId);
    AccountCallPolicy accountPolicy(const std::string& accountId) const;

    // The new call's id ("call-1", "call-2", ...), or empty when the controller is full or the target is
    // longer than kLongestCallTarget (dialling.h).
    std::string place(const std::string& accountId, const std::string& target, const std::string& dialled,
                      int redialAttempt = 0, const std::string& origin = {},
                      const std::string& seanceId = {});
    void answer(const std::string& callId, AnswerMode mode = AnswerMode::holdTheOthers);
    void reject(const std::string& callId);
    void hangUp(const std::string& callId);
    void sendDtmf(const std::string& callId, char digit);
    void setMuted(const std::string& callId, bool muted);
    void audioDeviceChanged();

    // In id order (byte-wise: "call-10" before "call-2").
    std::vector<CallInfo> calls() const;
    // The first call that is active and not on hold.
    std::optional<CallInfo> active() const;
    // The active call, else the first call that is not active, else the first call.
    std::optional<CallInfo> current() const;

    // Hold, transfer and conference.
    void hold(const std::string& callId);
    // Makes the call the one the user talks to: holds the others and takes it off hold.
    void activate(const std::string& callId);
    // Holds a call to consult before an attended transfer.
    void beginTransfer(const std::string& callId);
    void cancelTransfer(const std::string& callId);
    // Nothing happens for an empty target or one longer than kLongestCallTarget.
    void transferBlind(const std::string& callId, const std::string& target);
    void transferAttended(const std::string& callId, const std::string& otherCallId);
    // Joins the held calls among these to the conference.
    void merge(const std::vector<std::string>& callIds);
    // Keeps the call and holds the others.
    void split(const std::string& callId);
    void endConference();
    std::vector<CallInfo> conferenceCandidates() const;
    std::vector<CallInfo> transferCandidates(const std::string& callId) const;

private:
    using TimerMap = std::map<std::string, std::uint64_t>;
    using TimerFired = void (CallController::*)(const std::string&);

    // ICallBackend::Observer
    void onIncomingCall(const IncomingCall& in) override;
    void onCallProgress(const CallProgress& progress) override;
    void onRemoteHoldChanged(const std::string& callId, bool held) override;
    void onEarlyMediaChanged(const std::string& callId, bool playing) override;
    void onRemoteIdentityChanged(const std::string& callId, const SipAddress& address) override;
    void onTransferProgress(const TransferProgress& progress) override;
    void onTransferRequested(const std::string& callId, const std::string& newCallId,
                             const std::string& target, const std::string& referredBy) override;
    void onCallReplaced(const std::string& replacedCallId, const std::string& newCallId) override;
    void onSwitchRequest(const std::string& accountId, SwitchRequest request,
                         const std::string& callId) override;

    CallInfo* find(const std::string& callId);
    void notify(const CallInfo& call);
    void note(const std::string& message, const std::string& callId, const std::string& accountId,
              LogLevel level = LogLevel::info) const;
    OtherCalls otherCalls(const std::string& callId, const std::string& accountId) const;
    void tellTheBackendWhatASecondCallerMeets();
    // The record of a call that has just arrived, before it rings or is refused.
    CallInfo callFrom(const IncomingCall& in) const;
    void refused(const IncomingCall& in, CallEndReason reason);
    void answerAutomatically(const std::string& callId);
    void finish(const std::string& callId, CallEndInfo end);
    void routeAudio();
    // Whether it held any.
    bool holdOthers(const std::string& callId);
    void refreshConference();
    void muteConference(bool muted);
    void failTransfer(const std::string& callId, int status);
    void finishTransferred(const std::string& callId);
    void actOnSwitchRequest(const CallInfo& call, SwitchRequest request);

    void arm(TimerMap& timers, const std::string& callId, std::chrono::milliseconds delay, TimerFired fired);
    void disarm(TimerMap& timers, const std::string& callId);
    void scheduleRingTimeout(const std::string& callId);
    void cancelRingTimeout(const std::string& callId) { disarm(ringTimers_, callId); }
    void scheduleAutoAnswer(const std::string& callId, std::chrono::seconds delay);
    void cancelAutoAnswer(const std::string& callId) { disarm(autoAnswerTimers_, callId); }
    void scheduleTransferTimeout(const std::string& callId);
    void cancelTransferTimeout(const std::string& callId) { disarm(transferTimers_, callId); }
    void ringTimedOut(const std::string& callId);
    void autoAnswerDue(const std::string& callId);
    void transferTimedOut(const std::string& callId);

    ICallBackend& backend_;
    IScheduler& scheduler_;
    CallPolicy policy_;
    WallClock wallClock_;
    bool doNotDisturb_ = false;
    mutable std::mutex lastDialledMutex_;
    std::string lastDialled_;
    std::map<std::string, AccountCallPolicy> accountPolicies_;
    ChangeCallback onChange_;
    std::map<std::string, CallInfo> calls_;
    TimerMap ringTimers_;
    TimerMap autoAnswerTimers_;
    TimerMap transferTimers_;
    std::set<std::string> beingTransferred_;
    std::map<std::string, CallInfo> lastReported_;
    std::uint32_t callCounter_ = 0;
    // Timer tasks already taken out by the loop check it, so none runs on a destroyed controller.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kelvane::core
