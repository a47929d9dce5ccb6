// The core's recorder over the real MP3 encoder, fed by a producer thread as the SIP clock thread
// feeds it, read back by standard tools.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kelvane/core/recording/conversation_recorder.h"
#include "kelvane/media/mp3_decoder.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

using core::EncoderStatus;

// The rate both the feed and the encoder run at, so a sample position divided by it gives seconds.
constexpr std::uint32_t kConversationRecordingRate = 16000;
// This is the step the producer thread writes at. Ten seconds of 320-sample frames is 500 writes
// per side.
constexpr std::uint32_t kFrame = 320;  // 20 ms
constexpr std::size_t kSeconds = 10;

// Encoder factory handed to the recorder. An empty name means the two-channel call file, call.mp3;
// any other name gets a one-channel file of that name. It returns nullptr when open fails.
std::unique_ptr<core::IAudioEncoder> mp3In(const std::filesystem::path& folder, const std::string& name) {
    auto encoder = std::make_unique<Mp3Encoder>();
    const std::uint32_t channels = name.empty() ? 2 : 1;
    if (encoder->open(folder / (name.empty() ? "call.mp3" : name + ".mp3"), {kConversationRecordingRate, channels, 32}) != EncoderStatus::ok)
        return nullptr;
    return encoder;
}

// Gives the peak absolute value of one channel of interleaved stereo over frames [from, to). Frame
// i of that channel is sample 2*i+channel.
int peakOf(const std::vector<std::int16_t>& frames, std::size_t channel, std::size_t from, std::size_t to) {
    int most = 0;
    for (std::size_t i = from; i < to; ++i) most = std::max(most, std::abs(int(frames[2 * i + channel])));
    return most;
}

TEST(ConversationRecording, TenSecondsFromAProducerThreadMakeATwoChannelMp3OfThatLength) {
    TestFolder folder;
    core::RecordingFeed feed(kConversationRecordingRate, kFrame);
    // The factory captures the folder by reference, so the folder must outlive the recorder.
    core::ConversationRecorder recorder(feed, [&](const std::string& name) { return mp3In(folder.path(), name); });
    ASSERT_EQ(recorder.start(), EncoderStatus::ok);

    // The near side talks throughout, the far side from the fifth second on; one frame every 20 ms.
    const auto nearVoice = testing::chord(kSeconds * kConversationRecordingRate, kConversationRecordingRate);
    const auto farVoice = testing::chord(kSeconds * kConversationRecordingRate, kConversationRecordingRate, 1.5);
    std::thread producer([&] {
        auto next = std::chrono::steady_clock::now();
        // Each write passes the sample position as its time, so both sides stay on the same clock.
        for (std::uint64_t at = 0; at < kSeconds * kConversationRecordingRate; at += kFrame) {
            feed.nearSide().write(at, nearVoice.data() + at, kFrame);
            // From sample 80000 (half of 160000) the far side carries audio. Before that, writing
            // nullptr still advances its position in step with the near side.
            if (at >= kSeconds * kConversationRecordingRate / 2) feed.farSide().write(at, farVoice.data() + at, kFrame);
            else feed.farSide().write(at, nullptr, kFrame);  // the clock moves, no audio
            // Sleeping to an absolute deadline, rather than for 20 ms each time, keeps the pace
            // from drifting by the loop's own run time.
            next += std::chrono::milliseconds(20);
            std::this_thread::sleep_until(next);
        }
    });
    // The thread is joined before stop, so every frame has been fed before the recorder finishes.
    producer.join();
    const core::RecordingOutcome outcome = recorder.stop();

    EXPECT_EQ(outcome.status, EncoderStatus::ok);
    // The duration must be exact: 160000 samples at 16 kHz is 10000 ms.
    EXPECT_EQ(outcome.durationMs, kSeconds * 1000);
    EXPECT_FALSE(outcome.hasGaps());
    const auto file = folder / "call.mp3";
    // The recorder's byte count must equal the size on disk once stop has returned.
    EXPECT_EQ(outcome.bytes, std::filesystem::file_size(file));

    const auto wav = folder / "call.wav";
    // mpg123 decodes to WAV so that soxi reports channels, rate and sample count independently of
    // the project's decoder.
    commandOutput("mpg123 -q -w " + testing::quoted(wav) + " " + testing::quoted(file));
    EXPECT_EQ(commandOutput("soxi -c " + testing::quoted(wav)), "2");
    EXPECT_EQ(commandOutput("soxi -r " + testing::quoted(wav)), std::to_string(kConversationRecordingRate));
    EXPECT_EQ(commandOutput("soxi -s " + testing::quoted(wav)), std::to_string(kSeconds * kConversationRecordingRate));

    // Near side first, far side second, each where it was spoken.
    std::vector<std::int16_t> frames;
    Mp3Info info;
    ASSERT_EQ(decodeMp3(file, frames, info), DecoderStatus::ok);
    ASSERT_EQ(frames.size(), 2 * kSeconds * kConversationRecordingRate);
    const std::size_t half = kSeconds * kConversationRecordingRate / 2;
    EXPECT_GT(peakOf(frames, 0, 0, half), 4000);
    EXPECT_GT(peakOf(frames, 0, half, 2 * half), 4000);
    // A margin of 1600 samples on each side of the midpoint keeps the transition itself out of
    // both far-side checks.
    EXPECT_LT(peakOf(frames, 1, 0, half - kConversationRecordingRate / 10), 200);
    EXPECT_GT(peakOf(frames, 1, half + kConversationRecordingRate / 10, 2 * half), 4000);
}

}  // namespace
}  // namespace kelvane::media
