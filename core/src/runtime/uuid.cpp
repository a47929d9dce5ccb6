/*
 * Makes and checks random version-4 UUIDs in lower-case 8-4-4-4-12 form. makeUuid draws 128 bits
 * from a per-thread generator seeded from entropy, then sets the version nibble to 4 and the top
 * two variant bits to 10. isUuid checks only the shape, hyphens and lower-case hex.
 */
#include <cstdint>
#include <random>

#include "kelvane/core/runtime/text.h"
#include "seeding.h"

namespace kelvane::core {
namespace {

void appendHex(std::string& out, std::uint64_t value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) out.push_back(kDigits[(value >> shift) & 0xF]);
}

bool isLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

std::string makeUuid() {
    // thread_local gives each thread its own generator, so no lock is needed.
    thread_local std::mt19937_64 generator = seededGenerator<std::mt19937_64>();
    const std::uint64_t a = generator();
    const std::uint64_t b = generator();
    const std::uint64_t versioned = (a & 0x0FFF) | 0x4000;
    // This takes b's bits 48 to 61 and sets the top two bits to 10, so the group always starts
    // with 8, 9, a or b.
    const std::uint64_t variant = ((b >> 48) & 0x3FFF) | 0x8000;
    std::string out;
    out.reserve(36);
    appendHex(out, a >> 32, 8);
    out.push_back('-');
    appendHex(out, (a >> 16) & 0xFFFF, 4);
    out.push_back('-');
    appendHex(out, versioned, 4);
    out.push_back('-');
    appendHex(out, variant, 4);
    out.push_back('-');
    appendHex(out, b & 0xFFFFFFFFFFFFULL, 12);
    return out;
}

bool isUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        // Upper-case hex is refused, so an identifier must be written the way makeUuid writes it.
        if (hyphen ? text[i] != '-' : !isLowerHex(text[i])) return false;
    }
    return true;
}

}  // namespace kelvane::core
