/*
 * Tests the cancellers that makeEchoCanceller builds. A nonzero rate and frame give one named
 * speexdsp; a zero rate or a zero frame gives one named none that changes nothing. Frames of the
 * wrong length are left alone, and on a synthetic echo scene the echo drops by at least 10 dB
 * while a near-side 1000 Hz tone keeps its power within 2 dB.
 */
#include <gtest/gtest.h>

#include "kelvane/capture/session/echo_cancelling_encoder.h"
#include "session/echo_signals.h"

namespace kelvane::capture {
namespace {

using namespace testing;

TEST(SpeexCanceller, NamesItselfAndWithoutARateOrFrameLeavesFramesAsTheyAre) {
    EXPECT_STREQ(makeEchoCanceller(16000, 320)->name(), "speexdsp");
    struct Case {
        std::uint32_t rate;
        std::uint32_t frame;
    };
    for (const Case c : {Case{0, 320}, Case{16000, 0}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.frame) + " samples");
        const auto canceller = makeEchoCanceller(c.rate, c.frame);
        EXPECT_STREQ(canceller->name(), "none");
        // The do-nothing canceller still reports the frame length it was given.
        EXPECT_EQ(canceller->frameSamples(), c.frame);
        std::vector<std::int16_t> near(320, 1000);
        const std::vector<std::int16_t> far(320, 1000);
        canceller->cancel(near, far);
        EXPECT_EQ(near, std::vector<std::int16_t>(320, 1000));
    }
}

TEST(SpeexCanceller, FramesOfTheWrongLengthAreLeftAlone) {
    const auto canceller = makeEchoCanceller(kRate, kFrame);
    std::vector<std::int16_t> near(200, 1000);
    const std::vector<std::int16_t> far(200, 1000);
    canceller->cancel(near, far);
    EXPECT_EQ(near, std::vector<std::int16_t>(200, 1000));
}

// Runs six seconds of the scene through a canceller frame by frame.
std::vector<std::int16_t> cancelled(const EchoScene& scene) {
    const auto canceller = makeEchoCanceller(kRate, kFrame);
    std::vector<std::int16_t> out = scene.near;
    // A trailing part shorter than a frame is left as it was.
    for (std::size_t at = 0; at + kFrame <= out.size(); at += kFrame)
        canceller->cancel(std::span(out).subspan(at, kFrame), std::span(scene.far).subspan(at, kFrame));
    return out;
}

TEST(SpeexCanceller, TakesTheEchoDownAndKeepsTheNearSidesVoice) {
    const std::size_t length = 6 * kRate;
    // Only the last second, from 5 s to 6 s, is measured, after the canceller has had five seconds
    // of the scene.
    const std::size_t from = 5 * kRate;

    const EchoScene listening(length, false);
    const auto quiet = cancelled(listening);
    // This is the raw near energy over the cancelled energy, in dB; 10 or more means the echo fell
    // to a tenth of its power or less.
    EXPECT_GE(decibels(energy(listening.near, from, length) / energy(quiet, from, length)), 10.0);

    const EchoScene talking(length, true);
    const auto kept = cancelled(talking);
    const double tone = powerAt(talking.tone, from, length, 1000);
    EXPECT_NEAR(decibels(powerAt(kept, from, length, 1000) / tone), 0.0, 2.0);
}

}  // namespace
}  // namespace kelvane::capture
