/*
 * Tests the MP3 encoder's open/write/finish lifecycle against the real filesystem and the decoder.
 * open takes a path and settings (rate, channels and a third value) and creates missing folders.
 * It holds an exclusive lock on the file until finish. write takes a first block and a second
 * block that is either the second channel or empty, and bytes() counts output as it is produced.
 * The tests cover refused settings and write errors reported as unwritable, and exact frame counts
 * read back by the decoder and by mpg123 and soxi. They also check that the file does not depend
 * on block size.
 */
#include "kelvane/media/mp3_encoder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>

#include "kelvane/media/mp3_decoder.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

using core::EncoderStatus;
using testing::chord;

TEST(Mp3Encoder, RefusesChannelsOtherThanOneOrTwoAndRateZeroWithoutMakingAFile) {
    TestFolder folder;
    // Zero channels, three channels and a zero rate are each refused before any folder is made.
    const core::EncoderSettings refused[] = {{16000, 0, 32}, {16000, 3, 32}, {0, 1, 32}};
    for (const auto& settings : refused) {
        Mp3Encoder encoder;
        EXPECT_EQ(encoder.open(folder / "x/a.mp3", settings), EncoderStatus::failed);
        EXPECT_FALSE(std::filesystem::exists(folder / "x"));
    }
}

TEST(Mp3Encoder, MakesMissingFoldersAndCannotWriteUnderAFile) {
    TestFolder folder;
    Mp3Encoder encoder;
    // Default settings are accepted, and open creates the nested folders, none of which exist yet.
    EXPECT_EQ(encoder.open(folder / "2026/12/14/a.mp3", {}), EncoderStatus::ok);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "2026/12/14/a.mp3"));

    writeText(folder / "plain", "not a folder");
    Mp3Encoder blocked;
    // A regular file standing where a folder is needed gives unwritable. The encoder stays closed,
    // so the following write fails.
    EXPECT_EQ(blocked.open(folder / "plain/a.mp3", {}), EncoderStatus::unwritable);
    EXPECT_EQ(blocked.write(chord(320, 16000), {}), EncoderStatus::failed);
}

TEST(Mp3Encoder, LifecycleAnswers) {
    TestFolder folder;
    const auto block = chord(320, 16000);
    Mp3Encoder encoder;
    EXPECT_EQ(encoder.write(block, block), EncoderStatus::failed);
    EXPECT_EQ(encoder.finish(), EncoderStatus::failed);

    ASSERT_EQ(encoder.open(folder / "a.mp3", {}), EncoderStatus::ok);
    // Here an empty first block with a full second block is accepted, but nothing is output yet,
    // so bytes() stays 0.
    EXPECT_EQ(encoder.write({}, block), EncoderStatus::ok);
    EXPECT_EQ(encoder.bytes(), 0u);
    EXPECT_EQ(encoder.write(block, block), EncoderStatus::ok);
    EXPECT_EQ(encoder.finish(), EncoderStatus::ok);
    // finish can be called twice and returns ok both times. After it, writes fail until open
    // starts a new file.
    EXPECT_EQ(encoder.finish(), EncoderStatus::ok);
    EXPECT_EQ(encoder.write(block, block), EncoderStatus::failed);

    // The same object starts a new file.
    ASSERT_EQ(encoder.open(folder / "b.mp3", {}), EncoderStatus::ok);
    // Reopening resets the byte count for the new file.
    EXPECT_EQ(encoder.bytes(), 0u);
    EXPECT_EQ(encoder.write(block, block), EncoderStatus::ok);
    EXPECT_EQ(encoder.finish(), EncoderStatus::ok);
}

