/*
 * Tests the audio level path from raw samples to display values. SignalRing buffers samples from a
 * writer for a later reader, signalLevel turns a block into a 0 to 1 level, and LevelMeter and
 * SignalTrail smooth and keep those levels. SignalChannel ties these together with a spectrum:
 * each poll cuts elapsed time into 50 ms slices, reads one slice of samples per slice from its
 * ring, and feeds the meter, peak hold, trail and bands. The expected numbers are worked from the
 * dBFS mappings, so a change to a range or a fall rate shows as an exact mismatch.
 */
#include "kelvane/core/recording/signal_meters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ring_samples.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using testing::counting;
using SignalMetersSamples = std::vector<std::int16_t>;

// Builds count samples of a sine at hz, with amplitude as a fraction of 32767. It starts at sample
// index from, so slices made one after another continue one unbroken wave.
SignalMetersSamples sine(double hz, double amplitude, std::uint32_t rate, std::size_t count, std::size_t from = 0) {
    SignalMetersSamples out(count);
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<std::int16_t>(
            std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * hz * double(from + i) / rate)));
    return out;
}

// 10^(−1) = 0.1 of full scale.
const double kMinus20 = std::pow(10.0, -20.0 / 20);  // −20 dBFS, as a peak amplitude

TEST(SignalRing, KeepsTheNewestSamplesForAReaderThatFellBehind) {
    SignalRing ring;
    const SignalMetersSamples many = counting(10000, 1);
    ring.write(many.data(), many.size());
    EXPECT_EQ(ring.waiting(), 8192u);
    SignalMetersSamples out(10000);
    // Ten thousand samples were written but only the newest 8192 were kept, so the read stops
    // there and holds the last 8192 written.
    ASSERT_EQ(ring.read(out.data(), out.size()), 8192u);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 8192, many.end() - 8192));
    EXPECT_EQ(ring.waiting(), 0u);

    for (int i = 0; i < 4; ++i) ring.write(many.data(), 5000);  // 20000 ahead of the reader
    // With 20000 waiting against a capacity of 8192, a read of 100 returns the newest 100, which
    // are the tail of the last write; the following read of zero shows that everything older went
    // with it.
    ASSERT_EQ(ring.read(out.data(), 100), 100u);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 100, many.begin() + 4900));
    EXPECT_EQ(ring.read(out.data(), out.size()), 0u);

    // A null pointer or a zero count adds nothing.
    ring.write(nullptr, 10);
    ring.write(many.data(), 0);
    EXPECT_EQ(ring.waiting(), 0u);
    ring.write(many.data(), 50);
    // clear drops the 50 just written.
    ring.clear();
    EXPECT_EQ(ring.read(out.data(), out.size()), 0u);
    EXPECT_EQ(ring.read(nullptr, 10), 0u);
}

TEST(SignalLevel, MapsRmsFromMinus60To0DbfsOntoZeroToOne) {
    const struct {
        SignalMetersSamples samples;
        double level;
    } cases[] = {
        {{}, 0},
        {SignalMetersSamples(800, 0), 0},
        {SignalMetersSamples(800, -32768), 1},
        {SignalMetersSamples(800, 1036), 0.5},                             // −30 dBFS RMS
        {SignalMetersSamples(800, 32), 0},                                 // below −60 dBFS
        {sine(1000, kMinus20, 16000, 800), 1 - 23.0103 / 60},  // a sine's RMS is 3 dB below its peak
    };
    // Each level is (dBFS + 60) / 60, with anything below −60 dBFS at 0. 1036 is about 32768 ×
    // 10^−1.5, so −30 dBFS gives 0.5. 32 is 1/1024 of full scale, about −60.2 dBFS, so it gives 0.
    // The −20 dBFS sine has an RMS of −23.0103 dBFS, giving about 0.6165. Empty input and silence
    // give 0.
    for (const auto& c : cases) EXPECT_NEAR(signalLevel(c.samples), c.level, 0.002);
}

TEST(SignalMeters, MeterFallsAndTrailKeepsTheLast140) {
    LevelMeter meter;
    std::vector<double> readings;
    // Peaks go in one at a time, with a reading after each. 255 reads 1, each 0 then lowers the
    // reading by 0.06, and 900 brings it straight back to 1: the meter rises at once and falls at
    // a fixed step.
    for (const std::uint32_t peak : {255u, 0u, 0u, 0u, 900u}) {
        meter.observe(peak);
        readings.push_back(meter.reading());
    }
    const std::vector<double> expected{1, 0.94, 0.88, 0.82, 1};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(readings[i], expected[i], 1e-9);

    SignalTrail trail;
    // 141 values go into a trail of 140, so the first, 0, is pushed out, leaving 0.001 to 0.140.
    for (int i = 0; i < 141; ++i) trail.push(i / 1000.0);
    EXPECT_DOUBLE_EQ(trail.values().front(), 0.001);
    EXPECT_DOUBLE_EQ(trail.values().back(), 0.140);
    // Out-of-range values are stored clamped, 1.7 as 1 and −0.2 as 0, and they land in the last
    // two of the 140 places.
    trail.push(1.7);
    trail.push(-0.2);
    EXPECT_EQ(trail.values()[138], 1.0);
    EXPECT_EQ(trail.values()[139], 0.0);
    // After clear, no value is nonzero.
    trail.clear();
    EXPECT_TRUE(std::all_of(trail.values().begin(), trail.values().end(), [](double v) { return v == 0; }));
}

