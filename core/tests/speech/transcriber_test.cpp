/*
 * Tests `Transcriber::run` with a scripted recogniser, a preparer that writes each piece to its
 * own file in a test folder, a clock that ticks one second per reading, a speech finder that
 * returns the fixture's spans, and a catcher that records log lines. The tests cover joining the
 * near and far answers into one transcript, carrying a detected language into later requests, and
 * when speech is searched for. They also cover stamping the answers of a plan cut at pauses,
 * warnings about untimed answers, cancelling, keeping partial results on failure with a retry
 * flag, and failures in preparation and planning.
 */
#include "kelvane/core/speech/transcriber.h"

#include <gtest/gtest.h>

#include <memory>

#include "line_catcher.h"
#include "scripted_recogniser.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;
using testing::LineCatcher;
using testing::ScriptedRecogniser;
using Attributes = std::vector<std::pair<std::string, std::string>>;

// The start is the first clock reading, so `requested_at` equals this value and each later reading
// is one second further on.
const auto kTranscriberStart = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));

// Builds a segment whose start and end are given in milliseconds.
AsrSegment transcriberSaid(std::int64_t start, std::int64_t end, std::string text) {
    AsrSegment segment;
    segment.start = std::chrono::milliseconds(start);
    segment.end = std::chrono::milliseconds(end);
    segment.text = std::move(text);
    return segment;
}

// Builds a result carrying segments, the raw answer text, the audio length and the cost; the
// status is left at its default.
AsrResult answer(std::vector<AsrSegment> segments, std::string raw, std::int64_t audioMs = 0,
                 std::int64_t cost = 0) {
    AsrResult result;
    result.segments = std::move(segments);
    result.raw = std::move(raw);
    result.audioMs = audioMs;
    result.costMicros = cost;
    return result;
}

// Builds a failing result, optionally with a raw answer so the tests can check that failed answers
// are kept too.
AsrResult failed(AsrStatus status, std::string error, std::string raw = {}) {
    AsrResult result;
    result.status = status;
    result.error = std::move(error);
    result.raw = std::move(raw);
    return result;
}

// Two channels, near and far, of a minute's call.
Transcriber::Request callOf(const std::filesystem::path& file) {
    // The recording path is never written; only the preparer's pieces exist on disk.
    Transcriber::Request request;
    request.recordingId = "rec-1";
    request.providerId = "prov-1";
    request.endpoint.model = "asked-model";
    request.subject.path = file;
    request.subject.duration = 60000ms;
    request.subject.bytes = 480000;
    return request;
}

class TranscriberTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().setLevel(LogLevel::info);
        // Captures every line at info level and above; `TearDown` detaches the sink so it is not
        // used after this fixture.
        Logger::instance().setSink(catcher);
    }
    void TearDown() override { Logger::instance().setSink(nullptr); }

    // Each piece is a file of its own in the test's folder, removed by the transcriber after its request.
    Transcriber::Preparer preparer() {
        // Records each input and writes a file named by how many pieces there have been so far.
        // The tests then check that the transcriber deletes each piece after its request.
        return [this](const AsrInput& input) {
            prepared.push_back(input);
            const auto file = folder / ("piece-" + std::to_string(prepared.size()) + ".mp3");
            writeText(file, "audio");
            return PreparedAudio{file, true, {}};
        };
    }
    Transcriber::Clock clock() {
        // The post-increment makes the first reading exactly `kTranscriberStart`.
        return [this] { return kTranscriberStart + std::chrono::seconds(ticks++); };
    }
    Transcriber::SpeechFinder finder() {
        // Records what was searched and returns the same spans for every file.
        return [this](const std::filesystem::path& file, std::chrono::milliseconds duration) {
            sought.emplace_back(file, duration);
            return spans;
        };
    }
    Transcriber over(ScriptedRecogniser& recogniser) { return Transcriber(recogniser, preparer(), clock(), finder()); }

    Attributes attributesOf(const std::string& message) const {
        const auto line = catcher->find(message);
        // A missing line becomes a marker pair naming the message, so a failed comparison shows
        // which line was absent.
        return line ? line->attributes : Attributes{{"missing", message}};
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& line : catcher->lines) out.push_back(line.message);
        return out;
    }

    TestFolder folder;
    std::filesystem::path recording = folder / "call.mp3";
    std::shared_ptr<LineCatcher> catcher = std::make_shared<LineCatcher>();
    std::vector<AsrInput> prepared;
    std::vector<std::pair<std::filesystem::path, std::chrono::milliseconds>> sought;
    std::vector<SpeechSpan> spans;
    int ticks = 0;
};

