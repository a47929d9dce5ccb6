/*
 * Encodes bytes as standard padded base64, using a table built at compile time that maps each
 * 12-bit value to its two output characters.
 */
#include "kelvane/http/providers/base64.h"

#include <array>
#include <cstdint>

namespace kelvane::http {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12 bits, so each three bytes take two look-ups: a whole recording is encoded
// into one request body.
struct PairTable {
    std::array<char, 2 * 4096> chars{};
    constexpr PairTable() {
        for (int i = 0; i < 4096; ++i) {
            chars[static_cast<std::size_t>(2 * i)] = kAlphabet[i >> 6];
            chars[static_cast<std::size_t>(2 * i + 1)] = kAlphabet[i & 0x3F];
        }
    }
};
constexpr PairTable kPairs;

}  // namespace

std::string base64Of(std::string_view bytes) {
    const std::size_t whole = bytes.size() / 3;
    const std::size_t rest = bytes.size() % 3;
    // The output is sized and pre-filled with '=' so a short tail keeps its padding. Example: 4
    // bytes give one whole block and a rest of 1, so 8 characters, the last two being '='.
    std::string text((whole + (rest ? 1 : 0)) * 4, '=');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char* out = text.data();
    for (std::size_t i = 0; i < whole; ++i, in += 3, out += 4) {
        // Three bytes form 24 bits. The high and low 12 bits each index one pair in the table.
        const std::uint32_t block = (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
        const char* high = &kPairs.chars[(block >> 12) * 2];
        const char* low = &kPairs.chars[(block & 0xFFF) * 2];
        out[0] = high[0];
        out[1] = high[1];
        out[2] = low[0];
        out[3] = low[1];
    }
    // A tail of 1 byte fills two characters and a tail of 2 bytes fills three, with the missing
    // low bits taken as zeros.
    if (rest == 1) {
        out[0] = kAlphabet[in[0] >> 2];
        out[1] = kAlphabet[(in[0] & 0x03) << 4];
    } else if (rest == 2) {
        out[0] = kAlphabet[in[0] >> 2];
        out[1] = kAlphabet[((in[0] & 0x03) << 4) | (in[1] >> 4)];
        out[2] = kAlphabet[(in[1] & 0x0F) << 2];
    }
    return text;
}

}  // namespace kelvane::http
