/*
 * Tests that mergeRuns turns recogniser runs into ordered transcript lines, that wordsIn and
 * countWords count words, and that asRealtimeTranscript builds a finished transcript from live
 * turns. mergeRuns is checked for shifting each segment by its run's place, picking a voice per
 * channel and replacing invalid UTF-8. Helpers build runs, segments and turns with only the fields
 * a test needs. rows flattens lines into tuples so that whole outputs compare at once.
 */
#include "kelvane/core/speech/transcript_lines.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

// Expected in place of invalid input bytes; the cases below fix how many appear for each bad
// sequence.
const std::string kReplacement = "\xEF\xBF\xBD";

// Times are relative to the run, and the channel stays unset unless a test needs one.
AsrSegment segment(std::chrono::milliseconds start, std::chrono::milliseconds end, std::string text,
                   std::optional<std::int32_t> channel = std::nullopt) {
    AsrSegment s;
    s.start = start;
    s.end = end;
    s.text = std::move(text);
    s.channel = channel;
    return s;
}

// Sets only what mergeRuns reads here: the voice, the stem name, the run's offset into the
// recording and its segments.
AsrRun transcriptLinesRun(Voice voice, std::string name, std::chrono::milliseconds at, std::vector<AsrSegment> segments) {
    AsrRun r;
    r.input.voice = voice;
    r.input.name = std::move(name);
    r.input.at = at;
    r.result.segments = std::move(segments);
    return r;
}

// (ordinal, start, end, voice, text) of each line, in order.
using Row = std::tuple<std::int32_t, std::int64_t, std::int64_t, std::string, std::string>;

// Keeps the lines in their returned order, so one comparison checks order and ordinals together.
std::vector<Row> rows(const std::vector<TranscriptSegment>& lines) {
    std::vector<Row> out;
    for (const auto& line : lines)
        out.emplace_back(line.ordinal, line.start_ms, line.end_ms, line.voice, line.text);
    return out;
}

// Each segment moves by its run's at: b at 500..900 in a run at 1000 becomes 1500..1900, and early
// at -1500..0 becomes -500..1000. Ties on start and end fall to the voice text, so far comes
// before near and near before stem:anna, and c stays ahead of d as given.
TEST(MergeRuns, OrdersByStartEndAndVoiceKeepingTheOrderOfEqualLines) {
    const std::vector<AsrRun> runs = {
        transcriptLinesRun(Voice::near, "", 1000ms,
            {segment(500ms, 900ms, "b"), segment(0ms, 400ms, "a"), segment(200ms, 100ms, "back")}),
        transcriptLinesRun(Voice::stem, "anna", 0ms, {segment(1000ms, 1400ms, "e")}),
        transcriptLinesRun(Voice::far, "", 1000ms,
            {segment(0ms, 400ms, "c"), segment(0ms, 400ms, "d"), segment(-1500ms, 0ms, "early")}),
    };
    // back (200..100 in a run at 1000) keeps its start of 1200 and has its end raised to that
    // start.
    const std::vector<Row> expected = {
        {0, -500, 1000, "far", "early"},   {1, 1000, 1400, "far", "c"},
        {2, 1000, 1400, "far", "d"},       {3, 1000, 1400, "near", "a"},
        {4, 1000, 1400, "stem:anna", "e"}, {5, 1200, 1200, "near", "back"},  // its end came before its start
        {6, 1500, 1900, "near", "b"},
    };
    EXPECT_EQ(rows(mergeRuns(runs)), expected);
    // No runs give no lines.
    EXPECT_TRUE(mergeRuns({}).empty());
}

