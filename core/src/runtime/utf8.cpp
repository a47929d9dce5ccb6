#include <cstddef>
#include <utility>

#include "kelvane/core/runtime/text.h"

namespace kelvane::core {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Lead {
    std::size_t length;  // the whole sequence's bytes; 0 for a byte that cannot begin one
    unsigned char low;   // the range of the second byte, narrower after E0, ED, F0 and F4
    unsigned char high;
};

Lead leadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};  // no surrogates
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
    return {0, 0, 0};
}

// How many bytes from `at` form a well-formed character (0 when none), and how many make up the maximal
// subpart to replace otherwise (at least 1).
std::pair<std::size_t, std::size_t> measure(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (first < 0x80) return {1, 0};
    const Lead lead = leadOf(first);
    if (lead.length == 0) return {0, 1};
    std::size_t taken = 1;
    while (taken < lead.length && at + taken < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at + taken]);
        const unsigned char low = taken == 1 ? lead.low : 0x80;
        const unsigned char high = taken == 1 ? lead.high : 0xBF;
        if (byte < low || byte > high) break;
        ++taken;
    }
    if (taken == lead.length) return {taken, 0};
    return {0, taken};
}

}  // namespace

std::string validUtf8(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t good = measure(text, at).first;
        if (good == 0) break;
        at += good;
    }
    if (at == text.size()) return std::string(text);

    std::string out(text.substr(0, at));
    out.reserve(text.size() + kReplacement.size());
    while (at < text.size()) {
        const auto [good, bad] = measure(text, at);
        if (good > 0) {
            out.append(text.substr(at, good));
            at += good;
        } else {
            out.append(kReplacement);
            at += bad;
        }
    }
    return out;
}

}  // namespace kelvane::core
