#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

enum class SipDirection : std::int32_t {
    in = 0,   // received by this telephone
    out = 1,  // sent by this telephone
};
// "in", "out"; "unknown" otherwise.
std::string_view toString(SipDirection direction);
std::optional<SipDirection> parseSipDirection(std::string_view text);

// One SIP message as it went over the wire.
struct SipMessage {
    std::uint64_t sequence = 0;  // given by the trace; the producer leaves it 0
    std::chrono::system_clock::time_point at{};
    SipDirection direction = SipDirection::in;
    std::string transport;      // as the SIP stack names it
    std::string localAddress;   // address:port
    std::string remoteAddress;  // address:port
    std::string summary;        // method and request URI, or status, phrase and "(CSeq method)"
    std::string callId;         // empty when the message has none
    std::string text;           // the whole message, secrets masked

    bool operator==(const SipMessage&) const = default;
};

// Receives every SIP message the backend sends or receives, on the SIP stack's own threads.
class ISipTraceSink {
public:
    virtual ~ISipTraceSink() = default;
    virtual void onSipMessage(SipMessage message) = 0;
};

// The most recent messages, numbered on arrival and bounded by count and by bytes of text. Written from
// the SIP stack's threads and read from the interface's, so every operation holds the one mutex.
class SipTrace : public ISipTraceSink {
public:
    SipTrace(std::size_t messageLimit, std::size_t byteLimit);
    ~SipTrace() override;
    SipTrace(const SipTrace&) = delete;
    SipTrace& operator=(const SipTrace&) = delete;

    // Masks secrets in the text (`redact`: credentials of authorization headers and the like) before
    // keeping it, whatever the producer did.
    void onSipMessage(SipMessage message) override;

    std::vector<SipMessage> messages() const;  // oldest first
    std::size_t size() const;
    std::uint64_t dropped() const;  // removed by the limits since construction or `clear`
    // Empties the trace; the numbering goes on.
    void clear();

private:
    mutable std::mutex mutex_;
    std::uint64_t nextSequence_ = 1;
    std::vector<SipMessage> messages_;
    std::size_t messageLimit_;
    std::size_t byteLimit_;
    std::size_t bytesHeld_ = 0;
    std::uint64_t dropped_ = 0;
};

// The value of the first header line that begins with `name` (lower case, with its colon, e.g.
// "server:"), trimmed of blanks and tabs; empty when no header line is longer than the name.
std::string headerInMessage(std::string_view message, std::string_view name);

}  // namespace kelvane::core
