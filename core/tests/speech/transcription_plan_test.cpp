/*
 * Tests how planTranscription splits a recording into requests a recogniser can take. It is driven
 * by length and byte limits, accepted formats and options, whether both channels can be heard at
 * once, per-party stems, and whether the recogniser returns times. Each step's input names a
 * voice, an optional channel, a stretch of the source (from, length) and where its lines belong in
 * the recording (at). The plan also carries a failure text, a usable flag and whether pieces were
 * cut at pauses. piecesOfSpeech, which turns speech spans into such pieces, is tested on its own
 * at the end.
 */
#include "kelvane/core/speech/transcription_plan.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

constexpr milliseconds kHour = 3600000ms;

// (voice text, channel or -1, from, length, at) of each step, in order.
using Stretch = std::tuple<std::string, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

// Flattens steps so that whole plans compare at once; -1 marks a step without a channel.
std::vector<Stretch> stretches(const AsrPlan& plan) {
    std::vector<Stretch> out;
    for (const auto& step : plan.steps)
        out.emplace_back(voiceText(step.input.voice, step.input.name),
                         step.input.channel ? std::int64_t(*step.input.channel) : -1, step.input.from.count(),
                         step.input.length.count(), step.input.at.count());
    return out;
}

// A one-channel recording that is not near/far, at 16 bytes per millisecond, so byte limits
// convert exactly to lengths.
AsrSubject mono(milliseconds duration = kHour) {
    AsrSubject subject;
    subject.path = "/recordings/2025/03/14/call.mp3";
    subject.channels = 1;
    subject.nearFar = false;
    subject.duration = duration;
    subject.bytes = 16 * std::uint64_t(duration.count());
    return subject;
}

// Two channels holding the near and far sides, still at 16 bytes per millisecond for the whole
// file.
AsrSubject stereo(milliseconds duration = 60000ms) {
    AsrSubject subject = mono(duration);
    subject.channels = 2;
    subject.nearFar = true;
    return subject;
}

// Capabilities that differ from the defaults only in their accepted formats.
AsrCapabilities takes(std::vector<std::string> formats) {
    AsrCapabilities capabilities;
    capabilities.formats = std::move(formats);
    return capabilities;
}

// An unset channel marks a span found over the whole track rather than on one channel.
SpeechSpan span(std::int64_t start, std::int64_t end, std::optional<std::uint32_t> channel = std::nullopt) {
    return {channel, milliseconds(start), milliseconds(end)};
}

// A zero duration and an empty path each give a plan with no steps and the no-audio failure.
TEST(TranscriptionPlan, ARecordingWithoutAudioHasNothingToSend) {
    AsrSubject silent = mono(0ms);
    AsrSubject nowhere = mono();
    nowhere.path.clear();
    for (const auto& subject : {silent, nowhere}) {
        const AsrPlan plan = planTranscription({}, subject, {});
        EXPECT_TRUE(plan.steps.empty());
        EXPECT_EQ(plan.failure, "the recording has no audio to send");
        EXPECT_FALSE(plan.usable());
    }
}

// Pieces of at most 1380000 ms cut from 3600000 ms leave 840000 ms for the third, and each piece's
// at equals its from. Cut pieces are written anew as one-channel audio/mpeg. cut stays false
// because these pieces have a fixed length and are not cut at pauses.
TEST(TranscriptionPlan, AnHourForARecogniserOfAtMost1380SecondsGoesInThreePreparedSteps) {
    AsrCapabilities capabilities;
    capabilities.maxSeconds = std::chrono::seconds(1380);
    const AsrPlan plan = planTranscription(capabilities, mono(), {});
    const std::vector<Stretch> expected = {
        {"mixed", -1, 0, 1380000, 0}, {"mixed", -1, 1380000, 1380000, 1380000}, {"mixed", -1, 2760000, 840000, 2760000}};
    EXPECT_EQ(stretches(plan), expected);
    EXPECT_TRUE(plan.usable());
    EXPECT_FALSE(plan.cut);
    for (const auto& step : plan.steps) {
        EXPECT_TRUE(step.input.prepare);
        EXPECT_EQ(step.input.format, "audio/mpeg");
        EXPECT_EQ(step.input.channels, 1u);
    }
}

// 26214400 bytes at 16 bytes per ms gives 1638400 ms per piece, and two full pieces leave 3600000
// - 3276800 = 323200 ms.
TEST(TranscriptionPlan, AByteLimitBoundsEachPieceByTheRecordingsByteRate) {
    AsrCapabilities capabilities;
    capabilities.maxBytes = 26214400;  // 25 MiB at 16 bytes per millisecond
    const AsrPlan plan = planTranscription(capabilities, mono(), {});
    const std::vector<Stretch> expected = {{"mixed", -1, 0, 1638400, 0},
                                           {"mixed", -1, 1638400, 1638400, 1638400},
                                           {"mixed", -1, 3276800, 323200, 3276800}};
    EXPECT_EQ(stretches(plan), expected);
}

