/*
 * Checks the one-line account a TurnReading gives of a turn decision, and the log names toString
 * gives its verdicts and boundaries. said() renders the moment, what ended the turn, the voice,
 * the word count, the reply's span and the quiet before it, and then the verdict's own text. A
 * default TurnReading reads as a zero-timed far reply that the recogniser ended and that was
 * asked. The loops below start from that default so that only the field under test changes the
 * sentence. Enum values cast in past the named ones get the log name "unknown", while said() words
 * them like the zero-valued enumerator.
 */
#include "kelvane/core/speech/turn_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

TEST(TurnReading, SaysOneSentenceWithTheNumbersBehindTheDecision) {
    // The positional values land in the sentence as follows: 1000 and 5400 ms bound the reply,
    // 6100 ms is the moment, 12 is the word count and 700 ms is the quiet. The trailing 0 waiting
    // adds nothing after the verdict.
    const TurnReading asked{
        TurnVerdict::asked, TurnBoundary::silence, Voice::far, 1000ms, 5400ms, 6100ms, 12, 700ms, 0};
    EXPECT_EQ(asked.said(),
              "at 6100 ms, our silence ended a 12-word far reply of 1000..5400 ms after 700 ms quiet: "
              "asked");
    // Every field at its default still yields a full sentence, with zeros and the first boundary
    // and verdict texts.
    EXPECT_EQ(TurnReading{}.said(),
              "at 0 ms, the recogniser ended a 0-word far reply of 0..0 ms after 0 ms quiet: asked");

    // Copying and changing four fields shows that a negative start prints with its sign, and that
    // a pending verdict carries the waiting count in parentheses after its text.
    TurnReading waiting = asked;
    waiting.verdict = TurnVerdict::pending;
    waiting.voice = Voice::near;
    waiting.began = -250ms;
    waiting.pending = 3;
    EXPECT_EQ(waiting.said(),
              "at 6100 ms, our silence ended a 12-word near reply of -250..5400 ms after 700 ms "
              "quiet: pending, the model is busy (3 waiting)");
}

TEST(TurnReading, EveryVerdictHasALogNameAndASaidText) {
    // Each row holds a raw value, its log name and the text said() ends with. Values 11 and
    // 0xFFFFFFFF are past the named verdicts, and both must read "unknown" in logs and "asked" in
    // the sentence.
    const std::vector<std::tuple<std::uint32_t, std::string, std::string>> verdicts{
        {0, "asked", "asked"},
        {1, "too-short", "too short to ask about"},
        {2, "no-model", "no model on this template"},
        {3, "pending", "pending, the model is busy"},
        {4, "revised", "revised a reply already closed"},
        {5, "our-side", "our own side, kept as context"},
        {6, "echo", "our own side repeating the other party: the speakers, not a person"},
        {7, "waiting", "short, waiting to see whether the next one belongs with it"},
        {8, "joined", "joined to the short reply that was waiting"},
        {9, "marked", "a boundary of ours put on the wire; the reply comes from the far end"},
        {10, "copied", "the far end's copy of a reply already kept"},
        {11, "unknown", "asked"},
        {0xFFFFFFFF, "unknown", "asked"},
    };
    // A fresh default reading per row keeps every other part of the expected sentence fixed, so
    // the only difference is the verdict text.
    for (const auto& [value, name, said] : verdicts) {
        TurnReading reading;
        reading.verdict = static_cast<TurnVerdict>(value);
        EXPECT_EQ(toString(reading.verdict), name) << value;
        EXPECT_EQ(reading.said(),
                  "at 0 ms, the recogniser ended a 0-word far reply of 0..0 ms after 0 ms quiet: " + said)
            << value;
    }
}

TEST(TurnReading, EveryBoundaryHasLogNameAndWords) {
    // Values 0 to 3 are named boundaries, and 7 is outside them: it logs as "unknown" and is
    // worded like the recogniser.
    const std::vector<std::tuple<std::uint32_t, std::string, std::string>> boundaries{
        {0, "provider", "the recogniser"}, {1, "silence", "our silence"},
        {2, "ours", "asked for"},          {3, "overlong", "a line past being a phrase"},
        {7, "unknown", "the recogniser"},
    };
    for (const auto& [value, name, words] : boundaries) {
        TurnReading reading;
        reading.boundary = static_cast<TurnBoundary>(value);
        EXPECT_EQ(toString(reading.boundary), name) << value;
        // The boundary's words fill the subject of the sentence, right after the moment.
        EXPECT_EQ(reading.said(),
                  "at 0 ms, " + words + " ended a 0-word far reply of 0..0 ms after 0 ms quiet: asked")
            << value;
    }
}

}  // namespace
}  // namespace kelvane::core
