/*
 * Tests asTurns, which renders a transcript as newline-joined "[start ms] Speaker: text" lines,
 * optionally keeping only one voice. An edited text replaces the spoken one, and segments with no
 * text give no line. The speaker label is the segment's own speaker name if it has one, otherwise
 * a role label for its voice in the transcript's language.
 */
#include "kelvane/core/ai/transcript_turns.h"

#include <gtest/gtest.h>

using namespace kelvane::core;

namespace {

TranscriptSegment said(std::int64_t startMs, std::string voice, std::string text, std::string speaker = {},
                       std::string edited = {}) {
    TranscriptSegment segment;
    segment.start_ms = startMs;
    segment.voice = std::move(voice);
    segment.text = std::move(text);
    segment.speaker = std::move(speaker);
    segment.edited_text = std::move(edited);
    return segment;
}

// The segments cover each voice form, an edited text, a segment with no text and a negative start
// time. The requested language "fr" differs from the detected "en", so the test shows which one
// labels the speakers.
Transcript conference() {
    Transcript t;
    t.requested_language = "fr";
    t.detected_language = "en";
    t.segments = {
        said(0, "near", "Good morning."),
        said(1200, "far", "Hello.", "", "Hello there."),
        said(2500, "stem:bob", "I joined.", "Bob"),
        said(3000, "stem:carol", "Me too."),
        said(3500, "mixed", "Both at once."),
        said(4000, "whisper", "An odd voice."),
        said(4500, "far", "", "", ""),
        said(-20, "near", "Early."),
    };
    return t;
}

TEST(TranscriptTurns, EachLineNamesItsTimeAndSpeaker) {
    // Lines keep segment order, not time order, so -20 comes last. An unnamed stem is
    // "Participant", while "mixed" and the unknown "whisper" voice are labelled "Caller".
    EXPECT_EQ(asTurns(conference()),
              "[0 ms] Operator: Good morning.\n"
              "[1200 ms] Caller: Hello there.\n"
              "[2500 ms] Bob: I joined.\n"
              "[3000 ms] Participant: Me too.\n"
              "[3500 ms] Caller: Both at once.\n"
              "[4000 ms] Caller: An odd voice.\n"
              "[-20 ms] Operator: Early.");
}

TEST(TranscriptTurns, OneVoiceLeavesOutEveryOther) {
    EXPECT_EQ(asTurns(conference(), Voice::near), "[0 ms] Operator: Good morning.\n[-20 ms] Operator: Early.");
    EXPECT_EQ(asTurns(conference(), Voice::far), "[1200 ms] Caller: Hello there.");
    // Voice::stem matches every "stem:" voice. Voice::far matches only "far", not "mixed" or
    // unknown voices.
    EXPECT_EQ(asTurns(conference(), Voice::stem), "[2500 ms] Bob: I joined.\n[3000 ms] Participant: Me too.");
}

TEST(TranscriptTurns, TheRequestedLanguageServesWhenNoneWasDetected) {
    Transcript t = conference();
    t.detected_language.clear();
    t.segments.resize(2);
    // The detected language wins when set. With it empty, the requested "fr" is used. An
    // unsupported language such as "xx" falls back to English labels.
    EXPECT_EQ(asTurns(t), "[0 ms] Opérateur: Good morning.\n[1200 ms] Interlocuteur: Hello there.");
    t.detected_language = "xx";
    EXPECT_EQ(asTurns(t), "[0 ms] Operator: Good morning.\n[1200 ms] Caller: Hello there.");
}

TEST(TranscriptTurns, SegmentsWithoutTextGiveNothing) {
    Transcript t;
    t.segments = {said(0, "near", "")};
    EXPECT_EQ(asTurns(t), "");
    EXPECT_EQ(asTurns(t, Voice::near), "");
    EXPECT_EQ(asTurns(Transcript{}), "");
}

}  // namespace
