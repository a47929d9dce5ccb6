/*
 * Tests the MP3 decoder's status values, its open/read/seek/close lifecycle and the whole-file
 * helpers decodeMp3 and decodeMp3Channel. Files are made with the project's encoder through
 * media_samples.h, so each test knows the exact frame count written. The checks cover telling a
 * missing file from a malformed one, and reading or seeking on a closed decoder. They also cover
 * picking out one channel, seeks that land on the exact frame, and frame counts when LAME's tag
 * frame is absent or states a wrong length.
 */
#include "kelvane/media/mp3_decoder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "media_samples.h"

namespace kelvane::media {
namespace {

TEST(DecoderStatusText, EveryValueAndOutsideTheList) {
    EXPECT_EQ(toString(DecoderStatus::ok), "ok");
    EXPECT_EQ(toString(DecoderStatus::missing), "missing");
    EXPECT_EQ(toString(DecoderStatus::malformed), "malformed");
    EXPECT_EQ(toString(DecoderStatus::failed), "failed");
    // A value outside the enum maps to the same text as failed.
    EXPECT_EQ(toString(static_cast<DecoderStatus>(4)), "failed");
    EXPECT_TRUE(succeeded(DecoderStatus::ok));
    EXPECT_FALSE(succeeded(DecoderStatus::failed));
}

TEST(Mp3Decoder, TellsMissingFromMalformed) {
    TestFolder folder;
    // 5000 bytes of text make a file that exists but holds no MP3 frames, so it must be malformed
    // rather than missing.
    writeText(folder / "notes.mp3", std::string(5000, 'x'));
    ::mkfifo((folder / "pipe.mp3").c_str(), 0600);
    Mp3Decoder decoder;
    EXPECT_EQ(decoder.open(folder / "none.mp3"), DecoderStatus::missing);
    EXPECT_EQ(decoder.open(folder / "notes.mp3"), DecoderStatus::malformed);
    // A folder exists but is not a file, so it counts as malformed, not missing.
    EXPECT_EQ(decoder.open(folder.path()), DecoderStatus::malformed);
    EXPECT_EQ(decoder.open(folder / "pipe.mp3"), DecoderStatus::malformed);  // never waits for a writer
    EXPECT_FALSE(decoder.isOpen());
    // A failed open leaves the decoder closed with its info zeroed.
    EXPECT_EQ(decoder.info().sampleRate, 0u);

    std::vector<std::int16_t> samples{1, 2};
    // Both outputs start non-empty, so the check shows that a failed decode clears the samples and
    // the info.
    Mp3Info info{1, 1, 1};
    EXPECT_EQ(decodeMp3(folder / "none.mp3", samples, info), DecoderStatus::missing);
    EXPECT_TRUE(samples.empty());
    EXPECT_EQ(info.channels, 0u);
}

TEST(Mp3Decoder, ClosedDecoderReadsNothingAndCannotSeek) {
    TestFolder folder;
    testing::writeMp3(folder / "a.mp3", 16000, 1, 4000);
    std::vector<std::int16_t> buffer(100);
    Mp3Decoder decoder;
    EXPECT_EQ(decoder.read(buffer), 0u);
    // On a never-opened decoder, seek reports failed while read just returns zero.
    EXPECT_EQ(decoder.seek(0), DecoderStatus::failed);

    ASSERT_EQ(decoder.open(folder / "a.mp3"), DecoderStatus::ok);
    EXPECT_TRUE(decoder.isOpen());
    decoder.close();
    EXPECT_FALSE(decoder.isOpen());
    // close resets the info as well as the open state.
    EXPECT_EQ(decoder.info().frames, 0u);
    EXPECT_EQ(decoder.read(buffer), 0u);
}

TEST(Mp3Decoder, OneSecondOfStereoIs16000Frames) {
    TestFolder folder;
    testing::writeMp3(folder / "a.mp3", 16000, 2, 16000);
    std::vector<std::int16_t> samples;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(folder / "a.mp3", samples, info), DecoderStatus::ok);
    // decodeMp3 interleaves channels, so 16000 frames of two channels give 32000 samples.
    EXPECT_EQ(samples.size(), 32000u);
    EXPECT_EQ(info.frames, 16000u);
    EXPECT_EQ(info.sampleRate, 16000u);

    std::vector<std::int16_t> second;
    Mp3Info channelInfo;
    ASSERT_EQ(decodeMp3Channel(folder / "a.mp3", 1, second, channelInfo), DecoderStatus::ok);
    ASSERT_EQ(second.size(), 16000u);
    EXPECT_EQ(channelInfo.channels, 2u);
    // Channel 1 from the helper equals the odd-index samples of the interleaved decode; for
    // example, frame 1234 is sample 2469.
    EXPECT_EQ(second[1234], samples[2 * 1234 + 1]);
    // A channel index equal to the channel count is out of range and gives failed.
    EXPECT_EQ(decodeMp3Channel(folder / "a.mp3", 2, second, channelInfo), DecoderStatus::failed);
}

TEST(Mp3Decoder, MonoFileHasNoSecondChannel) {
    TestFolder folder;
    testing::writeMp3(folder / "a.mp3", 16000, 1, 4000);
    std::vector<std::int16_t> samples;
    Mp3Info info;
    EXPECT_EQ(decodeMp3Channel(folder / "a.mp3", 1, samples, info), DecoderStatus::failed);
    EXPECT_TRUE(samples.empty());
}

// What a seek finds is what a straight decode has there.
TEST(Mp3Decoder, SeeksToTheExactFrame) {
    TestFolder folder;
    const std::size_t frames = 48000;
    testing::writeMp3(folder / "a.mp3", 16000, 2, frames);
    std::vector<std::int16_t> whole;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(folder / "a.mp3", whole, info), DecoderStatus::ok);

