/*
 * Tests how transcripts render as plain text, SubRip and WebVTT: format names and file extensions,
 * how TranscriptNames turns a voice text into a display name, and the exact bytes each format
 * writes. The fixture's lines are unsorted, some are whitespace-only or edited, and some carry
 * line breaks and markup. So one transcript exercises trimming, skipping, numbering and escaping
 * in all three formats.
 */
#include "kelvane/core/speech/transcript_rendering.h"

#include <gtest/gtest.h>

#include <string>

namespace kelvane::core {
namespace {

// A value outside the enumeration falls back to the text format's name and extension.
TEST(TranscriptRendering, FormatTextsAndExtensions) {
    const struct {
        TranscriptFormat format;
        std::string_view text;
        std::string_view extension;
    } cases[] = {
        {TranscriptFormat::text, "text", ".txt"},
        {TranscriptFormat::srt, "srt", ".srt"},
        {TranscriptFormat::vtt, "vtt", ".vtt"},
        {static_cast<TranscriptFormat>(7), "text", ".txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toString(c.format), c.text);
        EXPECT_EQ(extensionFor(c.format), c.extension);
    }
}

// near, far and mixed take their own names. stem:<name> takes the display name of the first pair
// with that name, and an empty display name or no pair gives the far name. Any other voice text,
// even a near miss in case or form, comes back unchanged.
TEST(TranscriptRendering, NamesEachVoice) {
    TranscriptNames names;
    names.near = "You";
    names.far = "Them";
    names.mixed = "Everybody";
    names.stems = {{"a", "Anna"}, {"b", ""}, {"a", "Not the first"}};
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"near", "You"},    {"far", "Them"},  {"mixed", "Everybody"}, {"stem:a", "Anna"},
        {"stem:b", "Them"},  // an empty display name
        {"stem:c", "Them"},  // no pair
        {"stem:A", "Them"},  // stem names compare exactly
        {"", ""},           {"Near", "Near"}, {"stem", "stem"},       {"stem:", "stem:"},
    };
    for (const auto& [voice, name] : cases) EXPECT_EQ(names.forVoice(voice), name) << voice;
    // A default TranscriptNames calls the mixed voice Mixed.
    EXPECT_EQ(TranscriptNames{}.forVoice("mixed"), "Mixed");
}

TranscriptSegment transcriptRenderingLine(std::int64_t start, std::int64_t end, std::string voice, std::string text,
                       std::string speaker = {}, std::string transcriptRenderingEdited = {}) {
    TranscriptSegment s;
    s.start_ms = start;
    s.end_ms = end;
    s.voice = std::move(voice);
    s.text = std::move(text);
    s.speaker = std::move(speaker);
    s.edited_text = std::move(transcriptRenderingEdited);
    return s;
}

// An empty transcript renders nothing as text or SubRip, but WebVTT still writes its header and a
// blank line.
TEST(TranscriptRendering, WithoutLines) {
    const Transcript empty;
    EXPECT_EQ(renderTranscript(empty, TranscriptFormat::text, {}), "");
    EXPECT_EQ(renderTranscript(empty, TranscriptFormat::srt, {}), "");
    EXPECT_EQ(renderTranscript(empty, TranscriptFormat::vtt, {}), "WEBVTT\n\n");

    Transcript one;
    one.segments = {transcriptRenderingLine(0, 1000, "near", "hello")};
    // An unknown format renders nothing even with lines, while toString and extensionFor treat
    // such a value as text.
    EXPECT_EQ(renderTranscript(one, static_cast<TranscriptFormat>(3), {}), "");
}

class TranscriptRenderingBytes : public ::testing::Test {
protected:
    TranscriptRenderingBytes() {
        names.stems = {{"a", "Anna"}};
        // Lines render in the order given here, not sorted by time.
        transcript.segments = {
            transcriptRenderingLine(2000, 2500, "far", " \t "),  // empty: neither written nor numbered
            transcriptRenderingLine(0, 1500, "near", " Hello there \r\n"),
            transcriptRenderingLine(3000, 4200, "near", "recognised", "2", "Edited\n\nline --> <b>bold</b> & co"),
            transcriptRenderingLine(3723004, 3725500, "stem:a", "Anna speaks"),
            transcriptRenderingLine(4000, 4100, "far", "said", "", " \n"),  // the transcriptRenderingEdited text wins, and it is empty
            transcriptRenderingLine(5400000, 5401000, "stem:zed", "no pair"),
            transcriptRenderingLine(-20, 10, "operator", "odd voice"),
            transcriptRenderingLine(5401000, 5402000, "far", "hm", "S\r\n1 <x>"),
        };
    }

