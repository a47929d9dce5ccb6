/*
 * Tests the compact JSON form of word timings, the lenient decoder that reads it back, and the
 * text forms of transcript statuses.
 */
#include "kelvane/core/speech/transcript.h"

#include <gtest/gtest.h>

namespace kelvane::core {
namespace {

// Each word is written as [start, end, text, confidence], with the confidence always carrying a
// decimal point; an empty list encodes as an empty string, not [].
TEST(TranscriptWords, EncodeCompactlyWithDecimalConfidences) {
    EXPECT_EQ(encodeWords({}), "");
    EXPECT_EQ(encodeWords({{0, 420, "hello", 0.98}, {420, 800, "wörld", 1.0}, {800, 900, "x", 0.0}}),
              "[[0,420,\"hello\",0.98],[420,800,\"wörld\",1.0],[800,900,\"x\",0.0]]");
}

// Members that are not arrays, that have fewer than three members or that have non-string text are
// skipped. Fractional times are truncated (1.9 to 1), and a missing or non-numeric confidence
// reads as 0. Input that is not a JSON array gives no words.
TEST(TranscriptWords, DecodeLeniently) {
    const auto words =
        decodeWords(R"([[0,420,"hello",0.5],[1.9,2.7,"cut"],"odd",[1,2],[3,4,5],[5,6,"n","x"]])");
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].text, "hello");
    EXPECT_DOUBLE_EQ(words[0].confidence, 0.5);
    EXPECT_EQ(words[1].start_ms, 1);
    EXPECT_EQ(words[1].end_ms, 2);
    EXPECT_DOUBLE_EQ(words[1].confidence, 0);
    EXPECT_EQ(words[2].text, "n");
    for (const char* text : {"", "[", "{}", "42", "not json"}) EXPECT_TRUE(decodeWords(text).empty()) << text;
}

// [[0,1,2]] is dropped for its numeric text, while a boolean confidence keeps the word and reads
// as 0.
TEST(TranscriptWords, DecodeOddListsAndMembers) {
    const std::pair<const char*, std::size_t> counts[] = {
        {"[]", 0}, {"[1,2,3]", 0}, {R"({"a":1})", 0}, {"[[0,1,2]]", 0}, {R"([[0,1,"a",true]])", 1},
    };
    for (const auto& [text, count] : counts) EXPECT_EQ(decodeWords(text).size(), count) << text;
    EXPECT_DOUBLE_EQ(decodeWords(R"([[0,1,"a",true]])")[0].confidence, 0);
    const auto cut = decodeWords(R"([[1.9,2.9,"a",0.5]])");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].start_ms, 1);
    EXPECT_EQ(cut[0].end_ms, 2);
}

// Every status survives toString followed by parseJobState. An unknown status prints as queued,
// and parsing is case-sensitive.
TEST(TranscriptWords, StatusTextsRoundTrip) {
    for (auto status : {TranscriptStatus::queued, TranscriptStatus::running, TranscriptStatus::done,
                        TranscriptStatus::failed, TranscriptStatus::cancelled})
        EXPECT_EQ(parseJobState(toString(status)), status);
    EXPECT_EQ(toString(static_cast<TranscriptStatus>(9)), "queued");
    EXPECT_FALSE(parseTranscriptStatus("Done"));
}

}  // namespace
}  // namespace kelvane::core
