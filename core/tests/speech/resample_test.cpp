/*
 * Tests `resample` and `resampledLength` for four things: output lengths follow the ratio of the
 * two rates, equal or zero rates copy the input onto the end of the output, and a sine tone keeps
 * its frequency, first sample and most of its loudness. The fourth is that input fed in uneven
 * chunks through one `ResampleState` gives exactly what a single call gives. Two helpers support
 * the checks: one builds a tone and one measures its frequency by counting rising zero crossings.
 */
#include "kelvane/core/speech/resample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace kelvane::core {
namespace {

// Builds `count` samples of a sine of amplitude 12000 at `rate`. A 440 Hz tone at 16000 Hz repeats
// about every 36.4 samples.
std::vector<std::int16_t> tone(std::size_t count, std::uint32_t rate, double hertz) {
    std::vector<std::int16_t> out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(12000 * std::sin(2 * M_PI * hertz * double(i) / rate)));
    return out;
}

// Rising zero crossings per second: the tone's frequency, whatever the rate.
double frequencyOf(const std::vector<std::int16_t>& samples, std::uint32_t rate) {
    int rising = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++rising;
    // Divides the crossings by the length in seconds. For example, 16000 samples at 8000 Hz is 2
    // s, and 880 crossings over that gives 880 × 8000 / 16000 = 440 Hz.
    return rising * double(rate) / double(samples.size());
}

// Uses a fresh state and an empty output, so the result is the whole resampled signal from one
// call.
std::vector<std::int16_t> atOnce(const std::vector<std::int16_t>& in, std::uint32_t from, std::uint32_t to) {
    ResampleState state;
    std::vector<std::int16_t> out;
    resample(state, in, from, to, out);
    return out;
}

TEST(Resample, LengthsFollowTheRatio) {
    EXPECT_EQ(atOnce(std::vector<std::int16_t>(320, 5), 16000, 8000).size(), 160u);
    EXPECT_EQ(atOnce(std::vector<std::int16_t>(160, 5), 8000, 16000).size(), 320u);
    EXPECT_EQ(resampledLength(1000, 16000, 8000), 500u);
    // A zero source rate gives back the input length, just as equal rates do.
    EXPECT_EQ(resampledLength(1000, 0, 8000), 1000u);
    EXPECT_EQ(resampledLength(1000, 16000, 16000), 1000u);
    EXPECT_TRUE(atOnce({}, 16000, 8000).empty());
}

TEST(Resample, EqualOrUnsetRatesCopyTheInput) {
    const auto in = tone(100, 16000, 440);
    for (auto [from, to] : {std::pair{16000u, 16000u}, {0u, 8000u}, {8000u, 0u}}) {
        ResampleState state;
        // The output starts with one sample already in it, so the check proves `resample` appends
        // rather than overwrites; 101 is that sample plus the 100 copied.
        std::vector<std::int16_t> out{7};
        resample(state, in, from, to, out);
        ASSERT_EQ(out.size(), 101u);
        EXPECT_TRUE(std::equal(in.begin(), in.end(), out.begin() + 1));
        // The copying path never marks the state as started.
        EXPECT_FALSE(state.started);
    }
}

TEST(Resample, AToneKeepsItsFrequencyAndLength) {
    struct Case {
        std::uint32_t from, to;
        double hertz;
    };
    for (const Case c : {Case{48000, 16000, 1000}, Case{8000, 16000, 440}, Case{16000, 8000, 300},
                         Case{44100, 16000, 2000}}) {
        // Two seconds at the source rate should come out as about `to * 2` samples. For example,
        // 88200 samples at 44100 Hz should give about 32000 at 16000 Hz.
        const auto in = tone(c.from * 2, c.from, c.hertz);
        const auto out = atOnce(in, c.from, c.to);
        EXPECT_NEAR(double(out.size()), double(c.to * 2), 1.0) << c.from << " to " << c.to;
        EXPECT_NEAR(frequencyOf(out, c.to), c.hertz, 1.0) << c.from << " to " << c.to;
        EXPECT_EQ(out.front(), in.front());
        // The tone keeps its loudness: the smoothing is no stronger than it must be.
        const int loudest = std::abs(*std::max_element(out.begin(), out.end(), [](auto a, auto b) {
            return std::abs(int(a)) < std::abs(int(b));
        }));
        // The tone is made at 12000, so the peak must keep at least two thirds of its amplitude.
        EXPECT_GT(loudest, 8000) << c.from << " to " << c.to;
    }
}

TEST(Resample, ChunksCarriedThroughOneStateMatchOneCall) {
    const auto in = tone(16000, 16000, 523);
    for (auto [from, to] : {std::pair{16000u, 8000u}, {16000u, 44100u}, {16000u, 11025u}}) {
        const auto whole = atOnce(in, from, to);
        ResampleState state;
        std::vector<std::int16_t> pieces;
        // The sizes cycle and include 1 and odd counts, so chunk edges fall at many different
        // points against the output grid; the last chunk is clipped to what is left.
        const std::size_t sizes[] = {1, 7, 160, 320, 3, 999};
        std::size_t at = 0;
        for (std::size_t k = 0; at < in.size(); ++k) {
            const std::size_t n = std::min(sizes[k % std::size(sizes)], in.size() - at);
            resample(state, std::span(in).subspan(at, n), from, to, pieces);
            at += n;
        }
        // Exact equality means the state carries position and history across calls with no drift
        // or repeated samples.
        EXPECT_EQ(pieces, whole) << from << " to " << to;
    }
}

}  // namespace
}  // namespace kelvane::core
