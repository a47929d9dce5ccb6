/*
 * Checks whether text is strict UTF-8 and, when it is not, rebuilds it byte by byte as Latin-1
 * turned into UTF-8. The result of asText is then always valid UTF-8, even for input that was not.
 */
#include "trace/text_utf8.h"

namespace kelvane::sip {

bool isUtf8(std::string_view text) {
    // Empty text counts as not UTF-8 here, so asText returns it early instead of converting it.
    if (text.empty()) return false;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t value = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            value = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            value = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            value = c & 0x07;
        } else {
            return false;
        }
        // Here i + extra is the index of the last continuation byte. For example, with a size of
        // 2, i = 0 and extra = 2, it would fall on index 2, past the end.
        if (i + extra >= text.size()) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            value = (value << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values beyond U+10FFFF are refused.
        if ((extra == 2 && value < 0x800) || (extra == 3 && (value < 0x10000 || value > 0x10FFFF)) ||
            (value >= 0xD800 && value <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string asText(std::string text) {
    if (text.empty() || isUtf8(text)) return text;
    std::string out;
    // Each byte grows to at most two bytes, so twice the size is always enough.
    out.reserve(text.size() * 2);
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out.push_back(ch);
        } else {
            // A byte at or above 0x80 becomes two bytes. For example, 0xE9 gives 0xC0|3 = 0xC3,
            // then 0x80|0x29 = 0xA9.
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace kelvane::sip