// Each segment's text is the voice it should get, so line.voice can be checked against line.text.
// Channels 0 and 1 index input.voices; any other channel, whether negative, out of range or unset,
// falls back to the request's own voice.
TEST(MergeRuns, TakesEachChannelsVoiceFromTheRequest) {
    AsrRun twoVoices = transcriptLinesRun(Voice::mixed, "", 0ms, {});
    twoVoices.input.voices = {Voice::near, Voice::far};
    const std::pair<std::optional<std::int32_t>, std::string> cases[] = {
        {0, "near"},
        {1, "far"},
        {2, "mixed"},
        {-1, "mixed"},
        {INT_MIN, "mixed"},
        {INT_MAX, "mixed"},
        {std::nullopt, "mixed"},
    };
    std::int64_t start = 0;
    for (const auto& [channel, voice] : cases)
        twoVoices.result.segments.push_back(segment(std::chrono::milliseconds(start++), 10s, voice, channel));
    // Without per-channel voices every line has the request's own voice, whatever its channel says.
    const AsrRun stem =
        transcriptLinesRun(Voice::stem, "bob", 20s, {segment(0ms, 1s, "stem:bob", 1), segment(1s, 2s, "stem:bob", -1)});

    // Both runs are merged in one call; the ordinal in the message identifies a failing line.
    for (const auto& line : mergeRuns({twoVoices, stem})) EXPECT_EQ(line.voice, line.text) << line.ordinal;
}

// Word times shift by the run's at just as line times do: 100..400 in a run at 2000 becomes
// 2100..2400. A word ending before it starts (500..450) is set to end at its start, 2500.
TEST(MergeRuns, MovesWordsByTheRunsPlaceAndKeepsTheRest) {
    AsrSegment spoken = segment(100ms, 900ms, "hi there");
    spoken.speaker = "2";
    spoken.confidence = 0.75;
    spoken.words = {{100ms, 400ms, "hi", 0.9}, {500ms, 450ms, "there", 0.6}};
    const auto lines = mergeRuns({transcriptLinesRun(Voice::far, "", 2000ms, {spoken})});

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].speaker, "2");
    EXPECT_DOUBLE_EQ(lines[0].confidence, 0.75);
    // A merged line starts with no edit.
    EXPECT_EQ(lines[0].edited_text, "");
    ASSERT_EQ(lines[0].words.size(), 2u);
    EXPECT_EQ(std::tie(lines[0].words[0].start_ms, lines[0].words[0].end_ms), std::make_tuple(2100, 2400));
    EXPECT_EQ(std::tie(lines[0].words[1].start_ms, lines[0].words[1].end_ms), std::make_tuple(2500, 2500));
    EXPECT_EQ(lines[0].words[1].text, "there");
    EXPECT_DOUBLE_EQ(lines[0].words[1].confidence, 0.6);
}

// Invalid bytes in the text, the speaker and word texts are replaced, while valid multi-byte text
// passes unchanged. A lead byte cut short by a space (\xC3) or by the end of the string (\xE2\x82)
// gives one replacement. \xFF and \xFE give one replacement each.
TEST(MergeRuns, StoresOnlyValidUtf8) {
    const std::string valid =
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE6\x8E\xA5\xE7\xBA\xBF \xF0\x9F\x98\x80";
    AsrSegment broken = segment(0ms, 1s, "caf\xC3 ok \xFF\xFE");
    broken.speaker =
        "\xC0"
        "A";
    broken.words = {{0ms, 1s, "\xE2\x82", 0.5}, {0ms, 1s, valid, 0.5}};
    AsrSegment fine = segment(2s, 3s, valid);
    fine.speaker = valid;
    const auto lines = mergeRuns({transcriptLinesRun(Voice::near, "", 0ms, {broken, fine})});

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "caf" + kReplacement + " ok " + kReplacement + kReplacement);
    EXPECT_EQ(lines[0].speaker, kReplacement + "A");
    EXPECT_EQ(lines[0].words[0].text, kReplacement);
    EXPECT_EQ(lines[0].words[1].text, valid);
    EXPECT_EQ(lines[1].text, valid);
    EXPECT_EQ(lines[1].speaker, valid);
}