TEST(SignalChannel, PollsWorkOffFiftyMillisecondSlicesAndAtMostTen) {
    SignalChannel channel(16000);
    // 2000 ms is forty slices, but a poll works off ten at most and the surplus is not carried, as
    // the next 30 ms yields nothing.
    EXPECT_EQ(channel.poll(2000ms, false), 10u);
    EXPECT_EQ(channel.poll(30ms, false), 0u);
    // 30 + 30 = 60 ms gives one slice and leaves 10 ms over.
    EXPECT_EQ(channel.poll(30ms, false), 1u);
    EXPECT_EQ(channel.poll(40ms, false), 1u);  // 10 ms carried over and 40 more

    // At 10 samples a second, a 50 ms slice is half a sample.
    SignalChannel slow(10);  // no whole slice at this rate
    EXPECT_EQ(slow.poll(2000ms, false), 0u);
}

TEST(SignalChannel, ASineAtMinus20DbfsAndThenSilence) {
    SignalChannel channel(0);  // 16000
    // The level signalLevel gives this sine: its RMS is −23.0103 dBFS, so (60 − 23.0103) / 60 ≈
    // 0.6165.
    const double level = 1 - 23.0103 / 60;
    // Four slices of 800 samples each, 50 ms at 16000 Hz, each continuing the wave of the last.
    // The tests that check the bands are the ones that poll with true.
    for (std::size_t slice = 0; slice < 4; ++slice) {
        const SignalMetersSamples tone = sine(1000, kMinus20, 16000, 800, slice * 800);
        channel.ring().write(tone.data(), tone.size());
        ASSERT_EQ(channel.poll(50ms, true), 1u);
    }
    EXPECT_NEAR(channel.meter().reading(), level, 0.005);
    EXPECT_NEAR(channel.peakHold(), level, 0.005);
    EXPECT_NEAR(channel.trail().values().back(), level, 0.002);
    // bands is a reference into the channel, so later reads of it see the bands as they stand
    // after each further poll.
    const auto& bands = channel.spectrum().bands();
    const auto loudest = std::max_element(bands.begin(), bands.end());
    const float top = *loudest;
    EXPECT_EQ(loudest - bands.begin(), 11);  // 1000 Hz
    // The expected top reading puts the −20 dBFS peak on a 70 dB scale: 1 − 20/70 ≈ 0.714.
    EXPECT_NEAR(top, 1 - 20.0 / 70, 0.02);
    EXPECT_LT(bands[0], 0.3);
    EXPECT_LT(bands[21], 0.3);

    // 8000 zeros are ten slices of 800, which matches the ten slices the 500 ms poll works off.
    const SignalMetersSamples quiet(8000, 0);
    channel.ring().write(quiet.data(), quiet.size());
    EXPECT_EQ(channel.poll(500ms, true), 10u);
    EXPECT_NEAR(channel.meter().reading(), level - 0.6, 0.005);  // falling 0.06 a slice
    EXPECT_NEAR(channel.peakHold(), level, 0.005);               // still held
    EXPECT_EQ(channel.trail().values().back(), 0);
    // The bands decay by a factor of 0.72 each slice, so ten silent slices leave top × 0.72^10,
    // about 3.7 percent of it.
    EXPECT_NEAR(*std::max_element(bands.begin(), bands.end()), top * std::pow(0.72f, 10), 1e-6);
    // Ten more slices count as silent even with nothing written. 0.6165 − 1.2 is below zero, so
    // the meter stops at 0.
    channel.poll(500ms, true);
    EXPECT_EQ(channel.meter().reading(), 0);

    channel.clear();
    EXPECT_EQ(channel.peakHold(), 0);
    EXPECT_EQ(channel.meter().reading(), 0);
    EXPECT_TRUE(std::all_of(bands.begin(), bands.end(), [](float v) { return v == 0; }));
}

