/*
 * Checks asMulaw and toMulaw against two references over every 16-bit input. One is a literal
 * G.711 encoder, g711, and one is a threshold table of the first input that reaches each code,
 * audioop. The sweep counts mismatches instead of stopping at the first one, so a failure reports
 * how many inputs are wrong.
 */
#include "kelvane/core/speech/mulaw.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kelvane::core {
namespace {

// G.711 as written: bias 132, clip at 32635, the segment found by walking down from bit 14.
std::uint8_t g711(int x) {
    int m = x == -32768 ? 32768 : std::abs(x);
    // Magnitudes below 32636 get the bias of 132. Anything larger clips to 32767, so the loudest
    // inputs of both signs land on the top segment.
    m = m < 32636 ? m + 132 : 32767;
    int e = 0;
    // After biasing m is at least 132, so one of bits 7 to 14 is always set and the loop always
    // finds a segment. Example: x = 0 gives m = 132, bit 7 is set, e = 0, and the mantissa (132 >>
    // 3) & 0x0F is 0, so the code is ~0 & 0xFF = 0xFF.
    for (int bit = 14; bit >= 7; --bit) {
        if (m & (1 << bit)) {
            e = bit - 7;
            break;
        }
    }
    const int sign = x < 0 ? 0x80 : 0;
    return static_cast<std::uint8_t>(~(sign | (e << 4) | ((m >> (e + 3)) & 0x0F)) & 0xFF);
}

// The first input of 0 and above that Python's audioop.lin2ulaw encodes as 255, 254, … 128, one per code, from
// `audioop.lin2ulaw(struct.pack('<h', x), 2)` over 0 … 32767.
constexpr int kAudioopFirsts[128] = {
    0,     4,     12,    20,    28,    36,    44,    52,    60,    68,    76,    84,    92,    100,   108,   116,
    124,   140,   156,   172,   188,   204,   220,   236,   252,   268,   284,   300,   316,   332,   348,   364,
    380,   412,   444,   476,   508,   540,   572,   604,   636,   668,   700,   732,   764,   796,   828,   860,
    892,   956,   1020,  1084,  1148,  1212,  1276,  1340,  1404,  1468,  1532,  1596,  1660,  1724,  1788,  1852,
    1916,  2044,  2172,  2300,  2428,  2556,  2684,  2812,  2940,  3068,  3196,  3324,  3452,  3580,  3708,  3836,
    3964,  4220,  4476,  4732,  4988,  5244,  5500,  5756,  6012,  6268,  6524,  6780,  7036,  7292,  7548,  7804,
    8060,  8572,  9084,  9596,  10108, 10620, 11132, 11644, 12156, 12668, 13180, 13692, 14204, 14716, 15228, 15740,
    16252, 17276, 18300, 19324, 20348, 21372, 22396, 23420, 24444, 25468, 26492, 27516, 28540, 29564, 30588, 31612,
};

std::uint8_t audioop(int x) {
    int code = 255;
    // Each later threshold at or below x lowers the code by one, so x = 0 stays at 255 because the
    // second entry is already above it.
    for (int i = 1; i < 128 && kAudioopFirsts[i] <= x; ++i) --code;
    return static_cast<std::uint8_t>(code);
}

TEST(Mulaw, EveryInputFollowsG711) {
    int wrong = 0;
    int unlikeAudioop = 0;
    // The table only covers inputs of 0 and above, so negative inputs are checked against g711
    // alone.
    for (int x = -32768; x <= 32767; ++x) {
        const std::uint8_t code = asMulaw(static_cast<std::int16_t>(x));
        wrong += code != g711(x);
        if (x >= 0) unlikeAudioop += code != audioop(x);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(unlikeAudioop, 0);
    EXPECT_EQ(asMulaw(0), 0xFF);
    EXPECT_EQ(asMulaw(32767), 0x80);
    EXPECT_EQ(asMulaw(-32768), 0x00);
}

TEST(Mulaw, ManySamplesAreAppendedInOrder) {
    // Braces make a one-element vector holding 7, so the expected result proves toMulaw appends
    // after existing bytes instead of replacing them.
    std::vector<std::uint8_t> out{7};
    const std::int16_t samples[] = {0, 32767, -32768, -1};
    toMulaw(samples, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{7, 0xFF, 0x80, 0x00, asMulaw(-1)}));
}

}  // namespace
}  // namespace kelvane::core
