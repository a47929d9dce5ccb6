/*
 * Parses belle-sip's wire log lines and the SIP text they carry. readWireLine splits a line into
 * its channel, direction, far end and message bytes. MessageSplitter joins stream bytes into whole
 * messages by Content-Length. The header, start-line, user and address-of-record helpers read
 * message text without a full SIP parser, comparing names ASCII case-insensitively. traceRecordOf
 * builds the record handed to the trace sink.
 */
#include "trace/trace_wire.h"

#include <algorithm>
#include <charconv>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::sip {
namespace {

bool traceWireStartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// ASCII only and independent of locale, so bytes above 0x7F are left as they are.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string traceWireLowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), lower);
    return out;
}

bool traceWireSameWithoutCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Spaces and tabs are trimmed at both ends, and a carriage return only at the end.
std::string_view traceWireTrimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// "[T://host:port]" at the front of `text`; the rest after the ']' is left in `text`.
std::optional<WireEnd> readFarEnd(std::string_view& text) {
    if (!traceWireStartsWith(text, "[")) return std::nullopt;
    // An IPv6 host may come in brackets of its own.
    const auto marker = text.find("://");
    std::size_t from = 1;
    if (marker != std::string_view::npos && text.substr(marker + 3, 1) == "[") from = text.find(']', marker);
    const auto close = from == std::string_view::npos ? from : text.find(']', from + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inside = text.substr(1, close - 1);
    // text now holds what follows the far end, as callers expect.
    text.remove_prefix(close + 1);
    const auto scheme = inside.find("://");
    if (scheme == std::string_view::npos || scheme == 0) return std::nullopt;
    WireEnd end;
    end.transport = std::string(inside.substr(0, scheme));
    std::string_view hostPort = inside.substr(scheme + 3);
    // The port follows the last colon, so the colons of an IPv6 host stay in the host.
    const auto colon = hostPort.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = hostPort.substr(0, colon);
    std::string_view port = hostPort.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (traceWireStartsWith(host, "::ffff:") && host.find('.') != std::string_view::npos) host.remove_prefix(7);
    unsigned value = 0;
    const auto parsed = std::from_chars(port.data(), port.data() + port.size(), value);
    // The whole port must be digits of at most 65535: "5061" passes, while "5061x", "" and "70000"
    // fail.
    if (host.empty() || parsed.ec != std::errc() || parsed.ptr != port.data() + port.size() || value > 65535)
        return std::nullopt;
    end.host = std::string(host);
    end.port = static_cast<std::uint16_t>(value);
    return end;
}

// "channel [P]" or "channel[P]" at the front.
std::optional<std::string> readChannel(std::string_view& text) {
    // Only the lowercase "channel" is accepted here, unlike channelNamed.
    if (!traceWireStartsWith(text, "channel")) return std::nullopt;
    text.remove_prefix(7);
    if (traceWireStartsWith(text, " ")) text.remove_prefix(1);
    if (!traceWireStartsWith(text, "[")) return std::nullopt;
    const auto close = text.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    std::string channel(text.substr(1, close - 1));
    text.remove_prefix(close + 1);
    return channel;
}

// Where the headers end (the index of the body), or npos.
std::size_t bodyStart(std::string_view message) {
    // The earlier of CRLF CRLF or LF LF ends the headers. For example, with CRLF CRLF at 40 and LF
    // LF absent, the body starts at 44.
    const auto crlf = message.find("\r\n\r\n");
    const auto lf = message.find("\n\n");
    if (crlf != std::string_view::npos && (lf == std::string_view::npos || crlf < lf)) return crlf + 4;
    if (lf != std::string_view::npos) return lf + 2;
    return std::string_view::npos;
}

}  // namespace

std::string WireEnd::address() const {
    // A host containing a colon is IPv6 and gets brackets, for example "[::1]:5060".
    if (host.find(':') != std::string::npos) return "[" + host + "]:" + std::to_string(port);
    return host + ":" + std::to_string(port);
}

std::optional<WireLine> readWireLine(std::string_view line) {
    auto channel = readChannel(line);
    if (!channel) return std::nullopt;
    WireLine wire;
    constexpr std::string_view sent = ": message sent to ";
    constexpr std::string_view received = ": received [";
    if (traceWireStartsWith(line, sent)) {
        line.remove_prefix(sent.size());
        auto far = readFarEnd(line);
        if (!far) return std::nullopt;
        wire.direction = core::SipDirection::out;
        wire.far = std::move(*far);
    } else if (traceWireStartsWith(line, received)) {
        const auto from = line.find("] new bytes from ");
        if (from == std::string_view::npos) return std::nullopt;
        line.remove_prefix(from + 17);
        auto far = readFarEnd(line);
        if (!far) return std::nullopt;
        wire.direction = core::SipDirection::in;
        wire.far = std::move(*far);
    } else {
        return std::nullopt;
    }
    // The message bytes start on the line after the header line. A line without a newline carries
    // no message and is refused.
    const auto newline = line.find('\n');
    if (newline == std::string_view::npos) return std::nullopt;
    // The channel travels inside the far end so that later stages can key on it.
    wire.far.channel = std::move(*channel);
    wire.bytes = std::string(line.substr(newline + 1));
    return wire;
}

