#include "kelvane/media/mp3_stream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/time_stretch.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

using namespace testing;

// Pulls as the bridge's clock does, 320 samples at a time, until the stream finishes. A bound on
// the empty pulls keeps a broken stream from hanging the test.
std::vector<std::int16_t> playAll(Mp3Stream& stream, std::size_t span = 320) {
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> block(span);
    for (int idle = 0; idle < 20000 && !stream.finished();) {
        const auto got = stream.pull(block);
        if (got == 0) {
            ++idle;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        EXPECT_LE(got, 320u);
        out.insert(out.end(), block.begin(), block.begin() + std::ptrdiff_t(got));
    }
    EXPECT_TRUE(stream.finished());
    return out;
}

// The first frame the decoding thread makes ready.
std::uint64_t pullFirst(Mp3Stream& stream, std::span<std::int16_t> into) {
    std::uint64_t got = 0;
    for (int i = 0; i < 5000 && got == 0; ++i) {
        got = stream.pull(into);
        if (got == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return got;
}

std::vector<std::int16_t> channel(const std::vector<std::int16_t>& samples, unsigned channels, unsigned which) {
    std::vector<std::int16_t> out;
    for (std::size_t i = which; i < samples.size(); i += channels) out.push_back(samples[i]);
    return out;
}

class Mp3StreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeMp3(mono, 16000, 1, kFrames);
        writeMp3(stereo, 16000, 2, kFrames);
    }

    static constexpr std::size_t kFrames = 3 * 16000;
    TestFolder folder;
    std::filesystem::path mono = folder / "mono.mp3";
    std::filesystem::path stereo = folder / "stereo.mp3";
};

TEST_F(Mp3StreamTest, LengthFollowsTheSpeed) {
    struct Case {
        double speed;
        std::uint32_t rate;
        double expected;  // samples
    };
    const Case cases[] = {
        {1.0, 16000, kFrames}, {0.5, 16000, 2.0 * kFrames}, {2.0, 16000, kFrames / 2.0},
        {10.0, 16000, kFrames / 4.0},  // clamped to 4
        {0.1, 16000, kFrames * 4.0},   // clamped to 0.25
        {1.0, 8000, kFrames / 2.0},    {1.0, 0, kFrames},
    };
    for (const auto& c : cases) {
        Mp3Stream stream(stereo, c.rate);
        EXPECT_EQ(stream.sampleRate(), c.rate == 0 ? 16000u : c.rate);
        stream.setSpeed(c.speed);
        ASSERT_TRUE(stream.start());
        EXPECT_EQ(stream.durationMs(), 3000u);
        const auto out = playAll(stream);
        // The stretch's last window needs a whole window of input: up to 30 ms at the slowest speed.
        EXPECT_NEAR(double(out.size()), c.expected, 800 / std::min(c.speed, 1.0)) << c.speed << " at " << c.rate;
        EXPECT_NEAR(double(stream.positionMs()), 3000, 60) << c.speed << " at " << c.rate;
    }
}

TEST_F(Mp3StreamTest, AtSpeedOneTheChosenSidesPassUnchanged) {
    std::vector<std::int16_t> samples;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(stereo, samples, info), DecoderStatus::ok);
    const auto first = channel(samples, 2, 0);
    const auto second = channel(samples, 2, 1);
    std::vector<std::int16_t> mixed(first.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        mixed[i] = static_cast<std::int16_t>((double(first[i]) + double(second[i])) / 2);

    struct Case {
        bool near, far;
        const std::vector<std::int16_t>* expected;
    };
    const Case cases[] = {{true, false, &first}, {false, true, &second}, {true, true, &mixed}, {false, false, &mixed}};
    for (const auto& c : cases) {
        Mp3Stream stream(stereo, 16000);
        stream.setChannels(c.near, c.far);
        ASSERT_TRUE(stream.start());
        const auto out = playAll(stream);
        ASSERT_EQ(out.size(), kFrames - 1);  // the last frame has no successor to interpolate towards
        EXPECT_TRUE(std::equal(out.begin(), out.end(), c.expected->begin())) << c.near << c.far;
    }

    // A one-channel file plays its channel whatever the flags.
    std::vector<std::int16_t> only;
    ASSERT_EQ(decodeMp3(mono, only, info), DecoderStatus::ok);
    Mp3Stream stream(mono, 16000);
    stream.setChannels(false, true);
    ASSERT_TRUE(stream.start());
    const auto out = playAll(stream);
    ASSERT_EQ(out.size(), kFrames - 1);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), only.begin()));
}