TEST(SignalChannel, AClearRequestedElsewhereIsCarriedOutByTheNextPoll) {
    SignalChannel channel(0);
    const SignalMetersSamples tone = sine(1000, kMinus20, 16000, 800);
    channel.ring().write(tone.data(), tone.size());
    ASSERT_EQ(channel.poll(50ms, false), 1u);
    ASSERT_GT(channel.meter().reading(), 0);

    channel.ring().write(tone.data(), tone.size());
    channel.requestClear();
    EXPECT_GT(channel.meter().reading(), 0);  // nothing changes before the poll
    channel.poll(50ms, false);
    EXPECT_EQ(channel.peakHold(), 0);
    EXPECT_EQ(channel.trail().values().back(), 0);  // the tone written before the request went too

    SignalRing ring;
    const SignalMetersSamples some(100, 7);
    ring.write(some.data(), some.size());
    // The request drops the 100 already waiting, so the read gets nothing. The next 100 written
    // are then read in full.
    ring.requestClear();
    SignalMetersSamples into(200);
    EXPECT_EQ(ring.read(into.data(), into.size()), 0u);
    ring.write(some.data(), some.size());
    EXPECT_EQ(ring.read(into.data(), into.size()), 100u);

    // A request with nothing waiting, or an old one, never drops what is written after it.
    ring.requestClear();
    ring.write(some.data(), some.size());
    ring.requestClear();
    ring.requestClear();
    ring.write(some.data(), 40);
    // The two requests dropped the 100 written before them, while the 40 written after them
    // survive.
    EXPECT_EQ(ring.read(into.data(), into.size()), 40u);
    ring.write(some.data(), some.size());
    // The requests are used up, so all 100 written now are read.
    EXPECT_EQ(ring.read(into.data(), into.size()), 100u);
}

TEST(SignalChannel, ThePeakHoldsEighteenSlicesThenFallsNeverBelowTheMeter) {
    SignalChannel channel(16000);
    // −32768 is level 1. 26634 is about −1.8 dBFS, and (60 − 1.8) / 60 ≈ 0.97.
    const SignalMetersSamples loud(800, -32768);
    channel.ring().write(loud.data(), loud.size());
    channel.poll(50ms, false);
    const SignalMetersSamples nearlyLoud(800, 26634);  // level 0.97
    std::vector<double> peaks;
    for (int slice = 0; slice < 21; ++slice) {
        channel.ring().write(nearlyLoud.data(), nearlyLoud.size());
        channel.poll(50ms, false);
        peaks.push_back(channel.peakHold());
    }
    // The peak of 1 holds for the 18 slices after the loud one.
    for (int slice = 0; slice < 18; ++slice) EXPECT_NEAR(peaks[slice], 1, 1e-9) << slice;
    // Then it falls 0.02 a slice.
    EXPECT_NEAR(peaks[18], 0.98, 1e-9);
    // The meter stays at 0.97 because each slice brings it back there, and the peak hold does not
    // go below it.
    EXPECT_NEAR(peaks[19], channel.meter().reading(), 1e-9);  // 0.96 would be below the meter
    EXPECT_NEAR(peaks[20], channel.meter().reading(), 1e-9);

    SignalChannel quietAfter(16000);
    quietAfter.ring().write(loud.data(), loud.size());
    quietAfter.poll(50ms, false);
    // Polls with nothing written are silent slices: 18 held, then two falls of 0.02, giving 0.96.
    for (int slice = 0; slice < 20; ++slice) quietAfter.poll(50ms, false);
    EXPECT_NEAR(quietAfter.peakHold(), 0.96, 1e-9);
}

TEST(SignalChannel, TheBandsEndAt7800HzOrAtHalfTheRate) {
    // Plays four 50 ms slices of a half-scale sine, rate/20 samples each, and answers which band
    // is loudest and how loud it is.
    const auto loudestBand = [](std::uint32_t rate, double hz) {
        SignalChannel channel(rate);
        const std::size_t slice = rate / 20;
        for (std::size_t i = 0; i < 4; ++i) {
            const SignalMetersSamples tone = sine(hz, 0.5, rate, slice, i * slice);
            channel.ring().write(tone.data(), tone.size());
            channel.poll(50ms, true);
        }
        const auto& bands = channel.spectrum().bands();
        const auto loudest = std::max_element(bands.begin(), bands.end());
        return std::pair{loudest - bands.begin(), *loudest};
    };
    // Half scale is about −6 dBFS, so a tone inside a band reads near 1 − 6/70 ≈ 0.91, above the
    // 0.8 floor.
    EXPECT_EQ(loudestBand(16000, 7700).first, 21);
    EXPECT_GT(loudestBand(16000, 7700).second, 0.8);
    // 7950 Hz lies beyond the top band's end at 7800 Hz, so no band reads much.
    EXPECT_LT(loudestBand(16000, 7950).second, 0.3);  // above the top band
    // At 8000 Hz the top band ends at half the rate, 4000 Hz, so 3900 Hz falls in it.
    EXPECT_EQ(loudestBand(8000, 3900).first, 21);
    EXPECT_GT(loudestBand(8000, 3900).second, 0.8);
    // 125 Hz falls in the lowest band.
    EXPECT_EQ(loudestBand(16000, 125).first, 0);
}

}  // namespace
}  // namespace kelvane::core
