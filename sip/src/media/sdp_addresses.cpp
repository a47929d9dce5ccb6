/*
 * Finds the RTP address of the first audio stream in an SDP body. The body is split into lines,
 * and any trailing carriage return is cut from each. A single pass then tracks whether it is in
 * the session part, in the first audio media section or in some other section. The port comes from
 * the audio "m=" line and the address from the "c=" line of the session or of that audio section,
 * the section's own winning.
 */
#include "media/sdp_addresses.h"

#include <cctype>
#include <vector>

namespace kelvane::sip {
namespace {

// Splits on line feeds; a body ending in a line feed gives no empty last line, because the loop
// stops once the text is used up. Example: "a\r\nb\n" gives "a" and "b".
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// "c=IN IP4 192.0.2.1" gives the address; anything else nothing.
std::string connectionAddress(std::string_view line) {
    // Skips the "c=" and reads three blank-separated fields (network type, address type, address);
    // fields past the third are ignored and missing ones stay empty, which fails the check below.
    std::string_view rest = line.substr(2);
    std::string_view fields[3];
    for (auto& field : fields) {
        while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
        const auto blank = rest.find(' ');
        field = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
    }
    if (fields[0] != "IN" || fields[2].empty()) return {};
    std::string_view address = fields[2].substr(0, fields[2].find('/'));  // multicast TTL
    // Brackets let a port follow an IPv6 address: "c=IN IP6 2001:db8::1" gives "[2001:db8::1]".
    if (fields[1] == "IP6") return "[" + std::string(address) + "]";
    return std::string(address);
}

// The port of "m=audio 7078 RTP/AVP 0"; 0 when it cannot be read.
unsigned audioPort(std::string_view line) {
    // Skips the eight characters of "m=audio " and reads the digits after them; "m=audio 7078
    // RTP/AVP 0" gives 7078. Returning 0 as soon as the value passes 65535 also keeps it from
    // overflowing.
    std::string_view rest = line.substr(8);
    unsigned port = 0;
    std::size_t digits = 0;
    while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits]))) {
        port = port * 10 + unsigned(rest[digits] - '0');
        if (port > 65535) return 0;
        ++digits;
    }
    return digits == 0 ? 0 : port;
}

}  // namespace

std::string audioAddressIn(std::string_view sdp) {
    enum class Part { session, audio, other } part = Part::session;
    std::string session;
    std::string own;
    unsigned port = 0;
    for (const auto line : linesOf(sdp)) {
        if (line.starts_with("m=")) {
            // Only the first audio section counts: the next "m=" line after it stops the scan, so
            // a later section's "c=" line cannot replace its address.
            if (part == Part::audio) break;  // the audio stream's lines ended
            part = line.starts_with("m=audio ") ? Part::audio : Part::other;
            if (part == Part::audio) port = audioPort(line);
        } else if (line.starts_with("c=")) {
            if (part == Part::session) session = connectionAddress(line);
            if (part == Part::audio) own = connectionAddress(line);
        }
    }
    // The part is still audio only if an audio section was found, since the loop breaks while
    // inside it or ends there.
    if (part != Part::audio || port == 0) return {};
    const std::string& address = own.empty() ? session : own;
    if (address.empty()) return {};
    return address + ":" + std::to_string(port);
}

}  // namespace kelvane::sip
