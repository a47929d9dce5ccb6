/*
 * Tests the waveform summary: how many level buckets a recording of a given length gets, the 0 to
 * 255 level of each bucket for the near and far sides, and the .peaks cache file kept beside an
 * MP3. waveformOf turns interleaved 16-bit samples into a Waveform. waveformFor decodes the MP3,
 * computes the levels and writes the cache. cachedWaveform reads the cache back only when it is
 * intact and not older than the recording. The fixture's written() makes a ten-second mono MP3 and
 * its first cache, which the cache tests then alter or make stale.
 */
#include "kelvane/media/waveform.h"

#include <gtest/gtest.h>

#include <chrono>

#include "kelvane/media/mp3_decoder.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

using namespace testing;

// One channel of `frames` frames, every sample `value` (or alternately +value and -value).
std::vector<std::int16_t> steady(std::size_t frames, int value, bool alternate = false) {
    std::vector<std::int16_t> out(frames);
    for (std::size_t i = 0; i < frames; ++i)
        out[i] = static_cast<std::int16_t>(alternate && i % 2 ? -value : value);
    return out;
}

TEST(WaveformBuckets, OnePerFortyMillisecondsWithinTheBounds) {
    // One bucket per 40 ms, rounded up, never fewer than 2000 nor more than 90000. 100000 ms gives
    // 2500, one more millisecond gives 2501, and an hour reaches the ceiling.
    EXPECT_EQ(waveformBucketsFor(0), 2000u);
    EXPECT_EQ(waveformBucketsFor(10'000), 2000u);
    EXPECT_EQ(waveformBucketsFor(100'000), 2500u);
    EXPECT_EQ(waveformBucketsFor(100'001), 2501u);
    EXPECT_EQ(waveformBucketsFor(3'600'000), 90000u);
    EXPECT_EQ(waveformBucketsFor(7'200'000), 90000u);
}

TEST(WaveformLevels, KnownSignals) {
    struct Case {
        int value;
        bool alternate;
        std::uint8_t level;
    };
    // Ten seconds fall to the floor of 2000 buckets. Full scale reads 255, and a square wave one
    // step short of it reads 254. An RMS of 1% (-40 dBFS) reads 85, a third of 255, and 32, under
    // -60 dBFS, reads 0.
    const Case cases[] = {
        {0, false, 0},
        {-32768, false, 255},
        {32767, true, 254},
        {328, true, 85},  // an RMS of 1% of full scale: -40 dBFS
        {32, false, 0},   // below -60 dBFS
    };
    for (const auto& c : cases) {
        const auto w = waveformOf(steady(16000 * 10, c.value, c.alternate), 1, 16000);
        ASSERT_EQ(w.near.size(), 2000u);
        EXPECT_EQ(w.near.front(), c.level) << c.value;
        EXPECT_EQ(w.near.back(), c.level) << c.value;
        // With one channel, the far side repeats the near side.
        EXPECT_EQ(w.far, w.near);
    }
}

TEST(WaveformLevels, SidesAreKeptApartAndShortRecordingsStillGetTheFewestBuckets) {
    std::vector<std::int16_t> stereo;
    for (std::size_t i = 0; i < 8000; ++i) {
        // The first channel alternates ±328 and the second is silent. The test expects the first
        // channel as near and the second as far.
        stereo.push_back(i % 2 ? 328 : -328);
        stereo.push_back(0);
    }
    // 8000 frames at 16 kHz last 500 ms, so the floor of 2000 buckets gives four frames to each
    // bucket.
    const auto w = waveformOf(stereo, 2, 16000);  // half a second
    ASSERT_EQ(w.near.size(), 2000u);
    ASSERT_EQ(w.far.size(), 2000u);
    EXPECT_EQ(w.far, std::vector<std::uint8_t>(2000, 0));
    // Buckets of four frames, each with two of each sign.
    EXPECT_EQ(w.near[0], 85);
    // No samples, or zero channels, give an empty Waveform.
    EXPECT_TRUE(waveformOf({}, 1, 16000).empty());
    EXPECT_TRUE(waveformOf({1, 2}, 0, 16000).empty());
}

// A ten-second one-channel recording and its first waveform.
class WaveformCache : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a function that
    // returns a value.
    Waveform written() {
        writeMp3(file, 16000, 1, 16000 * 10);
        Waveform w;
        EXPECT_TRUE(waveformFor(file, w));
        return w;
    }

    TestFolder folder;
    std::filesystem::path file = folder / "call.mp3";
};

TEST_F(WaveformCache, ByteLayoutForOneAndTwoSides) {
    for (unsigned channels : {1u, 2u}) {
        const auto file = folder / ("call" + std::to_string(channels) + ".mp3");
        // 100 seconds gives 2500 buckets, above the floor, so the count in the file differs from
        // the minimum.
        writeMp3(file, 16000, channels, 16000 * 100);
        Waveform w;
        ASSERT_TRUE(waveformFor(file, w));
        EXPECT_EQ(waveformCacheFor(file), folder / ("call" + std::to_string(channels) + ".mp3.peaks"));
        const auto bytes = readBytes(waveformCacheFor(file));
        // Layout: four identifying bytes, a little-endian 32-bit count, then that many near levels
        // followed by that many far levels.
        ASSERT_EQ(bytes.size(), 8u + 2 * 2500);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "2KEP");
        EXPECT_EQ(bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24, 2500);
        const std::vector<std::uint8_t> nearBytes(bytes.begin() + 8, bytes.begin() + 8 + 2500);
        const std::vector<std::uint8_t> farBytes(bytes.begin() + 8 + 2500, bytes.end());
        EXPECT_EQ(nearBytes, w.near);
        EXPECT_EQ(farBytes, w.far);
        // The sides differ only in stereo, and mono writes the same levels twice.
        EXPECT_EQ(nearBytes == farBytes, channels == 1);
        EXPECT_GT(w.near[1000], 150);  // the chord is loud
    }
}

TEST_F(WaveformCache, ReusedUntilTheRecordingChanges) {
    const Waveform first = written();

    // A doctored cache proves that the cache, not the recording, answers.
    auto bytes = readBytes(waveformCacheFor(file));
    // Byte 8 is the first near level.
    bytes[8] = 7;
    writeBytes(waveformCacheFor(file), bytes);
    Waveform cached;
    ASSERT_TRUE(cachedWaveform(file, cached));
    EXPECT_EQ(cached.near[0], 7);

    // Moving the recording's time 5 s past the cache's makes the cache stale. cachedWaveform then
    // refuses it and empties its output.
    const auto later = std::filesystem::last_write_time(waveformCacheFor(file)) + std::chrono::seconds(5);
    std::filesystem::last_write_time(file, later);
    EXPECT_FALSE(cachedWaveform(file, cached));
    EXPECT_TRUE(cached.empty());
    Waveform again;
    ASSERT_TRUE(waveformFor(file, again));
    // The levels are recomputed from the recording, so the altered 7 is gone.
    EXPECT_EQ(again.near, first.near);
    // Giving the cache the same time as the recording makes it usable again, so equal times count
    // as fresh.
    std::filesystem::last_write_time(waveformCacheFor(file), later);
    EXPECT_TRUE(cachedWaveform(file, cached));
    EXPECT_EQ(cached.near, first.near);
}

TEST_F(WaveformCache, DamagedCachesAreIgnored) {
    Waveform w = written();
    const auto good = readBytes(waveformCacheFor(file));

    // Rewrites the count field and sizes the file to hold exactly that many levels per side, with
    // any new ones zero.
    auto withCount = [&](std::uint32_t n) {
        auto b = good;
        for (int i = 0; i < 4; ++i) b[4 + i] = static_cast<unsigned char>(n >> (8 * i));
        b.resize(8 + 2 * std::size_t(n), 0);
        return b;
    };
    auto wrongMagic = good;
    wrongMagic[0] = 'X';
    auto shortLevels = good;
    shortLevels.pop_back();
    auto longer = good;
    longer.push_back(1);  // trailing bytes are ignored
    // 1999 and 90001 lie just outside the bucket bounds and are refused, while 90000, at the
    // ceiling, is read. A file one byte short or a bare 3-byte file is refused, and extra bytes at
    // the end are accepted.
    const std::pair<std::vector<unsigned char>, bool> cases[] = {
        {wrongMagic, false}, {withCount(1999), false}, {withCount(90001), false},
        {shortLevels, false}, {{'2', 'K', 'E'}, false}, {longer, true}, {withCount(90000), true},
    };
    for (const auto& [bytes, usable] : cases) {
        writeBytes(waveformCacheFor(file), bytes);
        Waveform read;
        EXPECT_EQ(cachedWaveform(file, read), usable) << bytes.size();
        EXPECT_EQ(read.empty(), !usable);
    }
    // A damaged cache is recomputed and rewritten.
    writeBytes(waveformCacheFor(file), wrongMagic);
    // waveformFor finds the bad cache, decodes the recording again and rewrites a cache equal byte
    // for byte to the first.
    ASSERT_TRUE(waveformFor(file, w));
    EXPECT_EQ(readBytes(waveformCacheFor(file)), good);
}

// The levels made while decoding are those of the whole decoded recording, whatever its length and
// sides, and also when the file holds less than its header promises.
TEST_F(WaveformCache, TheLevelsOfTheWholeDecodedRecording) {
    const struct {
        const char* name;
        unsigned channels;
        std::size_t frames;
        double keptPart;  // of the file's bytes
    } cases[] = {
        {"one side", 1, 16000 * 10, 1.0},
        {"two sides", 2, 16000 * 100 + 123, 1.0},
        {"very short", 2, 1600, 1.0},
        {"cut off", 2, 16000 * 30, 0.6},
        {"cut off, one side", 1, 16000 * 30, 0.45},
    };
    for (const auto& c : cases) {
        const auto path = folder / (std::string(c.name) + ".mp3");
        writeMp3(path, 16000, c.channels, c.frames);
        auto bytes = readBytes(path);
        // Keeping only part of the file cuts the MP3 short of what its header promises, as the
        // last two cases need.
        bytes.resize(static_cast<std::size_t>(double(bytes.size()) * c.keptPart));
        writeBytes(path, bytes);

        std::vector<std::int16_t> samples;
        Mp3Info info;
        ASSERT_EQ(decodeMp3(path, samples, info), DecoderStatus::ok) << c.name;
        // The reference comes from the fully decoded samples, using the decoder's own channel
        // count and rate.
        const Waveform whole = waveformOf(samples, info.channels, info.sampleRate);
        Waveform drawn;
        ASSERT_TRUE(waveformFor(path, drawn)) << c.name;
        EXPECT_EQ(drawn.near, whole.near) << c.name;
        EXPECT_EQ(drawn.far, whole.far) << c.name;
    }
}

TEST_F(WaveformCache, NoMp3NoWaveformAndNoCache) {
    // 5000 bytes of text named .mp3 cannot be decoded, so no waveform and no cache file are made.
    writeText(folder / "notes.mp3", std::string(5000, 'x'));
    Waveform w;
    EXPECT_FALSE(waveformFor(folder / "notes.mp3", w));
    EXPECT_FALSE(waveformFor(folder / "none.mp3", w));
    EXPECT_TRUE(w.empty());
    EXPECT_FALSE(std::filesystem::exists(waveformCacheFor(folder / "notes.mp3")));
    // A cache without its recording is not used.
    written();
    // The copy has a valid layout, so only the missing recording can cause the refusal.
    std::filesystem::copy_file(waveformCacheFor(file), waveformCacheFor(folder / "none.mp3"));
    EXPECT_FALSE(cachedWaveform(folder / "none.mp3", w));
}

}  // namespace
}  // namespace kelvane::media
