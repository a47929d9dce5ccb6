// A stored recording on its ways to the recognisers: streamed into a session, and rehearsed through the feed.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "kelvane/core/speech/rehearsal_feed.h"
#include "kelvane/core/speech/streamed_transcription.h"
#include "kelvane/media/asr_reading.h"
#include "kelvane/media/mp3_decoder.h"
#include "media_samples.h"

namespace kelvane::media {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr std::uint32_t kRecordingToRecognisersRate = 16000;

// Keeps every sample it is sent and answers with one segment once drained.
struct Heard {
    std::mutex lock;
    std::vector<std::chrono::milliseconds> times;
    std::vector<std::int16_t> samples;
};

// Records every send with its timestamp and always accepts it; drain answers on a separate thread,
// and the destructor joins that thread.
class KeepingSession final : public core::IStreamingAsrSession {
public:
    KeepingSession(Heard& heard, core::IStreamingAsrSink& sink) : heard_(heard), sink_(sink) {}
    ~KeepingSession() override {
        if (answer_.joinable()) answer_.join();
    }
    bool send(std::chrono::milliseconds at, std::span<const std::int16_t> samples) override {
        std::lock_guard hold(heard_.lock);
        heard_.times.push_back(at);
        heard_.samples.insert(heard_.samples.end(), samples.begin(), samples.end());
        return true;
    }
    void drain() override {
        // The answer comes from another thread, as a real service's would, so the transcription's
        // wait for finished is exercised.
        answer_ = std::thread([this] {
            core::AsrResult result;
            result.segments = {{0ms, 2500ms, "a chord", std::nullopt, "", 1, {}}};
            // 1234 is the cost the test later expects in result.costMicros.
            sink_.spent(1234);
            sink_.finished(result);
        });
    }
    bool listening() const override { return true; }

private:
    Heard& heard_;
    core::IStreamingAsrSink& sink_;
    std::thread answer_;
};

// Reports the type "vosk", which matches the name given to StreamedTranscription, and hands every
// opened session the same Heard.
class KeepingRecogniser final : public core::IStreamingAsr {
public:
    explicit KeepingRecogniser(Heard& heard) : heard_(heard) {}
    std::string_view type() const override { return "vosk"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override { return {}; }
    std::unique_ptr<core::IStreamingAsrSession> open(const core::AsrEndpoint&, const core::StreamingOptions&,
                                                     core::IStreamingAsrSink& sink,
                                                     const core::CancelPredicate&) override {
        return std::make_unique<KeepingSession>(heard_, sink);
    }
    core::AsrProbe probe(const core::AsrEndpoint&) override { return {}; }

private:
    Heard& heard_;
};

// Reads frames until the ring is empty; only the first frame.count entries of the 4096-sample
// buffer are valid, so only that prefix is copied.
std::vector<std::int16_t> drain(core::RealtimeRing& ring) {
    std::vector<std::int16_t> out;
    std::vector<std::int16_t> into(4096);
    core::RealtimeRing::Frame frame;
    while (ring.read(frame, into)) out.insert(out.end(), into.begin(), into.begin() + static_cast<std::ptrdiff_t>(frame.count));
    return out;
}

TEST(RecordingToRecognisers, AnMp3IsStreamedWholeIntoTheSession) {
    TestFolder folder;
    const auto file = folder / "call.mp3";
    // Three seconds of two-channel audio; expected is the PCM that readPcmForAsr produces at the
    // recogniser rate, which the session must receive sample for sample.
    writeMp3(file, kRecordingToRecognisersRate, 2, 3 * kRecordingToRecognisersRate);
    std::vector<std::int16_t> expected;
    ASSERT_TRUE(readPcmForAsr(file, kRecordingToRecognisersRate, expected));

    Heard heard;
    core::StreamedTranscription transcription(
        "vosk", [&heard] { return std::make_unique<KeepingRecogniser>(heard); }, makePcmReader());
    core::AsrEndpoint endpoint;
    endpoint.address = "ws://127.0.0.1:2700";
    endpoint.model = "small";
    core::AsrInput input;
    input.path = file;
    // The cancel predicate never fires, so the whole file is streamed.
    const core::AsrResult result = transcription.transcribe(endpoint, input, {}, [] { return false; });

    EXPECT_EQ(result.status, core::AsrStatus::ok);
    EXPECT_EQ(result.costMicros, 1234);
    EXPECT_EQ(result.model, "small");
    ASSERT_EQ(result.segments.size(), 1u);
    EXPECT_EQ(heard.samples, expected);
    // 15 sends ending at 2800 ms fit 200 ms blocks over 3 s: starts at 0, 200, ..., 2800.
    ASSERT_EQ(heard.times.size(), 15u);
    EXPECT_EQ(heard.times.back(), 2800ms);
}

TEST(RecordingToRecognisers, RehearsalSidesFillTheFeedBlockByBlock) {
    TestFolder folder;
    const auto file = folder / "call.mp3";
    writeMp3(file, kRecordingToRecognisersRate, 2, 3 * kRecordingToRecognisersRate);
    std::vector<std::int16_t> nearSide, farSide;
    Mp3Info info;
    // Each channel is decoded on its own as the reference for the near and far sides.
    ASSERT_EQ(decodeMp3Channel(file, 0, nearSide, info), DecoderStatus::ok);
    ASSERT_EQ(decodeMp3Channel(file, 1, farSide, info), DecoderStatus::ok);

    core::RehearsalFeed feed(kRecordingToRecognisersRate);
    feed.expect(3000ms, false);
    // Every near and far block pair is passed to the feed, and the callback returns true after
    // each one.
    ASSERT_TRUE(readSidesForRehearsal(file, kRecordingToRecognisersRate, [&](auto nearBlock, auto farBlock) {
        feed.feedSides(nearBlock, farBlock);
        return true;
    }));
    EXPECT_EQ(feed.length(), 3000ms);
    // Steps of 20 ms play all 3 s; going back to 2000 ms and then up to 3000 ms plays the last
    // second again, so 4 s = 64000 samples are sent.
    for (std::chrono::milliseconds at = 20ms; at <= 3000ms; at += 20ms) feed.upTo(at);
    feed.upTo(2000ms);
    feed.upTo(3000ms);  // played again from two seconds
    std::vector<std::int16_t> heardNear = drain(*feed.nearListening());
    std::vector<std::int16_t> heardFar = drain(*feed.farListening());
    ASSERT_EQ(heardFar.size(), 4 * kRecordingToRecognisersRate);
    EXPECT_TRUE(std::equal(farSide.begin(), farSide.end(), heardFar.begin()));
    EXPECT_TRUE(std::equal(nearSide.begin(), nearSide.end(), heardNear.begin()));
    // The replayed second comes after the first 3 s, at offset 3 * rate in heardFar, and matches
    // farSide from 2 s on.
    EXPECT_TRUE(std::equal(farSide.begin() + 2 * kRecordingToRecognisersRate, farSide.end(), heardFar.begin() + 3 * kRecordingToRecognisersRate));
    EXPECT_EQ(feed.sentSamples(), 4 * kRecordingToRecognisersRate);
}

}  // namespace
}  // namespace kelvane::media