// A file size limit stands for a disk that fills up: the encoder says the file is unwritable, on a write
// or at the latest when it finishes.
TEST(Mp3Encoder, AFullDiskIsUnwritable) {
    TestFolder folder;
    const auto second = chord(16000, 16000);
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(folder / "full.mp3", {}), EncoderStatus::ok);

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Past the limit a write fails with EFBIG instead of the signal ending the test.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 8192;
    // Only the soft limit is lowered, so restoring the saved values later is allowed.
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    EncoderStatus written = EncoderStatus::ok;
    // The loop stops at the first write that is not ok, and finish is still called afterwards.
    // Both must report unwritable.
    for (int i = 0; i < 10 && written == EncoderStatus::ok; ++i) written = encoder.write(second, second);
    const EncoderStatus finished = encoder.finish();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);

    EXPECT_EQ(written, EncoderStatus::unwritable);
    EXPECT_EQ(finished, EncoderStatus::unwritable);
}

// Another process tells a file still being written from one a killed writer left.
TEST(Mp3Encoder, HoldsTheFileLockedUntilItIsFinished) {
    TestFolder folder;
    // Opens a separate descriptor and asks for a shared lock without blocking. EWOULDBLOCK means
    // another descriptor holds an exclusive lock.
    const auto lockedElsewhere = [&] {
        const int fd = ::open((folder / "a.mp3").c_str(), O_RDONLY | O_CLOEXEC);
        const bool locked = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return locked;
    };
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(folder / "a.mp3", {}), EncoderStatus::ok);
    EXPECT_TRUE(lockedElsewhere());
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
    EXPECT_FALSE(lockedElsewhere());
}

TEST(Mp3Encoder, CountsBytesAsTheyComeAndTheFileSizeAtTheEnd) {
    TestFolder folder;
    const auto second = chord(16000, 16000);
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(folder / "a.mp3", {}), EncoderStatus::ok);
    ASSERT_EQ(encoder.write(std::span(second).first(160), {}), EncoderStatus::ok);
    // LAME hands its reserved tag frame out with the first block, before any audio frame.
    const auto tagFrame = encoder.bytes();
    EXPECT_GT(tagFrame, 0u);
    // The tag frame is a single MP3 frame, so it is well under 1000 bytes at these settings.
    EXPECT_LT(tagFrame, 1000u);
    ASSERT_EQ(encoder.write(second, second), EncoderStatus::ok);
    EXPECT_GT(encoder.bytes(), tagFrame);
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);
    // After finish, bytes() must equal the file size, including whatever finish flushed.
    EXPECT_EQ(encoder.bytes(), std::filesystem::file_size(folder / "a.mp3"));
}

TEST(Mp3Encoder, StartsWithLamesTagFrame) {
    TestFolder folder;
    testing::writeMp3(folder / "a.mp3", 16000, 2, 16000);
    const auto bytes = testing::readBytes(folder / "a.mp3");
    ASSERT_GT(bytes.size(), 200u);
    EXPECT_EQ(bytes[0], 0xFF);  // a frame, not an ID3 tag
    const std::string head(bytes.begin(), bytes.begin() + 200);
    // The tag frame carries both the Xing and the LAME identifiers within the first 200 bytes.
    EXPECT_NE(head.find("Xing"), std::string::npos);
    EXPECT_NE(head.find("LAME"), std::string::npos);
}

// The length survives the codec's delay and padding, read by us and by Debian's mpg123.
TEST(Mp3Encoder, FileHoldsExactlyTheFramesWritten) {
    struct Case {
        std::uint32_t rate;
        std::uint32_t channels;
        std::size_t frames;
    };
    // Frame counts that are not whole MP3 frames (16001, 12345, 7777) and several rates and
    // channel counts check that delay and padding are trimmed exactly.
    for (const auto& c : {Case{16000, 1, 16001}, Case{16000, 2, 12345}, Case{8000, 2, 7777}, Case{44100, 1, 50000},
                          Case{48000, 2, 1000}}) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " channels");
        TestFolder folder;
        testing::writeMp3(folder / "a.mp3", c.rate, c.channels, c.frames);

        std::vector<std::int16_t> samples;
        Mp3Info info;
        ASSERT_EQ(decodeMp3(folder / "a.mp3", samples, info), DecoderStatus::ok);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.frames, c.frames);
        EXPECT_EQ(samples.size(), c.frames * c.channels);

        const auto wav = folder / "a.wav";
        // mpg123 must also report exactly c.frames, so the tag is read the same way outside this
        // project.
        commandOutput("mpg123 -q -w " + testing::quoted(wav) + " " + testing::quoted(folder / "a.mp3"));
        EXPECT_EQ(commandOutput("soxi -s " + testing::quoted(wav)), std::to_string(c.frames));
        EXPECT_EQ(commandOutput("soxi -c " + testing::quoted(wav)), std::to_string(c.channels));
    }
}

