/*
 * Converts bytes to lower-case hexadecimal and back, two digits per byte with the high nibble
 * first. Decoding refuses odd lengths and any character outside 0-9 and a-f.
 */
#include "hex.h"

namespace kelvane::secrets {

namespace {

constexpr char kDigits[] = "0123456789abcdef";

// Upper-case letters give -1, so "AB" does not decode.
int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // For example, 0xA5 becomes 'a' then '5'.
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 0x0f]);
    }
    return text;
}

std::string toHex(std::string_view bytes) {
    return toHex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<Bytes> fromHex(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = digitValue(text[i]);
        int low = digitValue(text[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // Joins the two values: 'a' and '5' give 10 << 4 | 5, which is 0xA5.
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

}  // namespace kelvane::secrets
