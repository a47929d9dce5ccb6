/*
 * Checks the readers that turn a recorded call MP3 into samples for speech recognition and for
 * rehearsal. The fixture writes a three-second stereo file and a three-second mono file at 16 kHz,
 * then decodes each stereo channel separately as the reference. readPcmForAsr's output is compared
 * with the per-frame average of both sides, passed through a single core::resample call.
 * readSidesForRehearsal's per-second callbacks are compared with each side resampled whole. The
 * failure cases check that a zero rate, a missing file, an empty callback or a refusing callback
 * each give false.
 */
#include "kelvane/media/asr_reading.h"

#include <gtest/gtest.h>

#include "kelvane/core/speech/resample.h"
#include "kelvane/media/mp3_decoder.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

using namespace testing;

// This is the rate the files are written at. Reading back at the same rate lets the first
// comparison test the mix alone, with no resampling difference.
constexpr std::uint32_t kAsrReadingRate = 16000;

// A three-second two-channel and one-channel recording, with what they decode to.
class RecogniserReading : public ::testing::Test {
protected:
    void SetUp() override {
        writeMp3(stereo, kAsrReadingRate, 2, 3 * kAsrReadingRate);
        writeMp3(mono, kAsrReadingRate, 1, 3 * kAsrReadingRate);
        Mp3Info info;
        ASSERT_EQ(decodeMp3Channel(stereo, 0, nearSide, info), DecoderStatus::ok);
        ASSERT_EQ(decodeMp3Channel(stereo, 1, farSide, info), DecoderStatus::ok);
        // Only the near side's length is asserted, but the far side is indexed alongside it when
        // the average is built.
        ASSERT_EQ(nearSide.size(), 3 * kAsrReadingRate);
    }

    // Reference output: the whole input goes through one fresh resampler state. The readers must
    // match it even though they feed their resampler in pieces.
    static std::vector<std::int16_t> atOnce(const std::vector<std::int16_t>& in, std::uint32_t to) {
        core::ResampleState state;
        std::vector<std::int16_t> out;
        core::resample(state, in, kAsrReadingRate, to, out);
        return out;
    }

    TestFolder folder;
    std::filesystem::path stereo = folder / "call.mp3";
    std::filesystem::path mono = folder / "mono.mp3";
    std::vector<std::int16_t> nearSide, farSide;
};

TEST_F(RecogniserReading, SamplesAreThePerFrameAverageAtTheAskedRate) {
    std::vector<std::int16_t> average(nearSide.size());
    for (std::size_t i = 0; i < average.size(); ++i)
        average[i] = static_cast<std::int16_t>((int(nearSide[i]) + int(farSide[i])) / 2);

    // The vector starts non-empty on purpose, so the reader must replace what it held rather than
    // append to it.
    std::vector<std::int16_t> out{1, 2, 3};
    ASSERT_TRUE(makePcmReader()(stereo, kAsrReadingRate, out));
    EXPECT_EQ(out, average);
    // The whole file through one resampler, though it is read a second at a time.
    ASSERT_TRUE(readPcmForAsr(stereo, 8000, out));
    EXPECT_EQ(out, atOnce(average, 8000));
    // One sample of tolerance is allowed: 3 s at 8000 Hz is 24000 samples, give or take the
    // resampler's rounding.
    EXPECT_NEAR(double(out.size()), 3 * 8000, 1);
    ASSERT_TRUE(readPcmForAsr(mono, 48000, out));
    EXPECT_NEAR(double(out.size()), 3 * 48000, 1);
}

TEST_F(RecogniserReading, PcmFailsForNoRateOrNoRecording) {
    std::vector<std::int16_t> out{1, 2, 3};
    EXPECT_FALSE(readPcmForAsr(stereo, 0, out));
    EXPECT_TRUE(out.empty());
    out = {1};
    EXPECT_FALSE(readPcmForAsr(folder / "not-there.mp3", kAsrReadingRate, out));
    EXPECT_TRUE(out.empty());
}

TEST_F(RecogniserReading, RehearsalPlaysBothSidesASecondAtATime) {
    std::vector<std::int16_t> heardNear, heardFar;
    int blocks = 0;
    const auto listen = [&](std::span<const std::int16_t> nearBlock, std::span<const std::int16_t> farBlock) {
        ++blocks;
        EXPECT_EQ(nearBlock.size(), farBlock.size());
        heardNear.insert(heardNear.end(), nearBlock.begin(), nearBlock.end());
        heardFar.insert(heardFar.end(), farBlock.begin(), farBlock.end());
        return true;
    };
    ASSERT_TRUE(readSidesForRehearsal(stereo, 8000, listen));
    EXPECT_EQ(blocks, 3);
    EXPECT_EQ(heardNear, atOnce(nearSide, 8000));
    EXPECT_EQ(heardFar, atOnce(farSide, 8000));

    std::size_t farHeard = 0;
    ASSERT_TRUE(readSidesForRehearsal(mono, kAsrReadingRate, [&](auto nearBlock, auto farBlock) {
        // For the mono file every near block is one second at the file's rate (16000 samples), and
        // the far block is always empty.
        EXPECT_EQ(nearBlock.size(), kAsrReadingRate);
        farHeard += farBlock.size();
        return true;
    }));
    EXPECT_EQ(farHeard, 0u);
}

TEST_F(RecogniserReading, RehearsalStopsAtOnceWhenRefused) {
    int calls = 0;
    // The callback returns false on its first call (1 > 5 is false), so the reader must stop there
    // and report false.
    EXPECT_FALSE(readSidesForRehearsal(stereo, kAsrReadingRate, [&](auto, auto) { return ++calls > 5; }));
    EXPECT_EQ(calls, 1);
    const SidesCallback any = [](auto, auto) { return true; };
    EXPECT_FALSE(readSidesForRehearsal(stereo, 0, any));
    // An empty SidesCallback is refused, as are a zero rate and a missing file.
    EXPECT_FALSE(readSidesForRehearsal(stereo, kAsrReadingRate, {}));
    EXPECT_FALSE(readSidesForRehearsal(folder / "not-there.mp3", kAsrReadingRate, any));
}

}  // namespace
}  // namespace kelvane::media
