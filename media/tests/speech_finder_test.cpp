/*
 * Checks speechSpansIn and the callable from makeSpeechFinder on MP3 files of silence with a chord
 * in chosen stretches. Spans come for each channel first, then for the whole conversation with no
 * channel, and each edge is widened by 200 ms with 60 ms of slack for MP3 framing. A mono file's
 * conversation span equals its one channel's span. An empty path, a zero duration, a missing file
 * or a non-audio file give no spans, and finding speech leaves a waveform cache behind.
 */
#include "kelvane/media/speech_finder.h"

#include <gtest/gtest.h>

#include "kelvane/media/waveform.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr std::uint32_t kSpeechFinderRate = 16000;

// Ten seconds of silence with the chord in the given stretch (seconds).
std::vector<std::int16_t> voiceAt(std::size_t from, std::size_t to) {
    // The chord is made for the full ten seconds so that a slice from any stretch keeps its
    // timing; voiceAt(1, 3) copies samples 16000 to 48000.
    const auto voice = chord(10 * kSpeechFinderRate, kSpeechFinderRate);
    std::vector<std::int16_t> out(10 * kSpeechFinderRate, 0);
    std::copy(voice.begin() + std::ptrdiff_t(from * kSpeechFinderRate), voice.begin() + std::ptrdiff_t(to * kSpeechFinderRate),
              out.begin() + std::ptrdiff_t(from * kSpeechFinderRate));
    return out;
}

// Speech edges move by an MP3 frame or two at most; the widening adds 200 ms either side.
void expectSpan(const core::SpeechSpan& span, std::optional<std::uint32_t> channel, std::int64_t fromMs,
                std::int64_t toMs) {
    EXPECT_EQ(span.channel, channel);
    EXPECT_NEAR(double(span.start.count()), double(fromMs - 200), 60);
    EXPECT_NEAR(double(span.end.count()), double(toMs + 200), 60);
}

TEST(SpeechFinder, EachSideThenTheConversation) {
    TestFolder folder;
    const auto file = folder / "call.mp3";
    // The near side speaks from 1 to 3 s and the far side from 5 to 7 s, so every span can be told
    // apart.
    writeMp3Of(file, kSpeechFinderRate, voiceAt(1, 3), voiceAt(5, 7));

    const auto spans = makeSpeechFinder()(file, 10s);
    ASSERT_EQ(spans.size(), 4u);
    expectSpan(spans[0], 0u, 1000, 3000);
    expectSpan(spans[1], 1u, 5000, 7000);
    expectSpan(spans[2], std::nullopt, 1000, 3000);
    expectSpan(spans[3], std::nullopt, 5000, 7000);
    EXPECT_TRUE(std::filesystem::exists(waveformCacheFor(file)));
}

TEST(SpeechFinder, AOneChannelRecordingHasNoFarSide) {
    TestFolder folder;
    const auto file = folder / "mono.mp3";
    writeMp3Of(file, kSpeechFinderRate, voiceAt(4, 6));

    const auto spans = speechSpansIn(file, 10s);
    ASSERT_EQ(spans.size(), 2u);
    expectSpan(spans[0], 0u, 4000, 6000);
    // With one channel, the conversation span copies the channel-0 span exactly.
    EXPECT_EQ(spans[1].channel, std::nullopt);
    EXPECT_EQ(spans[1].start, spans[0].start);
    EXPECT_EQ(spans[1].end, spans[0].end);
}

TEST(SpeechFinder, NothingWithoutAudio) {
    TestFolder folder;
    const auto file = folder / "call.mp3";
    writeMp3Of(file, kSpeechFinderRate, voiceAt(4, 6));
    writeText(folder / "notes.mp3", "not audio");
    EXPECT_TRUE(speechSpansIn({}, 10s).empty());
    EXPECT_TRUE(speechSpansIn(file, 0ms).empty());
    EXPECT_TRUE(speechSpansIn(folder / "not-there.mp3", 10s).empty());
    EXPECT_TRUE(speechSpansIn(folder / "notes.mp3", 10s).empty());
}

}  // namespace
}  // namespace kelvane::media