// A file sent whole keeps its own format and path, unprepared, when the recogniser accepts that
// format. A cut or unaccepted file is prepared in the first accepted format the build writes. If
// no accepted format is writable, the plan fails with no steps.
TEST(TranscriptionPlan, TheFormatIsTheFilesOwnOnlyWhenItGoesUnprepared) {
    AsrCapabilities cutting;
    cutting.maxSeconds = std::chrono::seconds(600);
    AsrSubject wav = mono(60000ms);
    wav.format = "audio/wav";
    struct Case {
        std::string name;
        std::vector<std::string> formats;
        std::optional<std::chrono::seconds> most;  // cut when set
        AsrSubject subject;
        std::string failure;
        std::string format;
        bool prepare;
    };
    const std::string noFormat = "no audio format this build writes is one the provider accepts";
    const Case cases[] = {
        {"flac only, cut", {"audio/flac"}, std::chrono::seconds(600), mono(), noFormat, "", false},
        {"flac only, whole", {"audio/flac"}, std::nullopt, mono(60000ms), noFormat, "", false},
        {"wav first, cut", {"audio/wav", "audio/mpeg"}, std::chrono::seconds(600), mono(), "", "audio/wav", true},
        {"mpeg, whole", {"audio/mpeg"}, std::nullopt, mono(60000ms), "", "audio/mpeg", false},
        {"wav first, whole mp3", {"audio/wav", "audio/mpeg"}, std::nullopt, mono(60000ms), "", "audio/mpeg", false},
        // Never sent under another type's name: the WAV recording is written anew as MP3.
        {"a wav for mpeg only", {"audio/ogg", "audio/mpeg"}, std::nullopt, wav, "", "audio/mpeg", true},
    };
    for (const auto& c : cases) {
        AsrCapabilities capabilities = takes(c.formats);
        // A 600-second limit forces the hour-long file to be cut, and cutting means preparing.
        if (c.most) capabilities.maxSeconds = *c.most;
        const AsrPlan plan = planTranscription(capabilities, c.subject, {});
        EXPECT_EQ(plan.failure, c.failure) << c.name;
        if (!c.failure.empty()) {
            EXPECT_TRUE(plan.steps.empty()) << c.name;
            continue;
        }
        ASSERT_FALSE(plan.steps.empty()) << c.name;
        for (const auto& step : plan.steps) {
            EXPECT_EQ(step.input.format, c.format) << c.name;
            EXPECT_EQ(step.input.prepare, c.prepare) << c.name;
        }
        // Only whole files are checked for a single stretch sent from the subject's own path.
        if (!c.most) {
            EXPECT_EQ(stretches(plan), (std::vector<Stretch>{{"mixed", -1, 0, 60000, 0}})) << c.name;
            EXPECT_EQ(plan.steps[0].input.path, c.subject.path) << c.name;
        }
    }
}

// Language, diarisation and word times are passed on only when the capabilities allow them.
TEST(TranscriptionPlan, BaseOptionsKeepOnlyWhatTheRecogniserCanUse) {
    AsrOptions asked;
    asked.language = "de";
    asked.diarise = true;
    asked.words = true;
    AsrCapabilities plain;
    plain.takesLanguage = false;
    const AsrPlan without = planTranscription(plain, mono(60000ms), asked);
    ASSERT_EQ(without.steps.size(), 1u);
    EXPECT_EQ(without.steps[0].options, (AsrOptions{"", false, false}));

    AsrCapabilities rich;
    rich.wordTimestamps = true;
    rich.diarisation = true;
    const AsrPlan with = planTranscription(rich, mono(60000ms), asked);
    ASSERT_EQ(with.steps.size(), 1u);
    EXPECT_EQ(with.steps[0].options, (AsrOptions{"de", true, true}));  // the whole layout diarises as it can
}

