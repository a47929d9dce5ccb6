#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/lines/sip_trace.h"
#include "trace/trace_wire.h"

namespace kelvane::sip {

// A request as it arrived: what the stack's callbacks do not tell (where it came from, its
// Request-URI), kept for a short while so a callback can look it up.
struct ReceivedRequest {
    std::string method;
    std::string callId;
    std::string cseq;  // the CSeq header's value, e.g. "7 NOTIFY"
    std::string requestUser;
    std::string from;  // the From header's value
    WireEnd source;
};

// A message received within a dialog, whole, as it arrived; `sequence` grows with every one.
struct DialogMessage {
    std::uint64_t sequence = 0;
    StartLine start;
    std::string callId;
    std::string cseq;
    std::string text;
    WireEnd source;
};

// The final answer to a REGISTER, as it arrived.
struct RegisterAnswer {
    int status = 0;
    std::string phrase;
    std::string server;  // its "Server", else its "User-Agent"
    WireEnd far;
    bool expiresZero = false;  // it granted no time: its Expires, or its Contact's expires, is 0
};

// Reads the SIP messages out of belle-sip's message-level log lines. It feeds the trace sink, tells
// the switch listener the "Server" header of each response, remembers where recent requests came from
// and over which flow each registration was accepted. Safe on any thread; never calls the stack.
class TraceReader {
public:
    static constexpr std::size_t kRecentRequests = 64;
    static constexpr std::size_t kDialogMessages = 256;
    static constexpr std::size_t kSdpCalls = 64;

    // One line of the stack's log; lines of other domains than belle-sip's are ignored.
    void take(std::string_view domain, std::string_view text);

    // Null detaches; returns once no call into the old sink is under way.
    void setSink(core::ISipTraceSink* sink);
    void setServerListener(std::function<void(std::string)> listener);

    std::optional<ReceivedRequest> receivedRequest(std::string_view callId, std::string_view cseq) const;
    // The messages received with this Call-ID after the one numbered `after`, oldest first; REGISTER
    // transactions are left out. Only the last kDialogMessages of all calls are kept.
    std::vector<DialogMessage> receivedSince(std::string_view callId, std::uint64_t after) const;
    // The number of the last message kept for dialogs: what arrives later is numbered above it.
    std::uint64_t lastSequence() const;
    // The SDP body of the last message with this Call-ID sent (out) or received (in) that carried one;
    // empty for none. Only the last kSdpCalls Call-IDs are kept.
    std::string lastSdp(std::string_view callId, core::SipDirection direction) const;
    // Where the last 2xx answer to a REGISTER of this address of record came from.
    std::optional<WireEnd> registrarFlow(std::string_view addressOfRecord) const;
    // The last final answer to a REGISTER of this address of record since the last take, taken out.
    std::optional<RegisterAnswer> takeRegisterAnswer(std::string_view addressOfRecord);
    // Forgets every connection, request and flow (the stack stopped).
    void reset();

private:
    void message(core::SipDirection direction, const WireEnd& far, std::string text);
    void keepSdp(core::SipDirection direction, const std::string& text);
    void keepForDialogs(const StartLine& start, const WireEnd& far, const std::string& text);
    std::string localAddressFor(core::SipDirection direction, const WireEnd& far,
                                std::string_view text) const;

    mutable std::mutex lock_;
    core::ISipTraceSink* sink_ = nullptr;
    std::function<void(std::string)> serverListener_;
    std::string lastChannel_;
    std::map<std::string, std::string, std::less<>> localAddresses_;  // by channel
    std::map<std::string, MessageSplitter, std::less<>> streams_;     // by channel
    std::deque<ReceivedRequest> recent_;
    std::deque<DialogMessage> dialogs_;
    std::uint64_t sequence_ = 0;
    struct Sdps {
        std::uint64_t touched = 0;
        std::string sent;
        std::string received;
    };
    std::map<std::string, Sdps, std::less<>> sdps_;  // by Call-ID
    std::uint64_t sdpTouches_ = 0;
    std::map<std::string, WireEnd, std::less<>> flows_;           // by address of record
    std::map<std::string, RegisterAnswer, std::less<>> answers_;  // by address of record
};

}  // namespace kelvane::sip