    Mp3Decoder decoder;
    ASSERT_EQ(decoder.open(folder / "a.mp3"), DecoderStatus::ok);
    EXPECT_EQ(decoder.info().frames, frames);
    // The frames straddle 576, the length of one Layer III frame at 16 kHz, and include the start,
    // the middle and near the end. They are unordered, so some seeks go backwards.
    for (std::uint64_t frame : {std::uint64_t{40000}, std::uint64_t{1}, std::uint64_t{575}, std::uint64_t{576},
                                std::uint64_t{12345}, std::uint64_t{0}, std::uint64_t{frames - 100}}) {
        SCOPED_TRACE(frame);
        ASSERT_EQ(decoder.seek(frame), DecoderStatus::ok);
        std::vector<std::int16_t> piece(2 * 1000);
        const auto got = decoder.read(piece);
        // Near the end fewer than 1000 frames remain. From 47900 only 100 frames come back, which
        // is 200 samples.
        EXPECT_EQ(got, std::min<std::uint64_t>(2 * 1000, 2 * (frames - frame)));
        piece.resize(got);
        const std::vector<std::int16_t> expected(whole.begin() + std::ptrdiff_t(2 * frame),
                                                 whole.begin() + std::ptrdiff_t(2 * frame + got));
        // The decoder's state before the point may move a sample by one step, rarely.
        EXPECT_EQ(testing::farApart(piece, expected), 0u);
        // Besides no sample being more than one step off, at most 1% of samples may differ at all.
        std::size_t steps = 0;
        for (std::size_t i = 0; i < piece.size(); ++i) steps += piece[i] != expected[i];
        EXPECT_LE(steps, piece.size() / 100);
    }
}

TEST(Mp3Decoder, SeekPastTheEndIsNoErrorAndReadsNothing) {
    TestFolder folder;
    testing::writeMp3(folder / "a.mp3", 16000, 1, 4000);
    Mp3Decoder decoder;
    ASSERT_EQ(decoder.open(folder / "a.mp3"), DecoderStatus::ok);
    std::vector<std::int16_t> buffer(500);
    EXPECT_EQ(decoder.seek(4000), DecoderStatus::ok);
    EXPECT_EQ(decoder.read(buffer), 0u);
    // A seek far past the end also succeeds and reads nothing.
    EXPECT_EQ(decoder.seek(1'000'000'000), DecoderStatus::ok);
    EXPECT_EQ(decoder.read(buffer), 0u);
    EXPECT_EQ(decoder.seek(3900), DecoderStatus::ok);
    // 3900 is 100 frames before the end of this 4000-frame mono file, so a 500-sample buffer gets
    // only 100.
    EXPECT_EQ(decoder.read(buffer), 100u);
}

// A file without LAME's tag (its first frame cut off) is measured by reading it through.
TEST(Mp3Decoder, UntaggedFileHasAnExactLengthToo) {
    TestFolder folder;
    const auto tone = testing::chord(20000, 16000);
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(folder / "a.mp3", {16000, 1, 32}), core::EncoderStatus::ok);
    // The first ten frames make LAME emit its tag frame, so bytes() then measures exactly that
    // frame, which is cut off below.
    ASSERT_EQ(encoder.write(std::span(tone).first(10), {}), core::EncoderStatus::ok);
    const auto tagFrame = encoder.bytes();
    ASSERT_EQ(encoder.write(std::span(tone).subspan(10), {}), core::EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), core::EncoderStatus::ok);
    auto bytes = testing::readBytes(folder / "a.mp3");
    bytes.erase(bytes.begin(), bytes.begin() + std::ptrdiff_t(tagFrame));
    testing::writeBytes(folder / "untagged.mp3", bytes);

    Mp3Decoder decoder;
    ASSERT_EQ(decoder.open(folder / "untagged.mp3"), DecoderStatus::ok);
    // Without the tag, the length reported on open must equal what a full decode produces.
    const auto told = decoder.info().frames;
    EXPECT_GE(told, 20000u);  // the codec's delay and padding stay in
    std::vector<std::int16_t> samples;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(folder / "untagged.mp3", samples, info), DecoderStatus::ok);
    EXPECT_EQ(info.frames, told);
}

// A tag that claims hours for a second of audio is not believed.
TEST(Mp3Decoder, TagThatOverstatesTheLengthIsCheckedAgainstTheFile) {
    TestFolder folder;
    testing::writeMp3(folder / "a.mp3", 16000, 2, 16000);
    auto bytes = testing::readBytes(folder / "a.mp3");
    // Only the first 100 bytes are searched, which is where the first frame's Xing header lies in
    // this file.
    const std::string head(bytes.begin(), bytes.begin() + 100);
    const auto xing = head.find("Xing");
    ASSERT_NE(xing, std::string::npos);
    for (std::size_t i = 0; i < 4; ++i) bytes[xing + 8 + i] = i == 0 ? 0x7F : 0xFF;  // frames, big-endian
    testing::writeBytes(folder / "lying.mp3", bytes);

    Mp3Decoder decoder;
    ASSERT_EQ(decoder.open(folder / "lying.mp3"), DecoderStatus::ok);
    const auto told = decoder.info().frames;
    // The reported length must fall in [16000, 20000), near the real second of audio, rather than
    // the frame count written into the tag.
    EXPECT_GE(told, 16000u);
    EXPECT_LT(told, 20000u);
    std::vector<std::int16_t> samples;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(folder / "lying.mp3", samples, info), DecoderStatus::ok);
    // The whole-file decode agrees with the length open reported.
    EXPECT_EQ(info.frames, told);
}

}  // namespace
}  // namespace kelvane::media
