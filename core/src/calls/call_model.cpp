/*
 * Gives the call enums their text forms and answers questions about a set of call snapshots. These
 * cover which call holds the audio, which to hold or pick up next, which calls can join a
 * conference or a transfer, and whether an ended call lives on in another call. It also maps a SIP
 * final status to an end reason and scans Reason header values for a completed-elsewhere cause.
 * Every function is stateless and reads only the snapshots and strings it is given.
 */
#include "kelvane/core/calls/call_model.h"

#include <array>

#include "kelvane/core/calls/dialling.h"
#include "model_text.h"

namespace kelvane::core {

namespace mt = model_text;

namespace {
// Each table serves both toString and the matching parse function, so renaming an entry changes
// the text written and the text accepted alike.
constexpr std::array<std::string_view, 6> kStateTexts{"idle",       "dialing", "ringing-out",
                                                      "ringing-in", "active",  "ended"};
constexpr std::array<std::string_view, 2> kDirectionTexts{"outgoing", "incoming"};
constexpr std::array<std::string_view, 21> kEndTexts{"none",
                                                     "local-hangup",
                                                     "remote-hangup",
                                                     "replaced",
                                                     "transferred",
                                                     "busy",
                                                     "declined",
                                                     "do-not-disturb",
                                                     "too-many-calls",
                                                     "call-waiting-off",
                                                     "picked-up-elsewhere",
                                                     "no-answer",
                                                     "cancelled",
                                                     "unavailable",
                                                     "number-not-found",
                                                     "not-allowed",
                                                     "media-mismatch",
                                                     "server-error",
                                                     "unreachable",
                                                     "no-audio-device",
                                                     "failed"};
constexpr std::array<std::string_view, 5> kTransferTexts{"none", "requested", "ringing", "succeeded",
                                                         "failed"};

bool isActive(const CallInfo& call) {
    return call.state == CallState::active;
}

// The cause of one reason's parameters, when the first "cause" among them is a number of at most 9999.
std::optional<int> causeOf(std::string_view parameters) {
    while (true) {
        auto semi = parameters.find(';');
        std::string_view item = parameters.substr(0, semi);
        // Items without '=' are skipped, and only the first item named cause (in any case, spaces
        // trimmed) is read; a later cause is never looked at.
        if (auto equals = item.find('='); equals != std::string_view::npos) {
            if (mt::equalsNoCase(mt::trimSpaces(item.substr(0, equals)), "cause")) {
                std::string_view value = mt::unquoted(mt::trimSpaces(item.substr(equals + 1)));
                // The value may be quoted, but it must be all digits after unquoting, or the whole
                // parameter list yields nothing.
                if (!mt::allDigits(value)) return std::nullopt;
                int cause = 0;
                for (char c : value) {
                    // The bound is checked before each multiply, so the running value never
                    // exceeds 99999 and cannot overflow. For "123456" it reaches 12345 and stops
                    // at the next digit; the check after the loop rejects "12345" itself.
                    if (cause > 9999) return std::nullopt;
                    cause = cause * 10 + (c - '0');
                }
                if (cause > 9999) return std::nullopt;
                return cause;
            }
        }
        if (semi == std::string_view::npos) return std::nullopt;
        parameters.remove_prefix(semi + 1);
    }
}
}  // namespace

std::string_view toString(CallState state) {
    return mt::textOf(kStateTexts, state, "unknown");
}
std::optional<CallState> parseCallState(std::string_view text) {
    return mt::valueOf<CallState>(kStateTexts, text);
}

std::string_view toString(CallDirection direction) {
    return mt::textOf(kDirectionTexts, direction, "unknown");
}
std::optional<CallDirection> parseCallDirection(std::string_view text) {
    return mt::valueOf<CallDirection>(kDirectionTexts, text);
}

std::string_view toString(CallEndReason reason) {
    return mt::textOf(kEndTexts, reason, "unknown");
}
std::optional<CallEndReason> parseCallEndReason(std::string_view text) {
    return mt::valueOf<CallEndReason>(kEndTexts, text);
}

std::string_view toString(TransferState state) {
    return mt::textOf(kTransferTexts, state, "unknown");
}
std::optional<TransferState> parseTransferState(std::string_view text) {
    return mt::valueOf<TransferState>(kTransferTexts, text);
}

std::string CallInfo::remoteLabel() const {
    // Shows the sent display name, else the URI's user part.
    return remoteName.empty() ? sipUserPart(remoteUri) : remoteName;
}

// Gives the user part only when it adds something to the label. Name "Reception" with sip:100@host
// gives "100"; with no name the label already is "100", so the detail is empty.
std::string CallInfo::remoteDetail() const {
    std::string user = sipUserPart(remoteUri);
    return user == remoteLabel() ? std::string() : user;
}

// Being held by the far end does not stop a call from holding the audio here; only our own hold
// does.
bool CallInfo::holdsTheAudio() const {
    return isActive(*this) && !held;
}

bool CallInfo::canTransfer() const {
    return isActive(*this) && !transfer.inFlight() && !inConference;
}

// DTMF needs an active call that neither side holds and that is not mixed into a conference.
bool CallInfo::canSendDtmf() const {
    return isActive(*this) && !held && !heldByThem && !inConference;
}

// Ringing and dialling calls count as on the line; only idle and ended calls do not.
bool onTheLine(const CallInfo& call) {
    return call.state != CallState::idle && call.state != CallState::ended;
}

bool aCallIsUp(std::span<const CallInfo> calls) {
    for (const auto& call : calls)
        if (onTheLine(call)) return true;
    return false;
}

// Returns the first match in span order: an active call on that account that we have not put on
// hold.
std::optional<CallInfo> callToHold(std::span<const CallInfo> calls, std::string_view accountId) {
    for (const auto& call : calls)
        if (call.accountId == accountId && isActive(call) && !call.held) return call;
    return std::nullopt;
}

// A call ringing in on the account is picked up before any held call is resumed.
std::optional<CallInfo> callToTalk(std::span<const CallInfo> calls, std::string_view accountId) {
    for (const auto& call : calls)
        if (call.accountId == accountId && call.state == CallState::ringingIn) return call;
    for (const auto& call : calls)
        if (call.accountId == accountId && isActive(call) && call.held) return call;
    return std::nullopt;
}

// Gathers active calls with no transfer under way. The result stays empty unless there are at
// least two and one of them is held. One active and one held call give both; two unheld active
// calls give none.
std::vector<CallInfo> conferenceCandidates(std::span<const CallInfo> calls) {
    std::vector<CallInfo> candidates;
    bool anyHeld = false;
    for (const auto& call : calls) {
        if (!isActive(call) || call.transfer.inFlight()) continue;
        anyHeld = anyHeld || call.held;
        candidates.push_back(call);
    }
    if (candidates.size() < 2 || !anyHeld) candidates.clear();
    return candidates;
}

// Lists the other transferable calls on the same account as the call with this id. The result is
// empty when that call is missing or cannot itself be transferred.
std::vector<CallInfo> transferCandidates(std::span<const CallInfo> calls, std::string_view callId) {
    const CallInfo* first = nullptr;
    for (const auto& call : calls) {
        if (call.id == callId) {
            first = &call;
            break;
        }
    }
    if (first == nullptr || !first->canTransfer()) return {};
    std::vector<CallInfo> candidates;
    for (const auto& call : calls)
        if (call.id != callId && call.canTransfer() && call.accountId == first->accountId)
            candidates.push_back(call);
    return candidates;
}

bool carriesTheTransferInto(const CallInfo& call, std::string_view otherCallId) {
    return call.fromOwnUser && call.transfer.referred && call.transfer.inFlight() &&
           call.transfer.otherCall == otherCallId;
}

// A replaced call always continued elsewhere. A transferred call counts only when it was referred
// and names its successor. It then counts when it never connected, when it was connected to our
// own user, or when it was connected for under a second. For example, connected 0.4 s before now
// counts, while 3 s does not, so that call gets its own row.
bool continuedElsewhere(const CallInfo& call, std::chrono::steady_clock::time_point now,
                        std::string_view ownUser) {
    if (call.end.reason == CallEndReason::replaced) return true;
    if (call.end.reason != CallEndReason::transferred || !call.transfer.referred ||
        call.transfer.otherCall.empty())
        return false;
    if (!call.everConnected()) return true;
    if (talkingToOurselves(call, ownUser)) return true;
    return now - *call.connectedAt < std::chrono::seconds(1);
}

// Each value may hold several comma-separated reasons of the form protocol;parameters. Protocol
// names match in any case, so "SIP ;cause=200" returns true, and a reason without ';' is skipped.
bool saysCompletedElsewhere(std::span<const std::string> values) {
    for (const auto& value : values) {
        std::string_view rest = value;
        while (true) {
            auto comma = rest.find(',');
            std::string_view reason = mt::trimSpaces(rest.substr(0, comma));
            if (auto semi = reason.find(';'); semi != std::string_view::npos) {
                std::string_view protocol = mt::trimSpaces(reason.substr(0, semi));
                auto cause = causeOf(reason.substr(semi + 1));
                if (cause && ((mt::equalsNoCase(protocol, "sip") && *cause == 200) ||
                              (mt::equalsNoCase(protocol, "q.850") && *cause == 26)))
                    return true;
            }
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    }
    return false;
}

// A missing audio device comes first, then a hangup on this side, then an answer elsewhere; only
// after those does the status decide. For example, 486 gives busy, 502 falls into the 5xx range as
// serverError, 200 gives remoteHangup, and 302 ends as failed.
CallEndReason classifyCallEnd(int status, bool endedHere, bool answeredElsewhere, LocalFailure failure) {
    if (failure == LocalFailure::noAudioDevice) return CallEndReason::noAudioDevice;
    if (endedHere) return CallEndReason::localHangup;
    if (answeredElsewhere) return CallEndReason::pickedUpElsewhere;
    switch (status) {
        case 401:
        case 403:
        case 407:
            return CallEndReason::notAllowed;
        case 404:
        case 484:
            return CallEndReason::numberNotFound;
        case 408:
            return CallEndReason::noAnswer;
        case 480:
            return CallEndReason::unavailable;
        case 486:
        case 600:
            return CallEndReason::busy;
        case 487:
            return CallEndReason::cancelled;
        case 488:
        case 606:
            return CallEndReason::mediaMismatch;
        case 603:
            return CallEndReason::declined;
        case 0:
            return CallEndReason::unreachable;
        default:
            break;
    }
    if (status >= 200 && status <= 299) return CallEndReason::remoteHangup;
    if (status >= 500 && status <= 599) return CallEndReason::serverError;
    return CallEndReason::failed;
}

// Finer than the state text: an active call splits by conference, then our hold, then the far
// end's hold. A conferenced call that is also held reads "conference".
std::string_view standingOf(const CallInfo& call) {
    switch (call.state) {
        case CallState::idle:
            return "idle";
        case CallState::dialing:
            return "dialing";
        case CallState::ringingOut:
            return "ringing-out";
        case CallState::ringingIn:
            return "ringing-in";
        case CallState::ended:
            return "ended";
        case CallState::active:
            if (call.inConference) return "conference";
            if (call.held) return "hold";
            if (call.heldByThem) return "onhold";
            return "active";
    }
    return "unknown";
}

bool sameStanding(const CallInfo& a, const CallInfo& b) {
    return standingOf(a) == standingOf(b);
}

// An empty own user never matches. Otherwise the URI's user part is compared case-insensitively.
bool talkingToOurselves(const CallInfo& call, std::string_view ownUser) {
    return !ownUser.empty() && mt::equalsNoCase(sipUserPart(call.remoteUri), ownUser);
}

bool isDtmfDigit(char c) {
    // Only uppercase A to D count, besides digits, '*' and '#'.
    return mt::isDigit(c) || c == '*' || c == '#' || (c >= 'A' && c <= 'D');
}

}  // namespace kelvane::core
