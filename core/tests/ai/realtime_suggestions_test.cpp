/*
 * Tests asRealtimeSuggestions, which turns a list of suggestion moments into one optional finished
 * artifact. Each moment carries text, a first and last turn, and a millisecond offset, and the
 * live prompt template supplies the rest. Moments with empty text are dropped, and with nothing
 * left there is no artifact at all. The content gets the readable "[ms] text" blocks, and the
 * structured JSON gets the same moments, with broken UTF-8 replaced so that it still parses.
 */
#include "kelvane/core/ai/realtime_suggestions.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace kelvane::core;

namespace {

// The template is deliberately summary and plain, so the test can show that the artifact's kind
// and shape are overridden to realtime and moments rather than copied.
PromptTemplate liveTemplate() {
    PromptTemplate live;
    live.id = "tpl-1";
    live.code = "rt-prompt";
    live.name = "Prompter";
    live.version = 4;
    live.language = "de";
    live.kind = ArtifactKind::summary;  // the artifact's kind and shape come from the live prompter
    live.shape = AnswerShape::plain;
    return live;
}

}  // namespace

TEST(RealtimeSuggestions, AnswersBecomeOneFinishedArtifact) {
    const auto before = std::chrono::system_clock::now();
    // The middle moment has empty text and is left out of both outputs. The kept moments span
    // turns 2 to 8, which become turnFrom and turnTo. The negative offset -20 passes through
    // unchanged.
    const auto artifact = asRealtimeSuggestions(
        "rec-1", "tr-1", {{"Ask about the invoice", 2, 3, 61500}, {"", 4, 5, 70000}, {"Say \"no\"", 6, 8, -20}},
        liveTemplate());
    const auto after = std::chrono::system_clock::now();
    ASSERT_TRUE(artifact.has_value());
    EXPECT_EQ(artifact->content, "[61500 ms] Ask about the invoice\n\n[-20 ms] Say \"no\"");
    EXPECT_EQ(artifact->structured,
              "{\n"
              "  \"moments\": [\n"
              "    {\n"
              "      \"at_ms\": 61500,\n"
              "      \"text\": \"Ask about the invoice\"\n"
              "    },\n"
              "    {\n"
              "      \"at_ms\": -20,\n"
              "      \"text\": \"Say \\\"no\\\"\"\n"
              "    }\n"
              "  ]\n"
              "}");
    EXPECT_EQ(artifact->turnFrom, 2);
    EXPECT_EQ(artifact->turnTo, 8);
    EXPECT_EQ(artifact->kind, ArtifactKind::realtime);
    EXPECT_EQ(artifact->shape, AnswerShape::moments);
    EXPECT_EQ(artifact->status, ArtifactStatus::done);
    EXPECT_EQ(artifact->recordingId, "rec-1");
    EXPECT_EQ(artifact->transcriptId, "tr-1");
    EXPECT_EQ(artifact->templateId, "tpl-1");
    EXPECT_EQ(artifact->templateCode, "rt-prompt");
    EXPECT_EQ(artifact->templateName, "Prompter");
    EXPECT_EQ(artifact->templateVersion, 4);
    EXPECT_EQ(artifact->language, "de");
    EXPECT_TRUE(artifact->id.empty());
    // Both timestamps are one value taken during the call, so it must fall between the clocks read
    // before and after, and completedAt must equal it.
    EXPECT_GE(artifact->requestedAt, before);
    EXPECT_LE(artifact->requestedAt, after);
    EXPECT_EQ(artifact->completedAt, artifact->requestedAt);
    EXPECT_TRUE(artifact->raw.empty());
    EXPECT_EQ(artifact->parts, 1);
}

TEST(RealtimeSuggestions, NothingToFileIsNoArtifact) {
    EXPECT_FALSE(asRealtimeSuggestions("rec-1", "tr-1", {}, liveTemplate()).has_value());
    // A list whose texts are all empty counts the same as an empty list: no artifact.
    EXPECT_FALSE(asRealtimeSuggestions("rec-1", "tr-1", {{"", 1, 1, 10}, {"", 2, 2, 20}}, liveTemplate()).has_value());
}

TEST(RealtimeSuggestions, ATextCutInsideACharacterStaysValidJson) {
    // "Grüße" cut after the first byte of "ü", then a stray continuation byte.
    const std::string cut = std::string("Gr\xC3", 3);
    const std::string stray = "ok\x80";
    // An empty transcript id is accepted.
    const auto artifact = asRealtimeSuggestions("rec-1", "", {{cut, 1, 1, 5}, {stray, 2, 2, 9}}, liveTemplate());
    ASSERT_TRUE(artifact.has_value());
    // The readable content keeps the raw, invalid bytes as given. Only the JSON text replaces each
    // bad byte sequence with U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(artifact->content, "[5 ms] " + cut + "\n\n[9 ms] " + stray);
    const auto parsed = nlohmann::json::parse(artifact->structured, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << artifact->structured;
    EXPECT_EQ(parsed["moments"][0]["text"], "Gr\xEF\xBF\xBD");
    EXPECT_EQ(parsed["moments"][1]["text"], "ok\xEF\xBF\xBD");
    EXPECT_EQ(parsed["moments"][1]["at_ms"], 9);
}