std::vector<std::string> MessageSplitter::take(std::string_view bytes) {
    // buffer_ persists between calls, so a message split across log lines waits here until it is
    // complete.
    buffer_.append(bytes);
    std::vector<std::string> whole;
    for (;;) {
        // Keep-alives and stray line ends between messages.
        const auto first = buffer_.find_first_not_of("\r\n");
        // Nothing but line ends is left, so nothing is pending.
        if (first == std::string::npos) {
            buffer_.clear();
            break;
        }
        if (first > 0) buffer_.erase(0, first);
        const auto body = bodyStart(buffer_);
        // The headers are not complete yet, so the rest has to wait for more bytes.
        if (body == std::string::npos) break;
        std::size_t length = 0;
        // A missing, unparseable or too large Content-Length counts as 0. For example, if the
        // headers end at 300 and Content-Length is 120, nothing is split off until 420 bytes are
        // buffered.
        if (auto value = headerValue(std::string_view(buffer_).substr(0, body), "content-length", "l")) {
            unsigned long long declared = 0;
            const auto parsed = std::from_chars(value->data(), value->data() + value->size(), declared);
            if (parsed.ec == std::errc() && declared <= kMaxPending)
                length = static_cast<std::size_t>(declared);
        }
        if (buffer_.size() < body + length) break;
        whole.push_back(buffer_.substr(0, body + length));
        buffer_.erase(0, body + length);
    }
    // A partial message grown past kMaxPending is dropped whole, so memory stays bounded.
    if (buffer_.size() > kMaxPending) buffer_.clear();
    return whole;
}

namespace {

// Calls `take` with the text after the colon of every header of that name, in message order, until
// it returns false. Folded continuation lines are not joined: the stack never sends them.
template <typename Take>
void forEachHeader(std::string_view message, std::string_view name, std::string_view compact, Take take) {
    // Scanning stops at the first empty line, so body lines are never read as headers.
    std::size_t at = message.find('\n');  // the start line is not a header
    while (at != std::string_view::npos && at + 1 < message.size()) {
        const std::size_t begin = at + 1;
        std::size_t end = message.find('\n', begin);
        // A last line without a newline runs to the end of the text.
        std::string_view line = message.substr(begin, end == std::string_view::npos ? end : end - begin);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) return;
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            const std::string_view key = traceWireTrimmed(line.substr(0, colon));
            // The compact form, such as "i" for Call-ID, is tried only when one is given.
            if (traceWireSameWithoutCase(key, name) || (!compact.empty() && traceWireSameWithoutCase(key, compact))) {
                if (!take(line.substr(colon + 1))) return;
            }
        }
        at = end;
    }
}

}  // namespace

std::optional<std::string> headerValue(std::string_view message, std::string_view name,
                                       std::string_view compact) {
    std::optional<std::string> found;
    forEachHeader(message, name, compact, [&](std::string_view value) {
        // Only the first matching header is used, trimmed on both sides, and the scan then stops.
        found = std::string(traceWireTrimmed(value));
        return false;
    });
    return found;
}

std::vector<std::string> headerValues(std::string_view message, std::string_view name,
                                      std::string_view compact) {
    std::vector<std::string> values;
    forEachHeader(message, name, compact, [&](std::string_view value) {
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
        if (!value.empty()) values.emplace_back(value);
        return true;
    });
    return values;
}

std::string channelNamed(std::string_view text) {
    // Both "channel" and "Channel" are accepted. Anything else gives an empty name.
    if (!traceWireStartsWith(text, "channel") && !traceWireStartsWith(text, "Channel")) return {};
    text.remove_prefix(7);
    if (traceWireStartsWith(text, " ")) text.remove_prefix(1);
    if (!traceWireStartsWith(text, "[")) return {};
    const auto close = text.find(']');
    if (close == std::string_view::npos) return {};
    return std::string(text.substr(1, close - 1));
}

