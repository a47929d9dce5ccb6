#include "kelvane/cli/common/printable.h"

#include <cstdint>

namespace kelvane::cli {
namespace {

constexpr char kHex[] = "0123456789abcdef";

void appendHex(std::string& out, std::string_view prefix, std::uint32_t value, int digits) {
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out += kHex[(value >> shift) & 0xF];
}

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point; length 0 when
// it is not one (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t decode(std::string_view text, char32_t& point) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!continuation(byte) || (i == 1 && (byte < low || byte > high))) return 0;
        point = (point << 6) | (byte & 0x3F);
    }
    return length;
}

// Code points that print nothing yet change what the terminal or the reader sees.
bool hidden(char32_t point) {
    return (point >= 0x80 && point <= 0x9F) ||      // C1 controls: some terminals take U+009B as CSI
           point == 0x061C ||                       // Arabic letter mark
           point == 0x200E || point == 0x200F ||    // left-to-right and right-to-left marks
           point == 0x2028 || point == 0x2029 ||    // line and paragraph separators
           (point >= 0x202A && point <= 0x202E) ||  // embeddings and overrides
           (point >= 0x2066 && point <= 0x2069);    // isolates
}

void appendAscii(std::string& out, unsigned char c) {
    switch (c) {
        case '\\':
            out += "\\\\";
            return;
        case '\t':
            out += "\\t";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case 0x1B:
            out += "\\e";
            return;
        default:
            break;
    }
    if (c < 0x20 || c == 0x7F)
        appendHex(out, "\\x", c, 2);
    else
        out += static_cast<char>(c);
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            appendAscii(out, byte);
            ++at;
            continue;
        }
        char32_t point = 0;
        const std::size_t length = decode(text.substr(at), point);
        if (length == 0) {
            appendHex(out, "\\x", byte, 2);
            ++at;
            continue;
        }
        if (hidden(point))
            appendHex(out, "\\u", static_cast<std::uint32_t>(point), 4);
        else
            out.append(text.substr(at, length));
        at += length;
    }
    return out;
}

}  // namespace kelvane::cli
