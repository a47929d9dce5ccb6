#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "kelvane/core/calls/auto_answer.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/settings/account_config.h"

namespace kelvane::core {

// One invitation that reached an account.
struct IncomingCall {
    std::string callId;
    std::string accountId;
    std::string remoteAddress;
    std::string remoteName;  // may be empty
    std::string referredBy;  // the "Referred-By" address, empty when none
    AutoAnswerRequest autoAnswer;
    // none when the call may ring; do-not-disturb or call-waiting-off when the backend, told so
    // beforehand, has already answered it with 486.
    CallEndReason refusedWith = CallEndReason::none;
    std::string seanceId;      // as the far end sent it; may be empty or not a UUID
    bool fromOwnUser = false;  // the caller's user part is the receiving line's own user

    bool operator==(const IncomingCall&) const = default;
};

enum class CallStage : std::int32_t {
    calling = 0,    // the invitation is out, or an incoming call is not answered yet
    early = 1,      // a provisional answer, or the answer is being connected
    confirmed = 2,  // the call is up
    disconnected = 3,
};

// One change of a call's signalling state.
struct CallProgress {
    std::string callId;
    CallStage stage = CallStage::disconnected;
    int status = 0;      // the last SIP status of the invitation, 0 when none came
    std::string reason;  // the reason phrase, or the backend's own sentence for a local failure
    bool endedHere = false;
    LocalFailure failure = LocalFailure::none;
    bool answeredElsewhere = false;

    bool operator==(const CallProgress&) const = default;
};

// One report on a transfer this side asked for (the far end's NOTIFY of the REFER).
struct TransferProgress {
    std::string callId;
    int status = 0;
    bool final = false;
    std::string reason;

    bool operator==(const TransferProgress&) const = default;
};

// One call's audio stream as last sampled; counters run since the stream started. "sent" is from
// this side to the far end. Jitter and round-trip times are microseconds, never negative.
struct CallMediaStats {
    std::uint32_t sentPackets = 0;
    std::uint64_t sentBytes = 0;
    std::uint32_t sentLost = 0;
    std::uint32_t sentDiscarded = 0;
    std::int32_t sentJitterUs = 0;
    std::int32_t sentJitterMaxUs = 0;
    std::uint32_t receivedPackets = 0;
    std::uint64_t receivedBytes = 0;
    std::uint32_t receivedLost = 0;
    std::uint32_t receivedDiscarded = 0;
    std::int32_t receivedJitterUs = 0;
    std::int32_t receivedJitterMaxUs = 0;
    std::int32_t roundTripUs = 0;
    std::int32_t roundTripMaxUs = 0;
    std::string codec;
    std::uint32_t clockRate = 0;
    std::uint32_t sentPayload = 0;
    std::uint32_t receivedPayload = 0;
    std::string localAddress;
    std::string remoteAddress;
    bool encrypted = false;

    bool operator==(const CallMediaStats&) const = default;
};

// One call's media as the telephone reports it: who and where the call stands, how long it has been
// connected and its stream's last reading.
struct CallMedia {
    std::string callId;
    std::string number;  // user part of the far end's address
    std::string name;
    CallState state = CallState::idle;
    CallDirection direction = CallDirection::outgoing;
    std::int64_t connectedSeconds = 0;  // whole seconds since it first became active; 0 before
    bool hasStats = false;
    CallMediaStats stats;  // default without statistics

    bool operator==(const CallMedia&) const = default;
};

// Whether a packet count went down between two samples, that is, the stream started again.
bool streamRestarted(const CallMediaStats& previous, const CallMediaStats& current);

// The calls of the SIP stack. Every observer slot runs on the engine's loop thread.
class ICallBackend {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void onIncomingCall(const IncomingCall& call) = 0;
        virtual void onCallProgress(const CallProgress& progress) = 0;
        // The far end put this side on hold, or took it off.
        virtual void onRemoteHoldChanged(const std::string& callId, bool held) = 0;
        // The far end started or stopped sending audio before answering.
        virtual void onEarlyMediaChanged(const std::string& callId, bool playing) = 0;
        virtual void onRemoteIdentityChanged(const std::string& callId, const SipAddress& address) = 0;
        virtual void onTransferProgress(const TransferProgress& progress) = 0;
        // The far end of callId asked for a transfer; the backend has already started newCallId to target.
        virtual void onTransferRequested(const std::string& callId, const std::string& newCallId,
                                         const std::string& target, const std::string& referredBy) = 0;
        // An invitation with Replaces arrived: newCallId takes the place of replacedCallId.
        virtual void onCallReplaced(const std::string& replacedCallId, const std::string& newCallId) = 0;
        // callId names the call the switch means, or is empty.
        virtual void onSwitchRequest(const std::string& accountId, SwitchRequest request,
                                     const std::string& callId) = 0;
    };

    virtual ~ICallBackend() = default;
    // Null detaches; the backend drops events while no observer is set.
    virtual void setCallObserver(Observer* observer) = 0;
    virtual void placeCall(const std::string& callId, const std::string& accountId,
                           const std::string& target) = 0;
    // The seance id to send with the call's requests.
    virtual void noteSeance(const std::string& /*callId*/, const std::string& /*seanceId*/) {}
    virtual void answerCall(const std::string& callId) = 0;
    virtual void rejectCall(const std::string& callId, int status) = 0;
    // While on, every new invitation is answered 486 and reported refused with do-not-disturb.
    virtual void refuseIncomingCalls(bool refuse) = 0;
    // While on, a new invitation that asks for no automatic answer is answered 486 and reported
    // refused with call-waiting-off.
    virtual void refuseSecondCalls(bool refuse) = 0;
    virtual void hangUpCall(const std::string& callId) = 0;
    virtual void setCallMuted(const std::string& callId, bool muted) = 0;
    virtual void holdCall(const std::string& callId) = 0;
    virtual void resumeCall(const std::string& callId) = 0;
    // The sound device hears exactly these calls, and they hear one another.
    virtual void routeAudioTo(const std::vector<std::string>& callIds) = 0;
    // The chosen audio devices changed.
    virtual void reconnectAudio() = 0;
    virtual void transferCall(const std::string& callId, const std::string& target) = 0;
    // Refers the far end of callId to the far end of otherCallId, replacing that call.
    virtual void transferCallToCall(const std::string& callId, const std::string& otherCallId) = 0;
    virtual void sendDtmf(const std::string& callId, char digit, DtmfTransport transport) = 0;
    // Empty for an unknown call or a backend without statistics.
    virtual std::optional<CallMediaStats> callMediaStats(const std::string& callId) const = 0;
};

}  // namespace kelvane::core