std::optional<StartLine> startLineOf(std::string_view message) {
    std::string_view line = message.substr(0, message.find('\n'));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    StartLine start;
    // For "SIP/2.0 180 Ringing", status is 180 and phrase is "Ringing". A code with anything but
    // digits refuses the line.
    if (traceWireStartsWith(line, "SIP/2.0 ")) {
        std::string_view rest = line.substr(8);
        const auto blank = rest.find(' ');
        const std::string_view code = rest.substr(0, blank);
        const auto parsed = std::from_chars(code.data(), code.data() + code.size(), start.status);
        if (parsed.ec != std::errc() || parsed.ptr != code.data() + code.size()) return std::nullopt;
        start.phrase = blank == std::string_view::npos ? std::string() : std::string(rest.substr(blank + 1));
        return start;
    }
    const auto first = line.find(' ');
    const auto last = line.rfind(' ');
    // A request needs at least two blanks and "SIP/2.0" as its last word. For "INVITE sip:bob@h
    // SIP/2.0", the method is INVITE and the URI is "sip:bob@h".
    if (first == std::string_view::npos || first == last || line.substr(last + 1) != "SIP/2.0") {
        return std::nullopt;
    }
    start.request = true;
    start.method = std::string(line.substr(0, first));
    start.uri = std::string(line.substr(first + 1, last - first - 1));
    return start;
}

std::string summaryOf(std::string_view message) {
    const auto start = startLineOf(message);
    if (!start) return {};
    if (start->request) {
        // The URI is cut to 255 characters. A response gets its CSeq method, as in "200 OK
        // (INVITE)".
        return start->uri.empty() ? start->method : start->method + " " + start->uri.substr(0, 255);
    }
    std::string summary = std::to_string(start->status) + " " + start->phrase;
    if (auto cseq = headerValue(message, "cseq")) {
        const auto blank = cseq->find_last_of(" \t");
        summary += " (" + (blank == std::string::npos ? *cseq : cseq->substr(blank + 1)) + ")";
    }
    return summary;
}

std::string sipUserOf(std::string_view uri) {
    uri = traceWireTrimmed(uri);
    // In a name-addr, only what lies inside the angle brackets is read.
    if (const auto open = uri.find('<'); open != std::string_view::npos) {
        const auto close = uri.find('>', open);
        uri = uri.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    }
    std::string_view rest;
    // The length checks require at least one character after the scheme.
    if (uri.size() > 4 && traceWireSameWithoutCase(uri.substr(0, 4), "sip:")) {
        rest = uri.substr(4);
    } else if (uri.size() > 5 && traceWireSameWithoutCase(uri.substr(0, 5), "sips:")) {
        rest = uri.substr(5);
    } else {
        return {};
    }
    const auto at = rest.find('@');
    if (at == std::string_view::npos) return {};
    std::string_view user = rest.substr(0, at);
    user = user.substr(0, user.find(';'));
    // For example, "sip:alice:pw@host" and "sip:alice;x=1@host" both give "alice".
    user = user.substr(0, user.find(':'));  // user:password
    return std::string(user);
}

std::string addressOfRecord(std::string_view value) {
    value = traceWireTrimmed(value);
    if (const auto open = value.find('<'); open != std::string_view::npos) {
        const auto close = value.find('>', open);
        value = value.substr(open + 1, close == std::string_view::npos ? close : close - open - 1);
    } else {
        // Without angle brackets, header parameters such as ";tag=" start at the first ';'.
        value = value.substr(0, value.find(';'));
    }
    value = value.substr(0, value.find(';'));
    value = value.substr(0, value.find('?'));
    const auto at = value.find('@');
    // Without an '@', the whole value is lowercased.
    if (at == std::string_view::npos) return traceWireLowered(value);
    const auto colon = value.find(':');
    const std::string scheme =
        colon == std::string_view::npos || colon > at ? "" : traceWireLowered(value.substr(0, colon + 1));
    const std::string_view user = value.substr(scheme.size(), at - scheme.size());
    return scheme + std::string(user) + "@" + traceWireLowered(value.substr(at + 1));
}

core::SipMessage traceRecordOf(core::SipDirection direction, const WireEnd& far, std::string localAddress,
                               std::string text) {
    core::SipMessage message;
    // The timestamp is taken when the record is built, not when the bytes were logged.
    message.at = std::chrono::system_clock::now();
    message.direction = direction;
    message.transport = far.transport;
    message.localAddress = std::move(localAddress);
    message.remoteAddress = far.address();
    message.summary = summaryOf(text);
    message.callId = headerValue(text, "call-id", "i").value_or(std::string());
    // Whatever the sink, no credential leaves the backend in the clear.
    message.text = core::redact(text);
    return message;
}

}  // namespace kelvane::sip
