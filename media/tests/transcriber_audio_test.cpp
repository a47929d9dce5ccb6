/*
 * Runs core::Transcriber with the media preparer and speech finder against a scripted recogniser
 * and checks the audio each request really carried. listen installs an inspector that decodes each
 * sent file while it still exists, WAV through decodeWav and otherwise through Mp3Decoder, and
 * stores its channels and decoded length next to the request's planned start and length. heard_ is
 * filled under the mutex and read back through heard(), and scratchFiles counts what the preparer
 * left behind. The tests cover cutting by maxSeconds, passing the recording itself to a
 * multichannel recogniser, cleanup after refusal, cancelling or a missing channel, and pieces cut
 * at pauses for an untimed recogniser.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "kelvane/core/speech/transcriber.h"
#include "kelvane/media/asr_preparation.h"
#include "kelvane/media/mp3_decoder.h"
#include "kelvane/media/speech_finder.h"
#include "kelvane/media/wav_reader.h"
#include "media_samples.h"
#include "scripted_recogniser.h"

namespace kelvane::media {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using core::testing::ScriptedRecogniser;

constexpr std::uint32_t kTranscriberAudioRate = 16000;

// What a request really carried: the sent file's channels and length, read while it still existed.
struct TranscriberAudioHeard {
    std::string format;
    std::uint32_t channels = 0;
    std::int64_t ms = 0;
    std::int64_t at = 0;
    std::int64_t planned = 0;
};

class TranscriberAudio : public ::testing::Test {
protected:
    // The recogniser reads back each file it is sent, as a service would.
    void listen(ScriptedRecogniser& recogniser) {
        recogniser.inspectWith([this](const core::AsrInput& input) {
            // channels and ms stay 0 if decoding fails, so the length and channel checks fail
            // plainly instead of passing by chance.
            TranscriberAudioHeard heard{input.format, 0, 0, input.at.count(), input.length.count()};
            if (input.format == "audio/wav") {
                WavInfo info;
                std::vector<std::int16_t> samples;
                if (decodeWav(input.path, samples, info) == DecoderStatus::ok && info.channels > 0) {
                    heard.channels = info.channels;
                    // Samples are interleaved, so frames = samples / channels; 8 s of mono at 16
                    // kHz is 128000 samples, which gives 8000 ms.
                    heard.ms = std::int64_t(samples.size() / info.channels) * 1000 / info.sampleRate;
                }
            } else {
                Mp3Decoder decoder;
                if (succeeded(decoder.open(input.path))) {
                    heard.channels = decoder.info().channels;
                    heard.ms = std::int64_t(decoder.info().frames) * 1000 / decoder.info().sampleRate;
                }
            }
            // The mutex guards heard_, which the inspector fills and heard() copies out.
            std::lock_guard lock(mutex);
            heard_.push_back(heard);
        });
    }

    core::Transcriber over(ScriptedRecogniser& recogniser) {
        // Pieces are prepared into the scratch folder, which the tests then count.
        return core::Transcriber(recogniser, makeAsrPreparer(scratch), {}, makeSpeechFinder());
    }

    core::Transcriber::Request requestFor(const std::filesystem::path& file, std::chrono::milliseconds duration,
                                          std::int32_t channels) {
        core::Transcriber::Request request;
        request.recordingId = "rec";
        request.subject.path = file;
        request.subject.channels = channels;
        // Only a two-channel subject is described as near and far sides.
        request.subject.nearFar = channels == 2;
        request.subject.duration = duration;
        return request;
    }

    std::size_t scratchFiles() const {
        std::error_code error;
        // The scratch folder may never be created, for example when the recording is sent as it
        // is, so a missing folder counts as zero; the error_code overload keeps is_directory from
        // throwing.
        if (!std::filesystem::is_directory(scratch, error)) return 0;
        return std::size_t(std::distance(std::filesystem::directory_iterator(scratch), {}));
    }
    std::vector<TranscriberAudioHeard> heard() {
        std::lock_guard lock(mutex);
        return heard_;
    }

    TestFolder folder;
    std::filesystem::path call = folder / "call.mp3";
    std::filesystem::path scratch = folder / "scratch";
    std::mutex mutex;
    std::vector<TranscriberAudioHeard> heard_;
};

TEST_F(TranscriberAudio, EachRequestCarriesThePlannedStretchAndChannel) {
    writeMp3(call, kTranscriberAudioRate, 2, kTranscriberAudioRate * 20);
    for (const std::string format : {"audio/mpeg", "audio/wav"}) {
        // Cleared for each format; no run is active at this point, so no lock is taken.
        heard_.clear();
        core::AsrCapabilities capabilities;
        capabilities.maxSeconds = 8s;
        capabilities.formats = {format};
        ScriptedRecogniser recogniser(capabilities);
        listen(recogniser);
        const auto outcome = over(recogniser).run(requestFor(call, 20000ms, 2), {});
        ASSERT_EQ(outcome.status, core::AsrStatus::ok) << outcome.error;

        const auto sent = heard();
        // 20 s at most 8 s apiece gives 8, 8 and 4 s per side, and two sides give 6 requests, with
        // the near side's three first.
        ASSERT_EQ(sent.size(), 6u) << format;  // each side in 8, 8 and 4 seconds
        const std::int64_t lengths[] = {8000, 8000, 4000, 8000, 8000, 4000};
        const std::int64_t starts[] = {0, 8000, 16000, 0, 8000, 16000};
        for (std::size_t i = 0; i < sent.size(); ++i) {
            EXPECT_EQ(sent[i].format, format);
            EXPECT_EQ(sent[i].channels, 1u) << format << " request " << i;
            EXPECT_EQ(sent[i].planned, lengths[i]);
            EXPECT_EQ(sent[i].at, starts[i]);
            EXPECT_EQ(sent[i].ms, lengths[i]) << format << " request " << i;
        }
        // Every prepared piece is deleted once the run ends.
        EXPECT_EQ(scratchFiles(), 0u) << format;
    }
}

TEST_F(TranscriberAudio, AMultichannelRecogniserGetsTheRecordingItself) {
    writeMp3(call, kTranscriberAudioRate, 2, kTranscriberAudioRate * 5);
    core::AsrCapabilities capabilities;
    capabilities.multichannel = true;
    ScriptedRecogniser recogniser(capabilities);
    listen(recogniser);
    ASSERT_EQ(over(recogniser).run(requestFor(call, 5000ms, 2), {}).status, core::AsrStatus::ok);
    ASSERT_EQ(recogniser.calls().size(), 1u);
    // The recogniser is given the original path, still two channels, and nothing is prepared into
    // scratch.
    EXPECT_EQ(recogniser.calls()[0].input.path, call);
    EXPECT_EQ(heard().at(0).channels, 2u);
    EXPECT_TRUE(std::filesystem::exists(call));
    EXPECT_EQ(scratchFiles(), 0u);
}

TEST_F(TranscriberAudio, TheScratchFolderIsEmptyAfterEveryRun) {
    writeMp3(call, kTranscriberAudioRate, 2, kTranscriberAudioRate * 20);
    const auto mono = folder / "mono.mp3";
    writeMp3(mono, kTranscriberAudioRate, 1, kTranscriberAudioRate * 20);
    core::AsrCapabilities capabilities;
    capabilities.maxSeconds = 8s;
    core::AsrResult refused;
    refused.status = core::AsrStatus::unavailable;
    refused.error = "the service is busy";

    // The first scripted answer is a default result and the second refuses, so the run stops after
    // two calls and reports unavailable.
    ScriptedRecogniser failing(capabilities, {{}, refused});
    const auto failed = over(failing).run(requestFor(call, 20000ms, 2), {});
    EXPECT_EQ(failed.status, core::AsrStatus::unavailable);
    EXPECT_EQ(failing.calls().size(), 2u);
    EXPECT_EQ(scratchFiles(), 0u);

    // Cancelled while the first request was under way: nothing more is prepared or left behind.
    std::atomic<bool> stop{false};
    ScriptedRecogniser cancelled(capabilities);
    // The inspector sets stop during the first request, so the cancel predicate is true before a
    // second piece is prepared.
    cancelled.inspectWith([&](const core::AsrInput&) { stop = true; });
    const auto stopped = over(cancelled).run(requestFor(call, 20000ms, 2), [&] { return stop.load(); });
    EXPECT_EQ(stopped.status, core::AsrStatus::cancelled);
    EXPECT_EQ(cancelled.calls().size(), 1u);
    EXPECT_EQ(scratchFiles(), 0u);

    // A one-channel file described as two sides: its far side cannot be prepared.
    ScriptedRecogniser lacking(capabilities);
    // A mono file declared as two sides: the near side's 8, 8 and 4 s pieces are sent, then
    // preparing the far side fails.
    const auto unprepared = over(lacking).run(requestFor(mono, 20000ms, 2), {});
    EXPECT_EQ(unprepared.status, core::AsrStatus::failed);
    EXPECT_EQ(unprepared.error, "the recording does not have the channel this request wants");
    EXPECT_EQ(lacking.calls().size(), 3u);  // the near side's three pieces went
    EXPECT_EQ(scratchFiles(), 0u);
}

TEST_F(TranscriberAudio, AnUntimedRecogniserGetsPiecesCutAtPauses) {
    // Fifty seconds of one channel, spoken in at 2 to 5 s and 30 to 33 s.
    const std::size_t frames = 50 * kTranscriberAudioRate;
    const auto voice = chord(frames, kTranscriberAudioRate);
    std::vector<std::int16_t> samples(frames, 0);
    for (const auto& [from, to] : {std::pair{2u, 5u}, std::pair{30u, 33u}})
        std::copy(voice.begin() + std::ptrdiff_t(from * kTranscriberAudioRate), voice.begin() + std::ptrdiff_t(to * kTranscriberAudioRate),
                  samples.begin() + std::ptrdiff_t(from * kTranscriberAudioRate));
    // One channel only, so the request below asks for a single side.
    writeMp3Of(call, kTranscriberAudioRate, samples);

    core::AsrCapabilities capabilities;
    capabilities.timed = false;
    core::AsrResult words;
    words.timed = false;
    words.segments = {{0ms, 0ms, "hello", std::nullopt, "", 0, {}}};
    // Each piece gets an untimed answer whose segment starts at 0 ms.
    ScriptedRecogniser recogniser(capabilities, {words, words});
    listen(recogniser);
    const auto outcome = over(recogniser).run(requestFor(call, 50000ms, 1), {});
    ASSERT_EQ(outcome.status, core::AsrStatus::ok) << outcome.error;

    const auto sent = heard();
    ASSERT_EQ(sent.size(), 2u);
    // Speech edges move by an MP3 frame or two; the finder widens each span by 200 ms.
    const std::int64_t spoken[] = {2000, 30000};
    for (std::size_t i = 0; i < sent.size(); ++i) {
        // Each piece starts 200 ms before the speech, e.g. 2000 - 200 = 1800 ms, within 80 ms.
        EXPECT_NEAR(double(sent[i].at), double(spoken[i] - 200), 80) << i;
        // Three seconds of speech plus 200 ms on each side gives 3400 ms.
        EXPECT_NEAR(double(sent[i].planned), 3400, 160) << i;
        EXPECT_EQ(sent[i].ms, sent[i].planned) << i;
        EXPECT_EQ(sent[i].channels, 1u);
        // Untimed answers carry 0 ms, so the transcript's segment start must be the piece's start.
        EXPECT_EQ(outcome.transcript.segments.at(i).start_ms, sent[i].at);
    }
    EXPECT_EQ(scratchFiles(), 0u);
}

}  // namespace
}  // namespace kelvane::media
