/*
 * Accepts a character as a DTMF symbol, folding lower-case a-d to upper case.
 */
#include "media/dtmf.h"

namespace kelvane::sip {

std::optional<char> dtmfSymbol(char c) {
    if ((c >= '0' && c <= '9') || c == '*' || c == '#' || (c >= 'A' && c <= 'D')) return c;
    if (c >= 'a' && c <= 'd') return static_cast<char>(c - 'a' + 'A');
    return std::nullopt;
}

}  // namespace kelvane::sip
