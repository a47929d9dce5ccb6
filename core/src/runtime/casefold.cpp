/*
 * Lowercases UTF-8 text for comparison. Each well-formed sequence is decoded to a code point,
 * mapped by fold for Basic Latin, Latin-1, Latin Extended-A, Greek and basic Cyrillic capitals,
 * and re-encoded. Bytes that do not start a well-formed sequence pass through untouched, one at a
 * time. A second function trims control bytes and spaces from both ends of a line.
 */
#include <cstdint>

#include "kelvane/core/runtime/text.h"

namespace kelvane::core {
namespace {

struct Decoded {
    char32_t code;
    std::size_t length;
    bool valid;
};

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

Decoded decodeAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A NUL byte is marked invalid, so casefolded copies it as a raw byte instead of re-encoding
    // it.
    if (lead < 0x80) return {lead, 1, lead != 0};
    std::size_t length = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return {0, 1, false};
    }
    // A sequence cut off by the end of the text counts as one stray byte, and decoding resumes at
    // the next byte.
    if (text.size() - at < length) return {0, 1, false};
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!continuation(byte)) return {0, 1, false};
        code = (code << 6) | (byte & 0x3F);
    }
    return {code, length, true};
}

char32_t fold(char32_t c) {
    if (c >= 0x41 && c <= 0x5A) return c + 0x20;
    if (c < 0xC0) return c;
    // Latin-1 capitals lie 0x20 below their small forms, so 0xC9 maps to 0xE9. The value 0xD7 is
    // the multiplication sign and is kept as it is.
    if (c <= 0xDE) return c == 0xD7 ? c : c + 0x20;
    // In these Latin Extended-A runs, capitals and small letters alternate with the capital first.
    // The parity test picks capitals in runs that start on even or on odd code points.
    if (c >= 0x100 && c <= 0x137) return c % 2 == 0 ? c + 1 : c;
    if (c >= 0x139 && c <= 0x148) return c % 2 == 1 ? c + 1 : c;
    if (c >= 0x14A && c <= 0x177) return c % 2 == 0 ? c + 1 : c;
    if (c == 0x178) return 0xFF;
    if (c >= 0x179 && c <= 0x17E) return c % 2 == 1 ? c + 1 : c;
    // The value 0x3A2 is unassigned within the Greek capitals, so it is left alone.
    if (c >= 0x391 && c <= 0x3A9) return c == 0x3A2 ? c : c + 0x20;
    // Cyrillic capitals from 0x400 to 0x40F move up 0x50 to their small forms. The basic capitals
    // from 0x410 to 0x42F move up 0x20.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::string casefolded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const Decoded d = decodeAt(text, at);
        // Only invalid one-byte results are copied raw. Every decoded sequence is folded and
        // encoded again.
        if (!d.valid && d.length == 1) {
            out.push_back(text[at]);
        } else {
            appendUtf8(out, fold(d.code));
        }
        at += d.length;
    }
    return out;
}

std::string tidiedLine(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    // Bytes at or below 32 are trimmed. The unsigned cast keeps UTF-8 bytes, which are above 127,
    // from being trimmed.
    return std::string(text.substr(begin, end - begin));
}

}  // namespace kelvane::core
