/*
 * Makes text fit for use as HTTP header names and values.
 */
#include "kelvane/core/services/header_safety.h"

#include <cctype>

namespace kelvane::core {

std::string headerSafeName(std::string_view name) {
    static constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // The byte < 128 test stops std::isalnum from accepting locale letters above ASCII.
        // Everything other than ASCII letters, digits and the token marks becomes %XX in
        // upper-case hex, so a space gives "%20".
        if ((byte < 128 && std::isalnum(byte)) || kMarks.find(c) != std::string_view::npos) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

std::string headerSafeValue(std::string_view value) {
    std::string out(value);
    for (char& c : out) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes other than tab, and DEL, become spaces, so CR and LF cannot end the header
        // early; the length stays the same.
        if ((byte < 32 && byte != '\t') || byte == 127) c = ' ';
    }
    return out;
}

}  // namespace kelvane::core