// Without multichannel support each side goes on its own channel, near first, each cut into 40000
// and 20000 ms pieces. Before parties is set no step diarises; with three parties only the far
// side does.
TEST(TranscriptionPlan, OneChannelAtATimeDiarisesOnlyTheFarSideOfAConference) {
    AsrCapabilities capabilities;
    capabilities.maxSeconds = std::chrono::seconds(40);
    capabilities.diarisation = true;
    AsrSubject call = stereo();
    call.bytes = 32 * 60000;

    const AsrPlan two = planTranscription(capabilities, call, {});
    const std::vector<Stretch> expected = {{"near", 0, 0, 40000, 0},
                                           {"near", 0, 40000, 20000, 40000},
                                           {"far", 1, 0, 40000, 0},
                                           {"far", 1, 40000, 20000, 40000}};
    EXPECT_EQ(stretches(two), expected);
    for (const auto& step : two.steps) {
        EXPECT_FALSE(step.options.diarise);
        EXPECT_EQ(step.input.channels, 1u);
        EXPECT_TRUE(step.input.prepare);
        EXPECT_TRUE(step.input.voices.empty());
    }

    call.parties = 3;
    const AsrPlan three = planTranscription(capabilities, call, {});
    ASSERT_EQ(stretches(three), expected);
    EXPECT_FALSE(three.steps[0].options.diarise);
    // Steps 2 and 3 are the far side, so the far side is the one that diarises.
    EXPECT_TRUE(three.steps[2].options.diarise);

    // Each side carries half the file's bytes, so a byte limit lets each piece be twice as long.
    capabilities.maxSeconds = {};
    // At 16 bytes per ms for each side, a 960000-byte limit lets a piece run 60000 ms, so each
    // side goes whole.
    capabilities.maxBytes = 16 * 60000;
    EXPECT_EQ(planTranscription(capabilities, call, {}).steps.size(), 2u);
}

// Both channels go in one unprepared step, with voices near then far for channels 0 and 1.
// Diarisation is asked for with three parties but not with two.
TEST(TranscriptionPlan, AMultichannelRecogniserHearsBothChannelsAtOnce) {
    AsrCapabilities capabilities;
    capabilities.multichannel = true;
    capabilities.diarisation = true;
    AsrSubject call = stereo();
    call.parties = 3;
    const AsrPlan plan = planTranscription(capabilities, call, {});
    ASSERT_EQ(stretches(plan), (std::vector<Stretch>{{"mixed", -1, 0, 60000, 0}}));
    const AsrInput& input = plan.steps[0].input;
    EXPECT_EQ(input.channels, 2u);
    EXPECT_EQ(input.voices, (std::vector<Voice>{Voice::near, Voice::far}));
    EXPECT_FALSE(input.prepare);
    EXPECT_TRUE(plan.steps[0].options.diarise);

    call.parties = 2;
    EXPECT_FALSE(planTranscription(capabilities, call, {}).steps[0].options.diarise);
}

// With stems, the near channel goes first and each stem follows as its own unprepared one-channel
// file. Each stem's lines are placed at its offset (5000 and 20000 ms), and the far channel is not
// sent.
TEST(TranscriptionPlan, AConferenceWithStemsSendsTheNearSideThenEachStem) {
    AsrSubject call = stereo();
    call.parties = 3;
    AsrSubject::Stem anna{"anna", "/recordings/2025/03/14/call/anna.mp3", 5000ms, 30000ms, 30000, true, {}};
    AsrSubject::Stem bert{"bert", "/recordings/2025/03/14/call/bert.mp3", 20000ms, 40000ms, 40000, true, {}};
    call.stems = {anna, bert};
    AsrCapabilities capabilities;
    capabilities.multichannel = true;  // stems win even so
    const AsrPlan plan = planTranscription(capabilities, call, {});
    const std::vector<Stretch> expected = {
        {"near", 0, 0, 60000, 0}, {"stem:anna", -1, 0, 30000, 5000}, {"stem:bert", -1, 0, 40000, 20000}};
    EXPECT_EQ(stretches(plan), expected);
    EXPECT_TRUE(plan.usable());
    EXPECT_EQ(plan.steps[1].input.path, anna.path);
    EXPECT_FALSE(plan.steps[1].input.prepare);
    EXPECT_EQ(plan.steps[1].input.channels, 1u);

    // A stem that no request can carry ends the plan there, keeping what came before.
    call.bytes = 0;
    // Bert's 40000000 bytes over 40000 ms is 1000 bytes per ms, so a 500-byte limit cannot hold
    // one millisecond. The zero-byte near side and Anna are planned before the plan fails.
    call.stems[0].bytes = 0;
    call.stems[1].bytes = 40000 * 1000;
    capabilities.maxBytes = 500;
    const AsrPlan partial = planTranscription(capabilities, call, {});
    EXPECT_EQ(partial.failure, "the provider takes less audio than one piece of this recording");
    EXPECT_EQ(stretches(partial).size(), 2u);
    EXPECT_FALSE(partial.usable());

    // One stem without its file: the sides go one at a time.
    call.stems[1].usable = false;
    // Default capabilities, so the fallback sends the near and far channels separately.
    capabilities = {};
    EXPECT_EQ(stretches(planTranscription(capabilities, call, {})),
              (std::vector<Stretch>{{"near", 0, 0, 60000, 0}, {"far", 1, 0, 60000, 0}}));
}

