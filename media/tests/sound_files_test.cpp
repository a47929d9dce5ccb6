/*
 * Checks what sound_files reports and converts. inspectSoundFile must give duration, rate and
 * channels for WAV and MP3, and report unreadable for a text file named .wav or a missing file.
 * needsConvertingToMp3 is true only for a real WAV. convertToMp3 keeps the first two channels,
 * logs a warning when it cannot write the target, and turns down anything that is not a WAV
 * without logging. The fixture routes the logger into a LineCatcher for the length of each test,
 * so log lines can be asserted.
 */
#include "kelvane/media/sound_files.h"

#include <gtest/gtest.h>

#include <memory>

#include "kelvane/media/mp3_decoder.h"
#include "line_catcher.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

class SoundFiles : public ::testing::Test {
protected:
    // The sink is set per test and reset in TearDown so the logger does not keep writing into this
    // test's catcher.
    void SetUp() override { core::Logger::instance().setSink(catcher); }
    void TearDown() override { core::Logger::instance().setSink(nullptr); }

    // A WAV file made by sox: 16-bit, 1.5 seconds.
    std::filesystem::path soxWav(const std::string& name, int channels, const std::string& synth) {
        // sox -n synthesises without an input file; 16 kHz for 1.5 s gives 24000 frames; stderr is
        // discarded, so the exists check is what reports a sox failure.
        const auto file = folder / name;
        commandOutput("sox -n -r 16000 -c " + std::to_string(channels) + " -b 16 " + testing::quoted(file) +
                      " synth 1.5 " + synth + " 2>/dev/null");
        EXPECT_TRUE(std::filesystem::exists(file));
        return file;
    }

    TestFolder folder;
    std::shared_ptr<core::testing::LineCatcher> catcher = std::make_shared<core::testing::LineCatcher>();
};

TEST_F(SoundFiles, FactsOfWavMp3AndText) {
    const auto wav = soxWav("a.wav", 2, "sine 300 sine 500");
    // 24000 frames at 16000 Hz is the 1500 ms expected below.
    testing::writeMp3(folder / "b.mp3", 16000, 1, 24000);
    // Text under a .wav name shows that inspection goes by content, not extension.
    writeText(folder / "c.wav", std::string(4000, 'x'));

    const auto wavFacts = inspectSoundFile(wav);
    EXPECT_TRUE(wavFacts.readable);
    EXPECT_EQ(wavFacts.durationMs, 1500u);
    EXPECT_EQ(wavFacts.sampleRate, 16000u);
    EXPECT_EQ(wavFacts.channels, 2u);

    const auto mp3Facts = inspectSoundFile(folder / "b.mp3");
    EXPECT_TRUE(mp3Facts.readable);
    EXPECT_EQ(mp3Facts.durationMs, 1500u);
    EXPECT_EQ(mp3Facts.channels, 1u);

    const auto text = inspectSoundFile(folder / "c.wav");
    EXPECT_FALSE(text.readable);
    EXPECT_EQ(text.durationMs, 0u);
    EXPECT_EQ(text.sampleRate, 0u);
    EXPECT_FALSE(inspectSoundFile(folder / "none.wav").readable);

    EXPECT_TRUE(needsConvertingToMp3(wav));
    EXPECT_FALSE(needsConvertingToMp3(folder / "b.mp3"));
    EXPECT_FALSE(needsConvertingToMp3(folder / "c.wav"));
}

// A four-channel WAV keeps its first two channels: a tone and silence, not the loud other two.
TEST_F(SoundFiles, ConvertsTheFirstTwoChannels) {
    // sox's remix 1 0 3 4 puts the tone in channel 1, silence in channel 2 and noise in channels 3
    // and 4, so a loud second channel would mean the wrong channels were kept.
    const auto mixed = soxWav("four.wav", 4, "sine 300 sine 300 whitenoise whitenoise remix 1 0 3 4");
    const auto target = folder / "2026/01/02/x.mp3";
    ASSERT_TRUE(convertToMp3(mixed, target));

    std::vector<std::int16_t> first;
    std::vector<std::int16_t> second;
    Mp3Info info;
    ASSERT_EQ(decodeMp3Channel(target, 0, first, info), DecoderStatus::ok);
    ASSERT_EQ(decodeMp3Channel(target, 1, second, info), DecoderStatus::ok);
    EXPECT_EQ(info.channels, 2u);
    EXPECT_EQ(info.sampleRate, 16000u);
    EXPECT_EQ(info.frames, 24000u);
    // A peak above 10000 marks the tone and one below 50 marks silence; either noise channel would
    // fail the second check.
    EXPECT_GT(testing::peak(first), 10000);
    EXPECT_LT(testing::peak(second), 50);
    EXPECT_TRUE(catcher->lines.empty());
}

TEST_F(SoundFiles, ConversionThatCannotWriteIsLoggedAndLeavesNothing) {
    const auto wav = soxWav("a.wav", 1, "sine 300");
    // A plain file where the folder "plain" should be makes plain/x.mp3 impossible to create.
    writeText(folder / "plain", "a file where a folder should be");
    EXPECT_FALSE(convertToMp3(wav, folder / "plain/x.mp3"));
    const auto line = catcher->find("the imported wav could not be encoded");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(line->level, core::LogLevel::warning);
    EXPECT_EQ(line->source, "recordings");
}

TEST_F(SoundFiles, OnlyWavFilesAreConverted) {
    testing::writeMp3(folder / "b.mp3", 16000, 1, 4000);
    writeText(folder / "keep.mp3", "already here");
    // Both calls fail, because the source is an MP3 and then a missing WAV, and keep.mp3 keeping
    // its text shows an existing target is left untouched.
    EXPECT_FALSE(convertToMp3(folder / "b.mp3", folder / "keep.mp3"));
    EXPECT_FALSE(convertToMp3(folder / "none.wav", folder / "keep.mp3"));
    EXPECT_EQ(readText(folder / "keep.mp3"), "already here");
    EXPECT_TRUE(catcher->lines.empty());
}

}  // namespace
}  // namespace kelvane::media