TEST(Mp3Encoder, ShortSecondBlockBecomesSilenceOnTheSecondChannel) {
    TestFolder folder;
    const auto loud = chord(16000, 16000, 1.0, 0.8);
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(folder / "a.mp3", {}), EncoderStatus::ok);
    for (std::size_t at = 0; at < loud.size(); at += 320) {
        const std::span block(loud.data() + at, 320);
        // The second block is only 100 of 320 samples. The test expects the whole second channel
        // to decode as silence (peak under 50), while the first channel at level 0.8 peaks above
        // 15000.
        ASSERT_EQ(encoder.write(block, block.first(100)), EncoderStatus::ok);
    }
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);

    std::vector<std::int16_t> first;
    std::vector<std::int16_t> second;
    Mp3Info info;
    ASSERT_EQ(decodeMp3Channel(folder / "a.mp3", 0, first, info), DecoderStatus::ok);
    ASSERT_EQ(decodeMp3Channel(folder / "a.mp3", 1, second, info), DecoderStatus::ok);
    EXPECT_GT(testing::peak(first), 15000);
    EXPECT_LT(testing::peak(second), 50);
}

TEST(Mp3Encoder, OneChannelTakesTheFirstBlockAlone) {
    TestFolder folder;
    const auto tone = chord(16000, 16000, 1.0, 0.8);
    Mp3Encoder encoder;
    ASSERT_EQ(encoder.open(folder / "a.mp3", {16000, 1, 32}), EncoderStatus::ok);
    // With one channel, the second block is left empty.
    ASSERT_EQ(encoder.write(tone, {}), EncoderStatus::ok);
    ASSERT_EQ(encoder.finish(), EncoderStatus::ok);

    std::vector<std::int16_t> decoded;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(folder / "a.mp3", decoded, info), DecoderStatus::ok);
    ASSERT_EQ(info.channels, 1u);
    ASSERT_EQ(decoded.size(), tone.size());
    // Lossy, but the same sound: the difference is far below the signal.
    double signal = 0;
    double noise = 0;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        signal += double(tone[i]) * tone[i];
        noise += double(tone[i] - decoded[i]) * (tone[i] - decoded[i]);
    }
    // Noise energy must be under a tenth of signal energy, that is, better than 10 dB
    // signal-to-noise.
    EXPECT_LT(noise, signal / 10);
}

// One long block and the recorder's small blocks give the same file.
TEST(Mp3Encoder, BlockSizesDoNotChangeTheFile) {
    TestFolder folder;
    const std::size_t frames = 200000;  // longer than one call into LAME
    const auto first = chord(frames, 16000);
    const auto second = chord(frames, 16000, 1.5);
    Mp3Encoder whole;
    ASSERT_EQ(whole.open(folder / "whole.mp3", {}), EncoderStatus::ok);
    ASSERT_EQ(whole.write(first, second), EncoderStatus::ok);
    ASSERT_EQ(whole.finish(), EncoderStatus::ok);
    testing::writeMp3(folder / "blocks.mp3", 16000, 2, frames);
    // The files must match byte for byte. writeMp3 writes the same two chords in 320-frame blocks,
    // so the encoder's output must not depend on how callers split the audio.
    EXPECT_EQ(testing::readBytes(folder / "whole.mp3"), testing::readBytes(folder / "blocks.mp3"));
}

}  // namespace
}  // namespace kelvane::media
