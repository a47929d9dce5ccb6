/*
 * Checks the small helpers for speech records: voice texts and how they parse back, the status
 * names and which statuses are worth retrying, the answer shape and longest single piece for a
 * type and model, and the default values of endpoints, capabilities, spans and streaming
 * capabilities.
 */
#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/streaming.h"

#include <gtest/gtest.h>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

TEST(SpeechRecords, VoiceTextsReadBack) {
    // Only a stem voice carries its name after a colon; mixed ignores the name, and a value
    // outside the enum also prints as "mixed".
    EXPECT_EQ(voiceText(Voice::stem, "abc"), "stem:abc");
    EXPECT_EQ(voiceText(Voice::mixed, "abc"), "mixed");
    EXPECT_EQ(toString(static_cast<Voice>(7)), "mixed");
    EXPECT_EQ(parseVoice("near"), std::optional(std::pair{Voice::near, std::string()}));
    EXPECT_EQ(parseVoice("stem:x"), std::optional(std::pair{Voice::stem, std::string("x")}));
    // Parsing is exact and case-sensitive, and a stem needs a non-empty name after the colon.
    for (const char* text : {"stem:", "stem", "Near", "", "far "}) EXPECT_EQ(parseVoice(text), std::nullopt) << text;
}

TEST(SpeechRecords, StatusTextsAndRetries) {
    // Names for status values 0 to 9; 8 and 9 both read "failed".
    const char* texts[] = {"ok",      "unauthorised", "unsupported", "too-large", "unavailable",
                           "timeout", "malformed",    "cancelled",   "failed",    "failed"};
    for (int value = 0; value < 10; ++value) {
        const auto status = static_cast<AsrStatus>(value);
        EXPECT_EQ(toString(status), texts[value]);
        // Only unavailable and timeout count as worth retrying; every other status, including ok,
        // does not.
        EXPECT_EQ(worthRetrying(status), status == AsrStatus::unavailable || status == AsrStatus::timeout);
    }
    // Out-of-range values fall back to "unknown" for a turn boundary and to "pcm16" for an
    // encoding.
    EXPECT_EQ(toString(static_cast<TurnBoundary>(4)), "unknown");
    EXPECT_EQ(toString(TurnBoundary::overlong), "overlong");
    EXPECT_EQ(toString(static_cast<AsrEncoding>(5)), "pcm16");
    EXPECT_EQ(toString(AsrEncoding::mulaw), "mulaw");
}

// The answer shape and limit depend on both type and model. openai models starting "gpt-" return
// text only with a 1380 s limit, and a "-diarize" ending returns speakers. whisper-1, and the same
// gpt name under xai, give the standard shape and 0 s.
TEST(SpeechRecords, AnswerShapesAndLongestPieces) {
    struct Case {
        const char* type;
        const char* model;
        AsrAnswerShape shape;
        std::chrono::seconds longest;
    } cases[] = {
        {"openai", "gpt-4o-transcribe", AsrAnswerShape::textOnly, 1380s},
        {"openai", "gpt-4o-transcribe-diarize", AsrAnswerShape::speakers, 1380s},
        {"openai", "gpt-", AsrAnswerShape::textOnly, 1380s},
        {"openai", "whisper-1", AsrAnswerShape::standard, 0s},
        {"xai", "gpt-4o-transcribe", AsrAnswerShape::standard, 0s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(answerShapeFor(c.type, c.model), c.shape) << c.type << " " << c.model;
        EXPECT_EQ(longestAtOnceFor(c.type, c.model), c.longest) << c.type << " " << c.model;
    }
    EXPECT_FALSE(timesComeBack(AsrAnswerShape::textOnly));
    EXPECT_TRUE(timesComeBack(AsrAnswerShape::speakers));
}

TEST(SpeechRecords, Defaults) {
    EXPECT_EQ(AsrEndpoint{}.timeoutSeconds, 1200);
    const AsrCapabilities capabilities;
    EXPECT_EQ(capabilities.formats, std::vector<std::string>{"audio/mpeg"});
    EXPECT_EQ(capabilities.maxBytes, 0u);
    EXPECT_EQ(capabilities.maxSeconds, 0s);
    EXPECT_EQ(capabilities.maxConcurrent, 1);
    // The length is the third field minus the second, floored at zero: 400 ms to 500 ms gives 100
    // ms, and reversed bounds give 0 ms.
    EXPECT_EQ((SpeechSpan{std::nullopt, 500ms, 400ms}.length()), 0ms);
    EXPECT_EQ((SpeechSpan{std::nullopt, 400ms, 500ms}.length()), 100ms);
    // Default streaming capabilities list exactly one default-constructed wire format, never an
    // empty list.
    EXPECT_EQ(StreamingCapabilities{}.formats, std::vector<AsrWireFormat>{AsrWireFormat{}});
}

}  // namespace
}  // namespace kelvane::core