// wordsIn splits only on space, tab, newline and carriage return, so a form feed or a vertical tab
// keeps two words together; countWords also splits on those two. Both count a lone invalid byte as
// a word, and countWords reads text, never edited_text.
TEST(WordCounts, SplitAtTheirOwnSeparators) {
    const struct {
        std::string text;
        std::uint64_t wordsIn;
        std::uint64_t countWords;
    } cases[] = {
        {"", 0, 0},           {"  two  words  ", 2, 2}, {"a\tb\nc\rd", 4, 4},
        {"form\ffeed", 1, 2}, {"vertical\vtab", 1, 2},  {"\xE6\x8E\xA5\xE7\xBA\xBF\xE5\x91\x98 \xFF", 2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wordsIn(c.text), c.wordsIn) << ::testing::PrintToString(c.text);
        TranscriptSegment line;
        line.text = c.text;
        line.edited_text = "not counted at all";
        EXPECT_EQ(countWords({line}), c.countWords) << ::testing::PrintToString(c.text);
    }
    // The counts of all lines are summed, and a line with empty text adds nothing: 2 + 0 + 1.
    std::vector<TranscriptSegment> lines(3);
    lines[0].text = "one two";
    lines[2].text = "three";
    EXPECT_EQ(countWords(lines), 3u);
}

// Sets a confidence and one word so that a test can show the confidence is kept and the words are
// dropped.
AsrTurn turn(Voice voice, std::chrono::milliseconds start, std::chrono::milliseconds end, std::string text) {
    AsrTurn t;
    t.voice = voice;
    t.start = start;
    t.end = end;
    t.text = std::move(text);
    t.confidence = 0.5;
    t.words = {{start, end, "dropped", 1.0}};
    return t;
}

// Turns are ordered by start alone, and equal starts keep their input order. So the near turn
// ending at 4000 stays ahead of the far one ending at 1800, unlike mergeRuns, which also orders by
// end. A stem turn without a name gets the voice text stem:.
TEST(RealtimeTranscript, OneLinePerTurnByStartKeepingEqualStartsInOrder) {
    const std::vector<AsrTurn> turns = {
        turn(Voice::far, 2000ms, 2500ms, "later one"),
        turn(Voice::near, 1000ms, 4000ms, "first\fone here"),
        turn(Voice::far, 1000ms, 1800ms, "same start \xE2\x82"),
        turn(Voice::stem, 0ms, 500ms, ""),
    };
    // Reading the clock before and after the call checks that the one timestamp used for both
    // requested and completed is taken during it.
    const auto before = std::chrono::system_clock::now();
    const Transcript t = asRealtimeTranscript("rec-1", turns, "prov-1", "deepgram", "nova-3", "de");
    const auto after = std::chrono::system_clock::now();

    // The identifying strings pass through as given, and the source is always realtime.
    EXPECT_EQ(
        std::tie(t.recording_id, t.provider_id, t.provider_type, t.model, t.requested_language, t.source),
        std::make_tuple("rec-1", "prov-1", "deepgram", "nova-3", "de", "realtime"));
    EXPECT_EQ(t.status, TranscriptStatus::done);
    EXPECT_FALSE(t.is_primary);
    EXPECT_EQ(t.requested_at, t.completed_at);
    EXPECT_LE(before, t.requested_at);
    EXPECT_LE(t.requested_at, after);
    EXPECT_EQ(t.word_count, 2u + 2u + 3u);  // the form feed joins "first" and "one"
    EXPECT_EQ(t.audio_ms, 4000);            // the greatest end, not the last line's

    const std::vector<Row> expected = {
        {0, 0, 500, "stem:", ""},
        {1, 1000, 4000, "near", "first\fone here"},
        {2, 1000, 1800, "far", "same start " + kReplacement},
        {3, 2000, 2500, "far", "later one"},
    };
    EXPECT_EQ(rows(t.segments), expected);
    // Every line keeps its turn's confidence but gets no speaker, no edit and no words.
    for (const auto& line : t.segments) {
        EXPECT_DOUBLE_EQ(line.confidence, 0.5);
        EXPECT_TRUE(line.speaker.empty() && line.edited_text.empty() && line.words.empty());
    }
}

// An empty turn list still gives a done transcript, with zero word count and zero audio length.
TEST(RealtimeTranscript, NoTurnsGiveADoneTranscriptWithoutLines) {
    const Transcript t = asRealtimeTranscript("rec-1", {}, "", "", "", "");
    EXPECT_EQ(t.status, TranscriptStatus::done);
    EXPECT_EQ(t.source, "realtime");
    EXPECT_TRUE(t.segments.empty());
    EXPECT_EQ(t.word_count, 0u);
    EXPECT_EQ(t.audio_ms, 0);
}

}  // namespace
}  // namespace kelvane::core