TEST_F(TranscriberTest, JoinsTheAnswersOfEveryRequestIntoOneTranscript) {
    // Two answers, each covering 60000 ms, costing 100 and 50 and holding three words between
    // them.
    AsrResult near = answer({transcriberSaid(0, 1000, "hello there")}, R"({"text":"hello there"})", 60000, 100);
    near.language = "de";
    near.model = "answered-model";
    AsrResult far = answer({transcriberSaid(500, 1500, "hi")}, "hi, not JSON", 60000, 50);
    far.language = "fr";
    ScriptedRecogniser recogniser({}, {near, far});

    const Transcriber::Outcome outcome = over(recogniser).run(callOf(recording), [] { return false; });

    EXPECT_EQ(outcome.status, AsrStatus::ok);
    EXPECT_EQ(outcome.error, "");
    EXPECT_FALSE(outcome.retry);
    const Transcript& t = outcome.transcript;
    EXPECT_EQ(t.recording_id, "rec-1");
    EXPECT_EQ(t.provider_id, "prov-1");
    EXPECT_EQ(t.provider_type, "scripted");
    // The model comes from the answer that named one, not from the request.
    EXPECT_EQ(t.model, "answered-model");
    EXPECT_EQ(t.requested_language, "");
    EXPECT_EQ(t.detected_language, "de");
    EXPECT_EQ(t.status, TranscriptStatus::done);
    EXPECT_EQ(t.requested_at, kTranscriberStart);
    EXPECT_EQ(t.completed_at, kTranscriberStart + 1s);
    // The totals add up across requests: 60000 + 60000 ms of audio and 100 + 50 in cost.
    EXPECT_EQ(t.audio_ms, 120000);
    EXPECT_EQ(t.cost_micros, 150);
    EXPECT_EQ(t.word_count, 3u);
    ASSERT_EQ(t.segments.size(), 2u);
    EXPECT_EQ(t.segments[0].voice, "near");
    EXPECT_EQ(t.segments[1].voice, "far");
    EXPECT_EQ(t.segments[1].start_ms, 500);
    // Each non-empty raw answer is kept under its voice, whether or not it is JSON.
    EXPECT_EQ(outcome.kept, (std::vector<Transcriber::Outcome::Kept>{
                                {"near", 0ms, R"({"text":"hello there"})"}, {"far", 0ms, "hi, not JSON"}}));

    // Each request sends its prepared piece, which is gone afterwards; the second carries the detected language.
    const auto calls = recogniser.calls();
    ASSERT_EQ(calls.size(), 2u);
    ASSERT_EQ(prepared.size(), 2u);
    EXPECT_EQ(prepared[0].path, recording);
    EXPECT_EQ(prepared[0].channel, 0u);
    EXPECT_EQ(prepared[1].channel, 1u);
    EXPECT_EQ(calls[0].input.path, folder / "piece-1.mp3");
    EXPECT_EQ(calls[1].input.path, folder / "piece-2.mp3");
    EXPECT_FALSE(std::filesystem::exists(folder / "piece-1.mp3"));
    EXPECT_FALSE(std::filesystem::exists(folder / "piece-2.mp3"));
    EXPECT_EQ(calls[0].options.language, "");
    // The first request's detected language is passed to the second request.
    EXPECT_EQ(calls[1].options.language, "de");
    EXPECT_EQ(calls[0].endpoint.model, "asked-model");
    // A cancel predicate was given here, so the request can be cancelled; the next test passes
    // none and sees `false`.
    EXPECT_TRUE(calls[0].cancellable);

    // A successful timed run logs only the opening line.
    EXPECT_EQ(messages(), std::vector<std::string>{"transcribing"});
    EXPECT_EQ(attributesOf("transcribing"),
              (Attributes{{"recording", "rec-1"}, {"provider", "scripted"}, {"requests", "2"}}));
    EXPECT_EQ(catcher->lines[0].source, "asr");
}

TEST_F(TranscriberTest, ARequestedLanguageIsNeverReplaced) {
    AsrResult first = answer({}, "");
    first.language = "de";
    ScriptedRecogniser recogniser({}, {first});
    Transcriber::Request request = callOf(recording);
    request.options.language = "en";
    const auto outcome = over(recogniser).run(request, {});
    EXPECT_EQ(outcome.transcript.requested_language, "en");
    const auto calls = recogniser.calls();
    ASSERT_EQ(calls.size(), 2u);
    // A requested language is passed to every request and is never replaced by a detected one.
    EXPECT_EQ(calls[1].options.language, "en");
    EXPECT_FALSE(calls[0].cancellable);
    EXPECT_TRUE(outcome.kept.empty());  // empty raw answers are not kept
}