TEST_F(Mp3StreamTest, SeeksExactly) {
    std::vector<std::int16_t> samples;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(mono, samples, info), DecoderStatus::ok);
    Mp3Stream stream(mono, 16000);
    ASSERT_TRUE(stream.start());
    std::vector<std::int16_t> block(320);
    ASSERT_EQ(pullFirst(stream, block), 320u);
    stream.seek(1250);
    EXPECT_EQ(stream.positionMs(), 1250u);
    const auto out = playAll(stream);
    ASSERT_EQ(out.size(), kFrames - 20000 - 1);
    // Decoding after a seek may differ from a whole decode by a step; a sample's shift would not.
    EXPECT_EQ(farApart(out, std::vector<std::int16_t>(samples.begin() + 20000, samples.end())), 0u);
    EXPECT_NEAR(double(stream.positionMs()), 3000, 40);

    // Beyond the end: the position is the one asked for and the stream finishes at once.
    stream.seek(10'000);
    EXPECT_EQ(stream.positionMs(), 10'000u);
    EXPECT_TRUE(playAll(stream).empty());
    // A seek brings an ended stream back.
    stream.seek(2000);
    EXPECT_EQ(playAll(stream).size(), kFrames - 32000 - 1);
}

TEST_F(Mp3StreamTest, SpansAndLifecycle) {
    Mp3Stream stream(mono, 16000);
    std::vector<std::int16_t> block(960);
    EXPECT_EQ(stream.pull(block), 0u);  // not started
    ASSERT_TRUE(stream.start());
    EXPECT_TRUE(stream.start());
    EXPECT_EQ(pullFirst(stream, block), 320u);
    EXPECT_EQ(stream.pull(std::span(block.data(), 160)), 0u);  // that frame is lost
    EXPECT_EQ(stream.positionMs(), 20u);
    // Frames left in the ring after decoding ended keep the stream unfinished.
    for (int i = 0; i < 5000 && stream.positionMs() == 20; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_FALSE(stream.finished());
    stream.stop();
    ASSERT_TRUE(stream.start());  // from the beginning again
    EXPECT_EQ(playAll(stream).size(), kFrames - 1);

    Mp3Stream missing(folder / "none.mp3", 16000);
    EXPECT_FALSE(missing.start());
    writeText(folder / "notes.mp3", std::string(5000, 'x'));
    Mp3Stream notMp3(folder / "notes.mp3", 16000);
    EXPECT_FALSE(notMp3.start());
}

// Zero crossings per second: the pitch of a pure tone.
double crossingRate(const std::vector<std::int16_t>& samples) {
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
    return double(crossings) / double(samples.size());
}

TEST(TimeStretch, ChangesLengthButNotPitch) {
    std::vector<std::int16_t> tone(16000 * 2);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265358979 * 200 * double(i) / 16000));
    for (double speed : {0.5, 0.75, 1.5, 2.0}) {
        TimeStretch stretch(16000);
        stretch.setSpeed(speed);
        for (std::size_t at = 0; at < tone.size(); at += 320) stretch.write(std::span(tone.data() + at, 320));
        stretch.finish();
        std::vector<std::int16_t> out(tone.size() * 3);
        out.resize(stretch.read(out));
        EXPECT_NEAR(double(out.size()), double(tone.size()) / speed, 800 / std::min(speed, 1.0)) << speed;
        EXPECT_NEAR(crossingRate(out), crossingRate(tone), crossingRate(tone) * 0.03) << speed;
    }
}

TEST(TimeStretch, SpeedOnePassesThroughAndSpeedsAreClamped) {
    TimeStretch stretch(0);
    stretch.setSpeed(1.0005);
    const std::vector<std::int16_t> in{1, -2, 3, 32767, -32768};
    stretch.write(in);
    std::vector<std::int16_t> out(10);
    out.resize(stretch.read(out));
    EXPECT_EQ(out, in);
    stretch.setSpeed(9);
    EXPECT_EQ(stretch.speed(), 4.0);
    stretch.setSpeed(0);
    EXPECT_EQ(stretch.speed(), 0.25);
}

}  // namespace
}  // namespace kelvane::media