// Without times, each side is sent only where there is speech. Channel 0's spans are sorted and
// joined into 1000..14000, and the empty 5000..5000 span is dropped. Channel 1 gives 2000..9000,
// and the untagged span is not used. Each step's at is its from, so lines land where their pieces
// came from.
TEST(TranscriptionPlan, AnUntimedRecogniserGetsPiecesCutAtPauses) {
    AsrCapabilities capabilities;
    capabilities.timed = false;
    AsrSubject call = stereo(30000ms);
    call.spans = {span(12000, 14000, 0u), span(1000, 3000, 0u), span(5000, 5000, 0u), span(2000, 9000, 1u),
                  span(500, 20000)};
    const AsrPlan plan = planTranscription(capabilities, call, {});
    EXPECT_TRUE(plan.cut);
    const std::vector<Stretch> expected = {{"near", 0, 1000, 13000, 1000}, {"far", 1, 2000, 7000, 2000}};
    EXPECT_EQ(stretches(plan), expected);

    // Timed answers need no cuts.
    capabilities.timed = true;
    const AsrPlan timed = planTranscription(capabilities, call, {});
    EXPECT_FALSE(timed.cut);
    EXPECT_EQ(stretches(timed), (std::vector<Stretch>{{"near", 0, 0, 30000, 0}, {"far", 1, 0, 30000, 0}}));
}

// Anna's stem at 10000 ms has each span both on channel 0 and untagged. Used once, 1000..3000 and
// 6000..8000 join into one 7000 ms piece placed at 10000 + 1000 = 11000.
TEST(TranscriptionPlan, AStemIsCutAtItsOwnPausesOnce) {
    AsrCapabilities capabilities;
    capabilities.timed = false;
    AsrSubject call = stereo(30000ms);
    call.spans = {span(0, 2000, 0u)};
    // The speech finder gives a one-channel file's spans twice: as channel 0 and as the whole track.
    call.stems = {{"anna", "/r/anna.mp3", 10000ms, 10000ms, 10000, true,
                   {span(1000, 3000, 0u), span(6000, 8000, 0u), span(1000, 3000), span(6000, 8000)}}};
    const AsrPlan plan = planTranscription(capabilities, call, {});
    const std::vector<Stretch> expected = {
        {"near", 0, 0, 2000, 0}, {"stem:anna", -1, 1000, 7000, 11000}};
    EXPECT_EQ(stretches(plan), expected);
}

// Spans that fit within the longest length join across pauses; longer runs split at that length,
// and overlapping spans start new pieces. Pieces under 1200 ms widen evenly to 1200 ms, shifted to
// stay within 0 and total, and a total of 0 sets no upper bound. Empty or inverted spans, a zero
// longest or no spans give nothing.
TEST(PiecesOfSpeech, JoinsSplitsAndWidensSpans) {
    using Piece = std::pair<std::int64_t, std::int64_t>;
    struct Case {
        std::vector<SpeechSpan> spans;
        std::int64_t longest;
        std::int64_t total;
        std::vector<Piece> pieces;
    };
    // For instance, 100..500 widens to -300..900 and is shifted right to 0..1200. 9700..9900
    // widens to 9200..10400 and, with a total of 10000, is shifted left to 8800..10000.
    const Case cases[] = {
        {{span(0, 5000), span(5500, 9000)}, 20000, 10000, {{0, 9000}}},
        {{span(0, 5000), span(5500, 9000)}, 8000, 10000, {{0, 5000}, {5500, 9000}}},
        {{span(0, 50000)}, 20000, 60000, {{0, 20000}, {20000, 40000}, {40000, 50000}}},
        {{span(3000, 3400)}, 20000, 10000, {{2600, 3800}}},
        {{span(100, 500)}, 20000, 10000, {{0, 1200}}},
        {{span(9700, 9900)}, 20000, 10000, {{8800, 10000}}},
        {{span(9700, 9900)}, 20000, 0, {{9200, 10400}}},  // no total: widened freely after
        {{span(0, 4000), span(3000, 6000)}, 20000, 10000, {{0, 4000}, {3000, 6000}}},  // overlaps start anew
        {{span(2000, 2000), span(4000, 3000)}, 20000, 10000, {}},
        {{span(0, 5000)}, 0, 10000, {}},
        {{}, 20000, 10000, {}},
    };
    for (const auto& c : cases) {
        std::vector<Piece> got;
        for (const auto& piece : piecesOfSpeech(c.spans, milliseconds(c.longest), milliseconds(c.total)))
            got.emplace_back(piece.start.count(), piece.end.count());
        EXPECT_EQ(got, c.pieces) << c.spans.size() << " spans, longest " << c.longest << ", total " << c.total;
    }
    // A piece keeps its span's channel.
    EXPECT_EQ(piecesOfSpeech(std::vector{span(0, 3000, 1u)}, 20000ms, 0ms).at(0).channel, 1u);
}

}  // namespace
}  // namespace kelvane::core