TEST_F(TranscriberTest, OnlyAnUntimedRecogniserIsToldWhereTheSpeechIs) {
    Transcriber::Request request = callOf(recording);
    request.subject.stems = {{"anna", folder / "anna.mp3", 1000ms, 20000ms, 0, true, {}},
                             {"bert", folder / "bert.mp3", 2000ms, 20000ms, 0, false, {}},
                             {"cleo", {}, 3000ms, 20000ms, 0, true, {}}};
    ScriptedRecogniser timed;
    over(timed).run(request, {});
    // With a timed recogniser, the speech finder is never called.
    EXPECT_TRUE(sought.empty());

    AsrCapabilities untimed;
    untimed.timed = false;
    ScriptedRecogniser wordsOnly(untimed);
    over(wordsOnly).run(request, {});
    const std::vector<std::pair<std::filesystem::path, std::chrono::milliseconds>> expected = {
        {recording, 60000ms}, {folder / "anna.mp3", 20000ms}};
    EXPECT_EQ(sought, expected);
}

TEST_F(TranscriberTest, APlanCutAtPausesStampsEachLineWhereItsPieceWasSent) {
    // One span per channel, plus a span with no channel. The two pieces start at 2000 ms and 30000
    // ms.
    spans = {{0u, 2000ms, 5000ms}, {1u, 30000ms, 34000ms}, {std::nullopt, 2000ms, 34000ms}};
    AsrCapabilities untimed;
    untimed.timed = false;
    AsrResult words = answer({transcriberSaid(0, 0, "one two")}, "");
    words.timed = false;
    ScriptedRecogniser recogniser(untimed, {words, words});
    const auto outcome = over(recogniser).run(callOf(recording), {});
    ASSERT_EQ(outcome.status, AsrStatus::ok);
    ASSERT_EQ(outcome.transcript.segments.size(), 2u);
    // The answer says 0 ms, so each line takes the start of the piece it was sent from.
    EXPECT_EQ(outcome.transcript.segments[0].start_ms, 2000);
    EXPECT_EQ(outcome.transcript.segments[1].start_ms, 30000);
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "transcribing",
                              "this model answers without times, so the recording was cut into phrases here and the "
                              "lines are stamped where they were sent from"}));
    // The note about cutting the plan names the provider type and the requested model, and counts
    // two requests.
    EXPECT_EQ(catcher->lines[1].attributes, (Attributes{{"recording", "rec-1"},
                                                        {"provider", "scripted"},
                                                        {"model", "asked-model"},
                                                        {"requests", "2"}}));
}

TEST_F(TranscriberTest, UntimedAnswersToAnUncutPlanAreWarnedOfOnceAtTheEnd) {
    AsrResult words = answer({transcriberSaid(0, 0, "one")}, "");
    words.timed = false;
    AsrResult renamed = words;
    // The first answer notes a changed request parameter, which is logged on its own line.
    renamed.notes = {{"response_format", "text"}};
    ScriptedRecogniser recogniser({}, {renamed, words});
    const auto outcome = over(recogniser).run(callOf(recording), {});
    ASSERT_EQ(outcome.status, AsrStatus::ok);
    const std::string shape = "the recogniser would not answer in that shape, so it was asked for another";
    const std::string warning =
        "this recogniser answered with words and no times, so the transcript has no turns and nothing to follow "
        "the sound with";
    EXPECT_EQ(messages(), (std::vector<std::string>{"transcribing", shape, warning}));
    // The shape note names the provider by its id, while the warning below names it by its type.
    EXPECT_EQ(catcher->lines[1].attributes, (Attributes{{"recording", "rec-1"},
                                                        {"provider", "prov-1"},
                                                        {"model", "asked-model"},
                                                        {"name", "response_format"},
                                                        {"value", "text"}}));
    // The untimed warning is logged once, at the end, at warning level, even though both answers
    // were untimed.
    EXPECT_EQ(catcher->lines[2].level, LogLevel::warning);
    EXPECT_EQ(catcher->lines[2].attributes,
              (Attributes{{"recording", "rec-1"}, {"provider", "scripted"}, {"model", "asked-model"}}));
}

TEST_F(TranscriberTest, ACancelledRunSendsNothing) {
    ScriptedRecogniser recogniser;
    // A cancel reported from the start stops the run before anything is prepared or sent. The
    // clock is still read twice, so `completed_at` is one second after the start.
    const auto outcome = over(recogniser).run(callOf(recording), [] { return true; });
    EXPECT_EQ(outcome.status, AsrStatus::cancelled);
    EXPECT_EQ(outcome.error, "cancelled");
    EXPECT_FALSE(outcome.retry);
    EXPECT_EQ(outcome.transcript.status, TranscriptStatus::cancelled);
    EXPECT_EQ(outcome.transcript.error, "cancelled");
    EXPECT_EQ(outcome.transcript.completed_at, kTranscriberStart + 1s);
    EXPECT_TRUE(recogniser.calls().empty());
    EXPECT_TRUE(prepared.empty());
}

