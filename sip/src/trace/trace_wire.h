#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/lines/sip_trace.h"

namespace kelvane::sip {

// The far end of a message as the stack's log names it.
struct WireEnd {
    std::string transport;  // "UDP", "TCP", "TLS"
    std::string host;       // numeric, without brackets
    std::uint16_t port = 0;
    std::string channel;  // the stack's connection, as logged; one per TCP/TLS connection

    std::string address() const;  // host:port, IPv6 in brackets
    bool operator==(const WireEnd&) const = default;
};

// One of belle-sip's message-level log lines: a message sent whole, or bytes read from a connection.
struct WireLine {
    core::SipDirection direction = core::SipDirection::in;
    WireEnd far;
    std::string bytes;
};

// Recognises "channel [P]: message sent to [T://host:port], size: [N] bytes\n..." and
// "channel [P]: received [N] new bytes from [T://host:port]:\n..."; anything else gives nothing.
std::optional<WireLine> readWireLine(std::string_view logLine);

// Stream transports hand over bytes as they were read: a read may end inside a message or hold
// several. Cuts whole messages out by the end of their headers and their Content-Length.
class MessageSplitter {
public:
    // At most this much waits for the rest of a message; beyond it the buffer is dropped as garbage.
    static constexpr std::size_t kMaxPending = 256 * 1024;

    std::vector<std::string> take(std::string_view bytes);
    bool pending() const { return !buffer_.empty(); }

private:
    std::string buffer_;
};

// The value of the first header of that name (or its compact form; empty for none), trimmed; nothing
// when the message has none. Stops at the end of the headers.
std::optional<std::string> headerValue(std::string_view message, std::string_view name,
                                       std::string_view compact = {});

// Every value of the headers of that name (or its compact form), in message order: leading blanks
// removed, trailing ones kept, values of nothing but blanks left out.
std::vector<std::string> headerValues(std::string_view message, std::string_view name,
                                      std::string_view compact = {});

// The connection named at the front of one of belle-sip's lines: "channel [P]", "channel[P]" or
// "Channel [P]" gives P; anything else gives nothing.
std::string channelNamed(std::string_view logLine);

// "METHOD uri" for a request; "code phrase (CSeq method)" for a response; empty for neither.
std::string summaryOf(std::string_view message);

struct StartLine {
    bool request = false;
    std::string method;  // requests
    std::string uri;     // requests
    int status = 0;      // responses
    std::string phrase;  // responses
};
std::optional<StartLine> startLineOf(std::string_view message);

// The user part of a sip: or sips: URI (brackets, display name and parameters around it allowed);
// empty for any other scheme or no user.
std::string sipUserOf(std::string_view uri);
// The bare URI of a From/To value: "sip:user@host" lower-cased host, without parameters or port.
std::string addressOfRecord(std::string_view headerValue);

// The trace record of one whole message, its credentials masked.
core::SipMessage traceRecordOf(core::SipDirection direction, const WireEnd& far, std::string localAddress,
                               std::string text);

}  // namespace kelvane::sip