    Transcript transcript;
    TranscriptNames names;
};

// Text lines begin with [mm:ss], and minutes are not capped at 59: 3723004 ms is 62 minutes 3
// seconds, and a negative start shows as 00:00. Text is trimmed, an edit replaces the text, and a
// speaker follows the name after a separator. Line breaks inside edits and speakers are kept as
// they are.
TEST_F(TranscriptRenderingBytes, AsText) {
    EXPECT_EQ(renderTranscript(transcript, TranscriptFormat::text, names),
              "[00:00] Near: Hello there\n"
              "[00:03] Near \xC2\xB7 2: Edited\n\nline --> <b>bold</b> & co\n"
              "[62:03] Anna: Anna speaks\n"
              "[90:00] Far: no pair\n"
              "[00:00] operator: odd voice\n"
              "[90:01] Far \xC2\xB7 S\r\n1 <x>: hm\n");
}

// Cues are numbered from 1 over written lines only, so the blank line and the empty-edit line take
// no number. Times are hh:mm:ss,mmm, so 3723004 ms gives 01:02:03,004 and -20 is clamped to zero.
// Each run of line breaks in text and speaker becomes one space, and markup is not escaped.
TEST_F(TranscriptRenderingBytes, AsSubRip) {
    EXPECT_EQ(renderTranscript(transcript, TranscriptFormat::srt, names),
              "1\n00:00:00,000 --> 00:00:01,500\nNear: Hello there\n\n"
              "2\n00:00:03,000 --> 00:00:04,200\nNear \xC2\xB7 2: Edited line --> <b>bold</b> & co\n\n"
              "3\n01:02:03,004 --> 01:02:05,500\nAnna: Anna speaks\n\n"
              "4\n01:30:00,000 --> 01:30:01,000\nFar: no pair\n\n"
              "5\n00:00:00,000 --> 00:00:00,010\noperator: odd voice\n\n"
              "6\n01:30:01,000 --> 01:30:02,000\nFar \xC2\xB7 S 1 <x>: hm\n\n");
}

// The same cues without numbers and with a dot before the milliseconds. Each cue starts with a
// voice tag holding the name, and &, < and > are escaped in both text and name.
TEST_F(TranscriptRenderingBytes, AsWebVtt) {
    EXPECT_EQ(renderTranscript(transcript, TranscriptFormat::vtt, names),
              "WEBVTT\n\n"
              "00:00:00.000 --> 00:00:01.500\n<v Near>Hello there\n\n"
              "00:00:03.000 --> 00:00:04.200\n<v Near \xC2\xB7 2>Edited line --&gt; &lt;b&gt;bold&lt;/b&gt; "
              "&amp; co\n\n"
              "01:02:03.004 --> 01:02:05.500\n<v Anna>Anna speaks\n\n"
              "01:30:00.000 --> 01:30:01.000\n<v Far>no pair\n\n"
              "00:00:00.000 --> 00:00:00.010\n<v operator>odd voice\n\n"
              "01:30:01.000 --> 01:30:02.000\n<v Far \xC2\xB7 S 1 &lt;x&gt;>hm\n\n");
}

}  // namespace
}  // namespace kelvane::core