TEST_F(TranscriberTest, AFailingRequestKeepsWhatCameBeforeAndTellsWhetherToTryAgain) {
    AsrResult first = answer({transcriberSaid(0, 1000, "hello")}, "first", 60000, 100);
    first.language = "de";
    const std::pair<AsrStatus, bool> cases[] = {{AsrStatus::timeout, true},
                                                {AsrStatus::unavailable, true},
                                                {AsrStatus::unauthorised, false},
                                                {AsrStatus::malformed, false}};
    // Timeouts and unavailability are marked for retry; refused credentials and malformed answers
    // are not.
    for (const auto& [status, retry] : cases) {
        AsrResult second = failed(status, "the service said no", "second");
        second.costMicros = 7;
        ScriptedRecogniser recogniser({}, {first, second});
        const auto outcome = over(recogniser).run(callOf(recording), {});
        EXPECT_EQ(outcome.status, status);
        EXPECT_EQ(outcome.error, "the service said no");
        EXPECT_EQ(outcome.retry, retry) << toString(status);
        const Transcript& t = outcome.transcript;
        EXPECT_EQ(t.status, TranscriptStatus::failed);
        EXPECT_EQ(t.error, "the service said no");
        // The failed request's cost of 7 is added to the first's 100, but only the first request's
        // audio counts.
        EXPECT_EQ(t.cost_micros, 107);
        EXPECT_EQ(t.audio_ms, 60000);
        EXPECT_EQ(t.detected_language, "de");
        // No segments survive a failure, even those from the successful first request.
        EXPECT_TRUE(t.segments.empty());
        EXPECT_EQ(outcome.kept, (std::vector<Transcriber::Outcome::Kept>{{"near", 0ms, "first"},
                                                                          {"far", 0ms, "second"}}));
        // The piece sent by the failed request is removed too.
        EXPECT_FALSE(std::filesystem::exists(recogniser.calls().at(1).input.path));
    }
}

TEST_F(TranscriberTest, AudioThatCouldNotBePreparedFailsWithoutARequest) {
    struct Case {
        std::string name;
        Transcriber::Preparer preparer;
        std::string error;
    };
    const Case cases[] = {
        {"no preparer", {}, "the audio could not be prepared"},
        {"no file", [](const AsrInput&) { return PreparedAudio{}; }, "the audio could not be prepared"},
        {"an error", [](const AsrInput&) { return PreparedAudio{{}, false, "the recording would not open: missing"}; },
         "the recording would not open: missing"},
    };
    for (const auto& c : cases) {
        ScriptedRecogniser recogniser;
        const auto outcome = Transcriber(recogniser, c.preparer, clock(), {}).run(callOf(recording), {});
        EXPECT_EQ(outcome.status, AsrStatus::failed) << c.name;
        EXPECT_EQ(outcome.error, c.error) << c.name;
        EXPECT_FALSE(outcome.retry) << c.name;
        EXPECT_EQ(outcome.transcript.status, TranscriptStatus::failed) << c.name;
        EXPECT_TRUE(recogniser.calls().empty()) << c.name;
    }
}

TEST_F(TranscriberTest, WhatCannotBePlannedIsUnsupported) {
    // A recogniser that accepts only FLAC leaves no format this build can write, so nothing can be
    // planned.
    ScriptedRecogniser flacOnly(AsrCapabilities{.formats = {"audio/flac"}});
    Transcriber::Request request = callOf(recording);
    const auto outcome = over(flacOnly).run(request, {});
    EXPECT_EQ(outcome.status, AsrStatus::unsupported);
    EXPECT_EQ(outcome.error, "no audio format this build writes is one the provider accepts");
    EXPECT_FALSE(outcome.retry);

    ScriptedRecogniser recogniser;
    // A zero duration leaves nothing to plan.
    request.subject.duration = 0ms;
    const auto empty = over(recogniser).run(request, {});
    EXPECT_EQ(empty.status, AsrStatus::unsupported);
    EXPECT_EQ(empty.error, "the recording has no audio to send");
    EXPECT_EQ(empty.transcript.status, TranscriptStatus::failed);
    EXPECT_TRUE(catcher->lines.empty());  // nothing was sent, so "transcribing" was never transcriberSaid
}

}  // namespace
}  // namespace kelvane::core
