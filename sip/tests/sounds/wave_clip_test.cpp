// Sound files read for the bridge: formats accepted, resampling to its rate, and what is refused.
#include "sounds/wave_clip.h"

#include <gtest/gtest.h>

#include "sounds/sound_rig.h"

namespace kelvane::sip {
namespace {

// Every case is 200 ms of sound (3200 samples at 16000 Hz, 1600 at 8000, 9600 per channel at
// 48000) and each must come back as 3200 mono samples, so the result is always at 16000 a second.
TEST(WaveClip, ReadsPcmAtAnyRateAndChannelsAsTheBridgesMono) {
    test::SoundRig rig;
    struct Case {
        std::uint32_t rate;
        std::uint16_t channels;
        std::size_t samples;
        std::size_t expected;
    };
    for (const Case& c : {Case{16000, 1, 3200, 3200}, Case{8000, 1, 1600, 3200}, Case{48000, 2, 9600, 3200}}) {
        const auto path = test::writeSine(rig.folder / "clip.wav", 1000, c.samples, c.rate, c.channels);
        const WaveClip clip = readWaveClip(path);
        ASSERT_TRUE(clip.samples) << c.rate << ": " << clip.error;
        EXPECT_EQ(clip.samples->size(), c.expected) << c.rate;
        // The window of 320 samples starting at sample 320 stays clear of the first samples, and
        // the 1000 Hz tone in it must measure within 400 of 8000.
        const std::span<const std::int16_t> middle(clip.samples->data() + 320, 320);
        EXPECT_NEAR(test::toneAmplitude(middle, 1000), 8000, 400) << c.rate;
    }
}

TEST(WaveClip, ReadsAlaw) {
    test::SoundRig rig;
    const auto path = rig.folder / "alaw.wav";
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The 36 counts "WAVE" (4), the fmt chunk's name, size and 16-byte body (24), and the data
    // chunk's name and size (8), plus 160 data bytes.
    u32(36 + 160);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format tag 6 is A-law, then mono, 8000 Hz, 8000 bytes a second, one-byte blocks and eight
    // bits per sample.
    u16(6);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    out.write("data", 4);
    u32(160);
    // 0xd5 is A-law's smallest positive step, 0x55 its negative.
    for (int i = 0; i < 160; ++i) out.put(static_cast<char>(i % 2 ? 0xd5 : 0x55));
    out.close();
    const WaveClip clip = readWaveClip(path);
    ASSERT_TRUE(clip.samples) << clip.error;
    // 160 bytes at 8000 Hz are 20 ms, which at 16000 Hz makes 320 samples; samples 0 and 2 come
    // from the first two bytes, 0x55 read as -8 and 0xd5 as 8.
    EXPECT_EQ(clip.samples->size(), 320u);
    EXPECT_EQ((*clip.samples)[0], -8);
    EXPECT_EQ((*clip.samples)[2], 8);
}

TEST(WaveClip, RefusesWhatCannotPlay) {
    test::SoundRig rig;
    // A clip of zero samples must get its own message, apart from a file that will not open or is
    // not WAVE.
    const auto empty = test::writeSine(rig.folder / "empty.wav", 1000, 0);
    const auto text = rig.folder / "text.wav";
    std::ofstream(text) << "not a sound at all, only words";
    // Each refused file must leave samples empty and give exactly the message paired with it.
    for (const auto& [path, error] : std::vector<std::pair<std::filesystem::path, std::string>>{
             {rig.folder / "missing.wav", "cannot open the file"},
             {empty, "the file holds no sound"},
             {text, "not a WAVE file"}}) {
        const WaveClip clip = readWaveClip(path);
        EXPECT_FALSE(clip.samples) << path;
        EXPECT_EQ(clip.error, error) << path;
    }
}

}  // namespace
}  // namespace kelvane::sip
