#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::sip {

// What the SIP port lets through to the stack's parser, whose cost grows with the square of a line's
// length and which trusts a request to carry the headers every transaction needs.
struct MessageLimits {
    static constexpr std::size_t kMessage = 8 * 1024;  // start line, headers and body
    static constexpr std::size_t kLine = 2 * 1024;     // one line of the head, without its CRLF
};

// The head of one message: the start line and the headers, ending with the empty line.
struct HeadVerdict {
    std::string refusal;                       // empty when the head may pass
    std::optional<std::size_t> contentLength;  // declared, when the head has one
};

// Judges a complete head (it ends with "\r\n\r\n"). Refused: a NUL byte, a line above the limit, a
// start line that is neither a request nor a response, a header line that is not a token, a colon
// and a value (folded lines go with the header above), a Content-Length that is not a number or
// differs from another one, and what the stack reads from every message without looking whether it
// could: a missing Via, From, To, Call-ID or CSeq, two of any but Via, a Call-ID outside its grammar,
// a From, To or (in a request) Contact or Refer-To the stack cannot make an address of, a topmost
// Via whose branch lacks "z9hG4bK"; and last what the stack's own parser does not read whole or
// reads without those addresses and Call-ID (`stackReadingOf`).
HeadVerdict judgeHead(std::string_view head);

// Judges one datagram: exactly one message, no longer than the limit, whose body is exactly what
// Content-Length declares (none without one). Empty when it may pass, else why not.
std::string judgeDatagram(std::string_view datagram);

// Where a head that begins at the front of `bytes` ends (after its "\r\n\r\n"); nothing when the
// bytes do not hold its end yet.
std::optional<std::size_t> headEnd(std::string_view bytes);

}  // namespace kelvane::sip
