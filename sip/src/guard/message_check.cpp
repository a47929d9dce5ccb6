#include "guard/message_check.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "guard/stack_reading.h"

namespace kelvane::sip {
namespace {

constexpr std::string_view kCrlf = "\r\n";

bool sameWithoutCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string_view messageCheckTrimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool isToken(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric && std::string_view("-.!%*_+`'~").find(c) == std::string_view::npos) return false;
    }
    return true;
}

// callid = word [ "@" word ]: the stack drops a Call-ID of other bytes and then reads a null one.
bool isCallId(std::string_view value) {
    const auto isWord = [](std::string_view word) {
        if (word.empty()) return false;
        for (const char c : word) {
            const bool alphanumeric =
                (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            if (!alphanumeric &&
                std::string_view("-.!%*_+`'~()<>:\\\"/[]?{}").find(c) == std::string_view::npos)
                return false;
        }
        return true;
    };
    const auto at = value.find('@');
    if (at == std::string_view::npos) return isWord(value);
    return isWord(value.substr(0, at)) && isWord(value.substr(at + 1));
}

// "SIP/2.0 200 OK" or "INVITE sip:bob@example.com SIP/2.0".
bool isStartLine(std::string_view line) {
    constexpr std::string_view version = "SIP/2.0";
    if (line.substr(0, version.size() + 1) == "SIP/2.0 ") {
        const std::string_view code = line.substr(version.size() + 1, 3);
        return code.size() == 3 && code.find_first_not_of("0123456789") == std::string_view::npos &&
               (line.size() == version.size() + 4 || line[version.size() + 4] == ' ');
    }
    const auto firstBlank = line.find(' ');
    const auto lastBlank = line.rfind(' ');
    if (firstBlank == std::string_view::npos || lastBlank <= firstBlank + 1) return false;
    return isToken(line.substr(0, firstBlank)) && line.substr(lastBlank + 1) == version;
}

// One header as the stack reads it: its name, and its value with folded lines joined.
struct Header {
    std::string_view name;
    std::string value;
};

bool named(const Header& header, std::string_view name, std::string_view compact = {}) {
    return sameWithoutCase(header.name, name) || (!compact.empty() && sameWithoutCase(header.name, compact));
}

// Splits the head into its headers; a refusal when a line is too long or no header.
std::string splitHead(std::string_view head, std::vector<Header>& headers, bool& request) {
    bool first = true;
    for (std::size_t at = 0; at < head.size();) {
        auto end = head.find(kCrlf, at);
        if (end == std::string_view::npos) end = head.size();
        const std::string_view line = head.substr(at, end - at);
        at = end + kCrlf.size();
        if (line.size() > MessageLimits::kLine)
            return "a line longer than " + std::to_string(MessageLimits::kLine) + " bytes";
        if (first) {
            first = false;
            if (!isStartLine(line)) return "no SIP request or response line";
            request = line.substr(0, 8) != "SIP/2.0 ";
            continue;
        }
        if (line.empty()) break;
        if (line.front() == ' ' || line.front() == '\t') {
            if (!headers.empty()) headers.back().value += " " + std::string(messageCheckTrimmed(line));
            continue;
        }
        // The stack's parser trips over a header it cannot name, and then frees what it still uses.
        const auto colon = line.find(':');
        if (colon == std::string_view::npos) return "a header line without a colon";
        const std::string_view name = messageCheckTrimmed(line.substr(0, colon));
        if (!isToken(name)) return "a header name that is not a token";
        headers.push_back({name, std::string(messageCheckTrimmed(line.substr(colon + 1)))});
    }
    return {};
}

// The branch of the topmost Via (its first value), empty without one.
std::string_view topBranch(std::string_view via) {
    via = via.substr(0, via.find(','));
    for (std::size_t at = via.find(';'); at != std::string_view::npos;) {
        const auto next = via.find(';', at + 1);
        const std::string_view parameter =
            messageCheckTrimmed(via.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
        const auto equals = parameter.find('=');
        if (equals != std::string_view::npos &&
            sameWithoutCase(messageCheckTrimmed(parameter.substr(0, equals)), "branch"))
            return messageCheckTrimmed(parameter.substr(equals + 1));
        at = next;
    }
    return {};
}

// What the stack reads from every message without looking whether it could: a Call-ID, and the
// From and To addresses; a Via and a CSeq it wants too.
std::string judgeHeaders(const std::vector<Header>& headers, bool request) {
    const struct {
        std::string_view name;
        std::string_view compact;
        bool one;      // at most one of it
        bool address;  // the stack makes an address of it
    } required[] = {{"Via", "v", false, false},
                    {"From", "f", true, true},
                    {"To", "t", true, true},
                    {"Call-ID", "i", true, false},
                    {"CSeq", {}, true, false}};
    for (const auto& wanted : required) {
        int count = 0;
        for (const auto& header : headers) {
            if (!named(header, wanted.name, wanted.compact) || header.value.empty()) continue;
            if (++count > 1 && wanted.one) return "more than one " + std::string(wanted.name);
            if (wanted.address && !stackReadsAddress(header.value))
                return "a " + std::string(wanted.name) + " address the stack cannot read";
            if (wanted.name == "Call-ID" && !isCallId(header.value)) return "a Call-ID that is not one";
        }
        if (count == 0) return "no " + std::string(wanted.name) + " header";
    }
    // Without RFC 3261's magic cookie the stack matches transactions the old way, and reads From and
    // To as SIP addresses even when they are not.
    const auto via =
        std::find_if(headers.begin(), headers.end(), [](const Header& h) { return named(h, "Via", "v"); });
    if (topBranch(via->value).substr(0, 7) != "z9hG4bK") return "a Via branch without the RFC 3261 cookie";
    // A request's Contact or Refer-To it cannot read it keeps as an empty one, and then reads it. (A
    // registrar's answer may list several contacts; only requests are judged.)
    for (const auto& header : headers) {
        if (!request || header.value == "*") continue;
        if (named(header, "Contact", "m") && !stackReadsAddress(header.value))
            return "a Contact the stack cannot read";
        if (named(header, "Refer-To", "r") && !stackReadsAddress(header.value))
            return "a Refer-To the stack cannot read";
    }
    return {};
}

}  // namespace

std::optional<std::size_t> headEnd(std::string_view bytes) {
    const auto end = bytes.find("\r\n\r\n");
    if (end == std::string_view::npos) return std::nullopt;
    return end + 4;
}

HeadVerdict judgeHead(std::string_view head) {
    HeadVerdict verdict;
    if (head.find('\0') != std::string_view::npos) {
        verdict.refusal = "a NUL byte in the headers";
        return verdict;
    }
    std::vector<Header> headers;
    bool request = false;
    verdict.refusal = splitHead(head, headers, request);
    if (!verdict.refusal.empty()) return verdict;
    for (const auto& header : headers) {
        if (!named(header, "Content-Length", "l")) continue;
        const std::string& value = header.value;
        std::size_t declared = 0;
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), declared);
        if (value.empty() || parsed.ec != std::errc() || parsed.ptr != value.data() + value.size()) {
            verdict.refusal = "a Content-Length that is not a number";
            return verdict;
        }
        if (verdict.contentLength && *verdict.contentLength != declared) {
            verdict.refusal = "two different Content-Length values";
            return verdict;
        }
        verdict.contentLength = declared;
    }
    verdict.refusal = judgeHeaders(headers, request);
    if (verdict.refusal.empty()) verdict.refusal = stackReadingOf(head, request);
    return verdict;
}

std::string judgeDatagram(std::string_view datagram) {
    if (datagram.size() > MessageLimits::kMessage)
        return "larger than " + std::to_string(MessageLimits::kMessage) + " bytes";
    while (datagram.substr(0, kCrlf.size()) == kCrlf) datagram.remove_prefix(kCrlf.size());
    if (datagram.empty()) return "no message";
    const auto end = headEnd(datagram);
    if (!end) return "headers without their end";
    const auto verdict = judgeHead(datagram.substr(0, *end));
    if (!verdict.refusal.empty()) return verdict.refusal;
    const std::size_t body = datagram.size() - *end;
    if (body != verdict.contentLength.value_or(0)) return "a body that is not what Content-Length declares";
    return {};
}

}  // namespace kelvane::sip
