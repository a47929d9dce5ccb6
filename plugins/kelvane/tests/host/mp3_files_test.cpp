/*
 * Checks the mp3 helpers on real files. mp3Facts must read rate, channels and length from a file
 * it can decode, and give all zeros for anything else. openMp3Encoder must give an encoder whose
 * output an outside decoder reads back, or a null pointer when it cannot write.
 */
#include <gtest/gtest.h>

#include "kelvane/plugins/kelvane/recording/mp3_files.h"
#include "media_samples.h"
#include "test_folder.h"

namespace kelvane::plugins::kelvane {
namespace {

TEST(Mp3Files, FactsOfAnMp3AndOfFilesThatWillNotOpen) {
    TestFolder folder;
    media::testing::writeMp3(folder / "two.mp3", 16000, 2, 32000);
    const auto facts = mp3Facts(folder / "two.mp3");
    EXPECT_TRUE(facts.readable);
    EXPECT_EQ(facts.sampleRate, 16000u);
    EXPECT_EQ(facts.channels, 2u);
    EXPECT_EQ(facts.durationMs, 2000u);

    writeText(folder / "text.mp3", "not an mp3 at all");
    // A text file named .mp3, a path that does not exist and a directory all take the unreadable
    // branch, with every field zero.
    for (const auto& file : {folder / "text.mp3", folder / "missing.mp3", folder.path()}) {
        const auto none = mp3Facts(file);
        EXPECT_FALSE(none.readable) << file;
        EXPECT_EQ(none.durationMs, 0u);
        EXPECT_EQ(none.sampleRate, 0u);
        EXPECT_EQ(none.channels, 0u);
    }
}

TEST(Mp3Files, TheEncoderFactoryWritesAnMp3OrGivesNothing) {
    TestFolder folder;
    // The test never creates the folder a, so a non-null encoder here shows the factory makes the
    // missing folder.
    auto encoder = openMp3Encoder(folder / "a" / "b.mp3", {16000, 2, 32});
    ASSERT_NE(encoder, nullptr);
    const std::vector<std::int16_t> side(16000, 1000);
    EXPECT_EQ(encoder->write(side, side), core::EncoderStatus::ok);
    EXPECT_EQ(encoder->finish(), core::EncoderStatus::ok);
    const auto wav = folder / "b.wav";
    // mpg123 decodes the result to WAV and soxi -c prints its channel count, so both channels must
    // survive the round trip.
    commandOutput("mpg123 -q -w " + media::testing::quoted(wav) + " " + media::testing::quoted(folder / "a" / "b.mp3"));
    EXPECT_EQ(commandOutput("soxi -c " + media::testing::quoted(wav)), "2");

    // Three channels is refused, and so is a path whose parent is a regular file.
    EXPECT_EQ(openMp3Encoder(folder / "c.mp3", {16000, 3, 32}), nullptr);
    writeText(folder / "file", "");
    EXPECT_EQ(openMp3Encoder(folder / "file" / "d.mp3", {16000, 1, 32}), nullptr);
}

}  // namespace
}  // namespace kelvane::plugins::kelvane
