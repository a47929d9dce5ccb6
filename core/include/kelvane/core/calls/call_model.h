#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/calls/auto_answer.h"

namespace kelvane::core {

// Hold is a flag of an active call, not a state.
enum class CallState : std::int32_t {
    idle = 0,
    dialing = 1,
    ringingOut = 2,  // the far end answered provisionally
    ringingIn = 3,
    active = 4,
    ended = 5,
};
// "idle", "dialing", "ringing-out", "ringing-in", "active", "ended"; "unknown" otherwise.
std::string_view toString(CallState state);
std::optional<CallState> parseCallState(std::string_view text);

enum class CallDirection : std::int32_t { outgoing = 0, incoming = 1 };
std::string_view toString(CallDirection direction);  // "unknown" outside the list
std::optional<CallDirection> parseCallDirection(std::string_view text);

enum class CallEndReason : std::int32_t {
    none = 0,
    localHangup = 1,
    remoteHangup = 2,
    replaced = 3,
    transferred = 4,
    busy = 5,
    declined = 6,
    doNotDisturb = 7,
    tooManyCalls = 8,
    callWaitingOff = 9,
    pickedUpElsewhere = 10,
    noAnswer = 11,
    cancelled = 12,
    unavailable = 13,
    numberNotFound = 14,
    notAllowed = 15,
    mediaMismatch = 16,
    serverError = 17,
    unreachable = 18,
    noAudioDevice = 19,
    failed = 20,
};
// Kebab-case texts from "none" to "failed"; "unknown" outside the list, which the parser does not take.
std::string_view toString(CallEndReason reason);
std::optional<CallEndReason> parseCallEndReason(std::string_view text);

enum class TransferState : std::int32_t { none = 0, requested = 1, ringing = 2, succeeded = 3, failed = 4 };
std::string_view toString(TransferState state);  // "unknown" outside the list
std::optional<TransferState> parseTransferState(std::string_view text);

// A failure on this side that the SIP status cannot tell.
enum class LocalFailure : std::int32_t { none = 0, noAudioDevice = 1 };

struct CallEndInfo {
    CallEndReason reason = CallEndReason::none;
    int status = 0;      // the SIP status the ending came with, 0 when none
    std::string detail;  // the reason phrase or the backend's sentence

    bool operator==(const CallEndInfo&) const = default;
};

struct TransferInfo {
    TransferState state = TransferState::none;
    std::string target;            // where the call is being transferred to
    std::string referredBy;        // who asked for it, or the invitation's "Referred-By"
    int status = 0;                // the SIP status the transfer failed with
    std::string otherCall;         // the id of the other call of the transfer
    bool referred = false;         // the far end drove this transfer
    bool madeForTransfer = false;  // this is the new call to the target of a transfer the far end asked for

    bool inFlight() const { return state == TransferState::requested || state == TransferState::ringing; }
    bool operator==(const TransferInfo&) const = default;
};

// One call as every layer sees it. Every field takes part in equality, so any change is reported.
struct CallInfo {
    std::string id;        // the engine's handle
    std::string uuid;      // made when the record is created
    std::string seanceId;  // shared by the calls of one conversation
    std::string accountId;
    CallDirection direction = CallDirection::outgoing;
    std::string remoteUri;
    std::string remoteName;
    std::string dialed;
    CallState state = CallState::idle;
    CallEndInfo end;
    bool muted = false;
    bool held = false;        // this side holds the call
    bool heldByThem = false;  // the far end holds it
    bool earlyMedia = false;
    bool farEndRings = false;  // the far end answered 180; never cleared
    bool fromOwnUser = false;  // an incoming call from the receiving line's own user name
    TransferInfo transfer;
    AutoAnswer autoAnswer = AutoAnswer::no;
    std::chrono::seconds autoAnswerAfter{0};
    bool inConference = false;
    std::optional<std::chrono::steady_clock::time_point> connectedAt;  // first time active
    std::chrono::system_clock::time_point firstReportedAt{};
    std::chrono::system_clock::time_point standingSince{};
    int attempt = 0;       // 0 placed by the user, n the n-th automatic redial
    std::string redialOf;  // on the first redial attempt, the call it repeats
    std::optional<std::chrono::steady_clock::time_point> startedAt;

    // The display name, else the user part of the far end's address.
    std::string remoteLabel() const;
    // The user part of the far end's address, unless the label already says it.
    std::string remoteDetail() const;
    bool holdsTheAudio() const;
    bool canTransfer() const;
    bool canSendDtmf() const;
    bool everConnected() const { return connectedAt.has_value(); }
    bool answeredAutomatically() const { return autoAnswer != AutoAnswer::no; }

    bool operator==(const CallInfo&) const = default;
};

// Over a list of calls the first match wins.
bool aCallIsUp(std::span<const CallInfo> calls);
bool onTheLine(const CallInfo& call);
// The first active, un-held call on the account.
std::optional<CallInfo> callToHold(std::span<const CallInfo> calls, std::string_view accountId);
// The first call ringing in on the account, else the first active held one.
std::optional<CallInfo> callToTalk(std::span<const CallInfo> calls, std::string_view accountId);
// The active calls without a transfer in flight, when there are two or more and one of them is held.
std::vector<CallInfo> conferenceCandidates(std::span<const CallInfo> calls);
// The other active calls on the same account that a transfer of `callId` may go to.
std::vector<CallInfo> transferCandidates(std::span<const CallInfo> calls, std::string_view callId);
bool carriesTheTransferInto(const CallInfo& call, std::string_view otherCallId);
// Whether the call ended because the conversation went on elsewhere (replaced, or a transfer the far
// end drove that was to ourselves or ended within a second of connecting).
bool continuedElsewhere(const CallInfo& call, std::chrono::steady_clock::time_point now,
                        std::string_view ownUser);
// Whether "Reason" header values say the call was completed elsewhere (SIP cause 200 or Q.850 cause 26).
bool saysCompletedElsewhere(std::span<const std::string> values);
CallEndReason classifyCallEnd(int status, bool endedHere, bool answeredElsewhere, LocalFailure failure);
// "idle", "dialing", "ringing-out", "ringing-in", "ended", or for an active call "conference", "hold",
// "onhold" (held by the far end) or "active".
std::string_view standingOf(const CallInfo& call);
bool sameStanding(const CallInfo& a, const CallInfo& b);
bool talkingToOurselves(const CallInfo& call, std::string_view ownUser);
// A decimal digit, '*', '#' or 'A' to 'D' (capitals only).
bool isDtmfDigit(char c);

}  // namespace kelvane::core
