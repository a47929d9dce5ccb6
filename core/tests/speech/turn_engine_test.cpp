/*
 * Exercises TurnEngine, which turns partials and settled turns from two voices into kept replies,
 * readings and questions for a model. Conversation drives one engine along a simulated stream
 * clock. Before each result is handed to heard(), the helper runs the 50 ms ticks up to that
 * result's end. The ask, reply and mark callbacks only record what they receive, so each test
 * compares them afterwards. Expected readings follow the order of the trace line's attributes
 * checked in the logging test: verdict, boundary, side, start, end, the tick it was made at,
 * words, quiet and pending.
 */
#include "kelvane/core/speech/turn_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "enum_round_trip.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/text.h"
#include "line_catcher.h"

namespace kelvane::core {

// Failures print readings as people read them in the log.
void PrintTo(const TurnReading& reading, std::ostream* out) {
    *out << toString(reading.verdict) << ": " << reading.said();
}

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

// What the engine puts in place of each run of bytes that is not valid UTF-8, as the repair test
// checks.
const std::string kTurnEngineReplacement = "\xEF\xBF\xBD";

// Drives an engine as the live prompter's session does: results as they come, the reader's tick every 50 ms
// of stream time, and callbacks that only record what they were given.
class Conversation {
public:
    // The members are initialised in declaration order, and asked, replied and marked come before
    // engine, so the vectors exist before the engine could call back. The reply callback also
    // keeps the index it was given, which tests compare with positions in replies().
    explicit Conversation(TurnRules rules)
        : engine(
              std::move(rules), [this](const AskedTurns& question) { asked.push_back(question); },
              [this](const AsrTurn& turn, std::size_t index) { replied.emplace_back(turn, index); },
              [this](Voice voice) { marked.push_back(voice); }) {}

    // The reader's ticks up to `until`.
    void runTo(milliseconds until) {
        // Only whole 50 ms steps run. From 0, runTo(2050ms) ticks at 50, 100, … 2050. runTo(75ms)
        // ticks once and leaves the clock at 50, and a later call resumes from there. A target
        // behind the clock runs nothing.
        while (clock + 50ms <= until) {
            clock += 50ms;
            engine.now(clock);
        }
    }
    void partial(Voice voice, milliseconds end, std::string text) {
        // Ticks up to and including the result's end fire before the engine hears it. So a line
        // the clock closes at 2100 is already closed when a partial stamped 2100 arrives.
        runTo(end);
        AsrPartial result;
        result.voice = voice;
        result.end = end;
        result.text = std::move(text);
        engine.heard(result);
    }
    // A settled turn carries its own start, while a partial only carries its end. The key defaults
    // to none and the boundary to provider, the recogniser's own turn end.
    void turn(Voice voice, milliseconds start, milliseconds end, std::string text,
              std::optional<std::uint32_t> key = std::nullopt,
              TurnBoundary boundary = TurnBoundary::provider) {
        runTo(end);
        AsrTurn result;
        result.voice = voice;
        result.start = start;
        result.end = end;
        result.text = std::move(text);
        result.key = key;
        result.boundary = boundary;
        engine.heard(result);
    }
    // The text of every question asked so far, in the order asked.
    std::vector<std::string> askedTexts() const {
        std::vector<std::string> texts;
        for (const auto& question : asked) texts.push_back(question.text);
        return texts;
    }

    std::vector<AskedTurns> asked;
    std::vector<std::pair<AsrTurn, std::size_t>> replied;
    std::vector<Voice> marked;
    // Stream time of the last tick run; starts at zero and only advances in 50 ms steps.
    milliseconds clock{0};
    TurnEngine engine;
};

// Only the policy is set and the rest stays at its defaults. Under these rules the first test sees
// a line close 700 ms after its last result and be released 3000 ms later.
TurnRules silenceRules() {
    TurnRules rules;
    rules.policy = TurnPolicy::silence;
    return rules;
}

// The recogniser ends turns; only length and idle time close a line on our side.
TurnRules providerRules(milliseconds join = 0ms) {
    TurnRules rules;
    rules.policy = TurnPolicy::provider;
    rules.providerMarks = true;
    rules.join = join;
    return rules;
}

// Space-separated tokens w0, w1, … so that words(3) is "w0 w1 w2" and words(50) is a 50-word line;
// words(0) is empty.
std::string words(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? " w" : "w") + std::to_string(i);
    return text;
}

// Short names for the voices and boundaries that expected readings compare against.
constexpr auto kFar = Voice::far;
constexpr auto kNear = Voice::near;
constexpr auto kProvider = TurnBoundary::provider;
constexpr auto kSilence = TurnBoundary::silence;
constexpr auto kOurs = TurnBoundary::ours;

TEST(TurnEngine, SilenceClosesAShortLineThatWaitsAndTheClockReleasesItAsTooShort) {
    Conversation c(silenceRules());
    c.partial(kFar, 1000ms, "hello");
    c.partial(kFar, 1400ms, "hello there");
    // At 2050 only 650 ms have passed since the 1400 partial. The line is still in hand, with the
    // start of its first partial.
    c.runTo(2050ms);
    EXPECT_TRUE(c.engine.readings().empty());
    EXPECT_EQ(c.engine.lineInHand(kFar), "hello there");
    EXPECT_EQ(c.engine.lineBeganAt(kFar), 1000ms);
    // The 2100 tick is 700 ms after the last partial. The line leaves the hand as a waiting
    // reading but is not yet a reply.
    c.runTo(2100ms);
    EXPECT_EQ(c.engine.lineInHand(kFar), "");
    c.runTo(5050ms);
    EXPECT_TRUE(c.replied.empty());
    // Held 3000 ms after it closed, the line is released at 5100 as tooShort, with 3000 ms as its
    // quiet. Only then does the reply callback fire, with index 0.
    c.runTo(5100ms);

    const std::vector<TurnReading> expected{
        {TurnVerdict::waiting, kSilence, kFar, 1000ms, 1400ms, 2100ms, 2, 0ms, 0},
        {TurnVerdict::tooShort, kSilence, kFar, 1000ms, 1400ms, 5100ms, 2, 3000ms, 0},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    ASSERT_EQ(c.replied.size(), 1u);
    EXPECT_EQ(c.replied[0].second, 0u);
    EXPECT_EQ(c.replied[0].first.text, "hello there");
    EXPECT_EQ(c.replied[0].first.boundary, kSilence);
    EXPECT_EQ(c.replied[0].first.start, 1000ms);
    EXPECT_EQ(c.replied[0].first.end, 1400ms);
    EXPECT_EQ(c.engine.replies().size(), 1u);
    EXPECT_TRUE(c.asked.empty());
}

TEST(TurnEngine, ALongLineClosesAsOverlongAndAShortOneWaitsForIdleWhenTheRecogniserMarksTurns) {
    TurnRules rules = providerRules(3000ms);
    Conversation c(rules);
    c.partial(kFar, 1000ms, words(20));
    c.partial(kFar, 3000ms, words(50));
    c.runTo(3650ms);
    EXPECT_TRUE(c.engine.readings().empty());
    // Fifty words make the line overlong. It closes at the 3700 tick, 700 ms after the partial at
    // 3000, and is asked with empty context because no reply came before it.
    c.runTo(3700ms);
    ASSERT_EQ(c.asked.size(), 1u);
    EXPECT_EQ(c.asked[0].text, words(50));
    EXPECT_EQ(c.asked[0].indices, std::vector<std::size_t>{0});
    EXPECT_EQ(c.asked[0].context, "");

    // Five words: nothing closes it but the recogniser or 2500 ms without any result.
    c.partial(kFar, 5000ms, "a shorter line of words");
    // The waiting reading is made at 7500 = 5000 + 2500 ms without any result.
    c.runTo(7450ms);
    EXPECT_EQ(c.engine.readings().size(), 1u);
    // After the 3000 ms join the line is released at 10500 as pending, with a pending count of 1.
    // The question from 3700 was never answered, so nothing new is asked.
    c.runTo(10500ms);

    const std::vector<TurnReading> expected{
        {TurnVerdict::asked, TurnBoundary::overlong, kFar, 1000ms, 3000ms, 3700ms, 50, 700ms, 0},
        {TurnVerdict::waiting, kSilence, kFar, 5000ms, 5000ms, 7500ms, 5, 0ms, 0},
        {TurnVerdict::pending, kSilence, kFar, 5000ms, 5000ms, 10500ms, 5, 3000ms, 1},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    EXPECT_EQ(c.asked[0].reading, expected[0]);
    // providerRules leaves markOnTheWire off, so no voice is marked.
    EXPECT_TRUE(c.marked.empty());
}

TEST(TurnEngine, UnderTheManualPolicyNoLineClosesByTheClock) {
    TurnRules rules;
    rules.policy = TurnPolicy::manual;
    Conversation c(rules);
    // Sixty words would close the line as overlong under the other policies; here even 19 s later
    // nothing closes it.
    c.partial(kFar, 1000ms, words(60));
    c.runTo(20000ms);
    EXPECT_TRUE(c.engine.readings().empty());
    EXPECT_EQ(c.engine.lineInHand(kFar), words(60));
}

// With markOnTheWire, the tests show that 2500 ms of idle marks the voice through the mark
// callback instead of closing the line.
TurnRules markingRules() {
    TurnRules rules;
    rules.policy = TurnPolicy::provider;
    rules.markOnTheWire = true;  // idle 2500 then sets the quiet that marks
    return rules;
}

TEST(TurnEngine, AMarkOnTheWireIsAnsweredByTheRecognisersOwnTurn) {
    Conversation c(markingRules());
    c.partial(kFar, 1000ms, words(9));
    c.runTo(3450ms);
    EXPECT_TRUE(c.marked.empty());
    // The 3500 tick is 2500 ms after the 1000 partial, so the far voice is marked and a marked
    // reading ends the span at 1000.
    c.runTo(3500ms);
    EXPECT_EQ(c.marked, std::vector<Voice>{kFar});
    // The recogniser's answering turn closes the line as asked. The reading keeps the line's start
    // of 1000 rather than the turn's 1200, with a quiet of 100 ms since the mark.
    c.turn(kFar, 1200ms, 3600ms, words(9));

    const std::vector<TurnReading> expected{
        {TurnVerdict::marked, kSilence, kFar, 1000ms, 1000ms, 3500ms, 9, 2500ms, 0},
        {TurnVerdict::asked, kProvider, kFar, 1000ms, 3600ms, 3600ms, 9, 100ms, 0},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    EXPECT_EQ(c.askedTexts(), std::vector<std::string>{words(9)});
}

TEST(TurnEngine, AMarkNobodyAnswersClosesTheLineAThresholdLaterAndTheLateCopyIsDropped) {
    Conversation c(markingRules());
    c.partial(kFar, 1000ms, words(9));
    c.runTo(5950ms);
    // Up to 5950 only the marked reading exists.
    EXPECT_EQ(c.engine.readings().size(), 1u);
    // At 6000, 2500 ms after the mark, the engine closes the line itself, with a silence boundary
    // and the span ending at the mark's 3500.
    c.runTo(6000ms);
    // The recogniser's late turn for the same line is recorded as copied and is not kept as a
    // second reply.
    c.turn(kFar, 1000ms, 6200ms, words(9));
    c.runTo(12000ms);

    const std::vector<TurnReading> expected{
        {TurnVerdict::marked, kSilence, kFar, 1000ms, 1000ms, 3500ms, 9, 2500ms, 0},
        {TurnVerdict::asked, kSilence, kFar, 1000ms, 3500ms, 6000ms, 9, 2500ms, 0},
        {TurnVerdict::copied, kProvider, kFar, 1000ms, 6200ms, 6200ms, 9, 0ms, 0},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    EXPECT_EQ(c.marked, std::vector<Voice>{kFar});
    EXPECT_EQ(c.engine.replies().size(), 1u);
}

// Installs a line catcher on the process logger for one test.
class TurnEngineLog : public ::testing::Test {
protected:
    // Every log line written during the test goes to this shared catcher.
    void SetUp() override { Logger::instance().setSink(lines); }
    void TearDown() override {
        // The logger is one per process, and tests raise its level to debug or trace. Sink and
        // level are put back so later tests start from info with no catcher.
        Logger::instance().setSink(nullptr);
        Logger::instance().setLevel(LogLevel::info);
    }
    // Every caught line whose message equals the text exactly, in logging order.
    std::vector<testing::LineCatcher::Line> linesSaying(const std::string& message) const {
        std::vector<testing::LineCatcher::Line> found;
        for (const auto& line : lines->lines)
            if (line.message == message) found.push_back(line);
        return found;
    }
    std::shared_ptr<testing::LineCatcher> lines = std::make_shared<testing::LineCatcher>();
};

using TurnEngineAttributes = std::vector<std::pair<std::string, std::string>>;

TEST_F(TurnEngineLog, APartialShowsOnlyWhatFollowsTheDrawnTextUntilItStopsContinuingIt) {
    Logger::instance().setLevel(LogLevel::debug);
    TurnRules rules = silenceRules();
    // With no join the first line is asked at 1700, 700 ms after its partial, instead of being
    // held.
    rules.join = 0ms;
    Conversation c(rules);
    c.partial(kFar, 1000ms, "hello there friend");
    c.runTo(1700ms);
    ASSERT_EQ(c.askedTexts(), std::vector<std::string>{"hello there friend"});

    // This partial begins with the text already asked. The engine shows only what follows it,
    // without the doubled blank, and the line's start moves to this partial's end.
    c.partial(kFar, 2000ms, "hello there friend  how are you");
    EXPECT_EQ(c.engine.lineInHand(kFar), "how are you");
    EXPECT_EQ(c.engine.lineBeganAt(kFar), 2000ms);
    EXPECT_TRUE(
        linesSaying("the line stopped continuing what a boundary of ours drew, so that subtraction is "
                    "forgotten")
            .empty());

    // This partial no longer begins with the drawn text. The whole text is shown, and the
    // subtraction is forgotten with one debug line carrying both texts.
    c.partial(kFar, 2200ms, "well hello there friend how are you");
    EXPECT_EQ(c.engine.lineInHand(kFar), "well hello there friend how are you");
    // The text begins with the drawn words again, yet it stays whole because the subtraction is
    // not taken up again. No second log line follows.
    c.partial(kFar, 2400ms, "hello there friend how are you today");
    EXPECT_EQ(c.engine.lineInHand(kFar), "hello there friend how are you today");

    const auto forgotten = linesSaying(
        "the line stopped continuing what a boundary of ours drew, so that subtraction is forgotten");
    ASSERT_EQ(forgotten.size(), 1u);
    EXPECT_EQ(forgotten[0].level, LogLevel::debug);
    EXPECT_EQ(forgotten[0].source, "realtime");
    EXPECT_EQ(forgotten[0].attributes,
              (TurnEngineAttributes{{"drew", "hello there friend"}, {"now", "well hello there friend how are you"}}));
}

TEST_F(TurnEngineLog, EachReadingIsATraceLineWithItsNumbersInOrder) {
    Logger::instance().setLevel(LogLevel::trace);
    Conversation c(providerRules());
    // Under the provider policy a settled near turn is recorded as our side, not asked.
    c.turn(kNear, 200ms, 800ms, "right, go on");
    c.turn(kFar, 250ms, 1500ms, "what is the price");

    const auto closed = linesSaying("a reply closed");
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[0].level, LogLevel::trace);
    EXPECT_EQ(closed[0].source, "realtime");
    // span_ms joins start and end with two dots, and at_ms is the stream time the reading was
    // made.
    EXPECT_EQ(closed[0].attributes, (TurnEngineAttributes{{"verdict", "our-side"},
                                                {"boundary", "provider"},
                                                {"side", "near"},
                                                {"span_ms", "200..800"},
                                                {"at_ms", "800"},
                                                {"quiet_ms", "800"},
                                                {"words", "3"},
                                                {"pending", "0"}}));
    EXPECT_EQ(closed[1].attributes, (TurnEngineAttributes{{"verdict", "asked"},
                                                {"boundary", "provider"},
                                                {"side", "far"},
                                                {"span_ms", "250..1500"},
                                                {"at_ms", "1500"},
                                                {"quiet_ms", "1500"},
                                                {"words", "4"},
                                                {"pending", "0"}}));
}

TEST(TurnEngine, AShortTurnIsGivenBackAsOwedTextToALineThatBeginsWithinTheJoin) {
    Conversation c(providerRules(3000ms));
    // Two words with key 4 wait in hand for the 3000 ms join.
    c.turn(kFar, 1000ms, 1500ms, "yes indeed", 4);
    // A partial 500 ms later begins within the join, so the held text is put back in front of it.
    // The line in hand starts at the held turn's 1000.
    c.partial(kFar, 2000ms, "and then");
    EXPECT_EQ(c.engine.lineInHand(kFar), "yes indeed and then");
    EXPECT_EQ(c.engine.lineBeganAt(kFar), 1000ms);

    // The settled turn brings the line to eight words and it is asked. The test expects the merged
    // reply to carry no key.
    c.turn(kFar, 1600ms, 2600ms, "and then we went home together", 5);
    EXPECT_EQ(c.engine.lineInHand(kFar), "");
    // With nothing in hand, lineBeganAt reads 0ms.
    EXPECT_EQ(c.engine.lineBeganAt(kFar), 0ms);

    const std::vector<TurnReading> expected{
        {TurnVerdict::waiting, kProvider, kFar, 1000ms, 1500ms, 1500ms, 2, 0ms, 0},
        {TurnVerdict::joined, kProvider, kFar, 1000ms, 2000ms, 2000ms, 2, 500ms, 0},
        {TurnVerdict::asked, kProvider, kFar, 1000ms, 2600ms, 2600ms, 8, 600ms, 0},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    ASSERT_EQ(c.engine.replies().size(), 1u);
    EXPECT_EQ(c.engine.replies()[0].text, "yes indeed and then we went home together");
    EXPECT_EQ(c.engine.replies()[0].key, std::nullopt);
}

TEST(TurnEngine, ShortTurnsOfOneVoiceAreJoinedUntilTheyAreLongEnough) {
    Conversation c(providerRules(3000ms));
    c.turn(kFar, 0ms, 1000ms, "well");
    // Joined to four words, the line still waits and nothing is kept as a reply yet.
    c.turn(kFar, 1200ms, 2000ms, "I think so");
    EXPECT_TRUE(c.engine.replies().empty());
    // Eleven words are enough. The joined reading and the asked reading are both made at 3000,
    // with the span from the first turn's start.
    c.turn(kFar, 2500ms, 3000ms, "but let me check the calendar first");

    const std::vector<TurnReading> expected{
        {TurnVerdict::waiting, kProvider, kFar, 0ms, 1000ms, 1000ms, 1, 0ms, 0},
        {TurnVerdict::joined, kProvider, kFar, 0ms, 2000ms, 2000ms, 4, 1000ms, 0},
        {TurnVerdict::joined, kProvider, kFar, 0ms, 3000ms, 3000ms, 11, 1000ms, 0},
        {TurnVerdict::asked, kProvider, kFar, 0ms, 3000ms, 3000ms, 11, 1000ms, 0},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    EXPECT_EQ(c.askedTexts(),
              std::vector<std::string>{"well I think so but let me check the calendar first"});
}

TEST(TurnEngine, AHeldTurnIsReleasedWhenTheOtherVoiceSpeaksOrOnAskNow) {
    {
        Conversation c(providerRules(3000ms));
        c.turn(kFar, 0ms, 1000ms, "sure thing");
        // A partial from the other voice releases the held far turn as tooShort at 1500, 500 ms
        // after it was held.
        c.partial(kNear, 1500ms, "okay");
        const std::vector<TurnReading> expected{
            {TurnVerdict::waiting, kProvider, kFar, 0ms, 1000ms, 1000ms, 2, 0ms, 0},
            {TurnVerdict::tooShort, kProvider, kFar, 0ms, 1000ms, 1500ms, 2, 500ms, 0},
        };
        EXPECT_EQ(c.engine.readings(), expected);
    }
    {
        Conversation c(providerRules(3000ms));
        c.turn(kFar, 0ms, 1000ms, "sure thing, send it");
        // askNow releases the held turn and asks it at once, in the same tick.
        c.engine.askNow();
        const std::vector<TurnReading> expected{
            {TurnVerdict::waiting, kProvider, kFar, 0ms, 1000ms, 1000ms, 4, 0ms, 0},
            {TurnVerdict::asked, kProvider, kFar, 0ms, 1000ms, 1000ms, 4, 0ms, 0},
        };
        EXPECT_EQ(c.engine.readings(), expected);
        EXPECT_EQ(c.askedTexts(), std::vector<std::string>{"sure thing, send it"});
    }
}

TEST(TurnEngine, AskNowWithNothingInHandHeldOrPendingDoesNothing) {
    Conversation c(silenceRules());
    c.runTo(1000ms);
    c.engine.askNow();
    EXPECT_TRUE(c.engine.readings().empty());
    EXPECT_TRUE(c.asked.empty());
    EXPECT_TRUE(c.replied.empty());
}

// A manual policy with no join keeps each settled turn at once but leaves it pending. The pending
// counts go 1, then 2.
TEST(TurnEngine, UnderTheManualPolicyTurnsWaitForAskNow) {
    TurnRules rules;
    rules.policy = TurnPolicy::manual;
    rules.join = 0ms;
    Conversation c(rules);
    c.turn(kFar, 0ms, 1000ms, "yes");
    c.turn(kFar, 1000ms, 2000ms, "and the price too");
    EXPECT_TRUE(c.asked.empty());
    // askNow asks every pending reply as one question, joined by blank lines, with indices 0 and 1
    // and the reading of the last.
    c.engine.askNow();

    const std::vector<TurnReading> expected{
        {TurnVerdict::pending, kProvider, kFar, 0ms, 1000ms, 1000ms, 1, 1000ms, 1},
        {TurnVerdict::pending, kProvider, kFar, 1000ms, 2000ms, 2000ms, 4, 1000ms, 2},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    ASSERT_EQ(c.asked.size(), 1u);
    EXPECT_EQ(c.asked[0].text, "yes\n\nand the price too");
    EXPECT_EQ(c.asked[0].indices, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(c.asked[0].reading, expected[1]);
}

TEST(TurnEngine, AskNowClosesBothLinesInHandAndAsksEvenAboutAShortOne) {
    TurnRules rules;
    rules.policy = TurnPolicy::manual;
    rules.markOnTheWire = true;
    Conversation c(rules);
    c.partial(kNear, 400ms, "hm right");
    c.partial(kFar, 500ms, "ok");
    // askNow closes both lines in hand with our boundary: near as our side, far asked though it
    // has one word. The near line appears in the context under the Operator label.
    c.engine.askNow();

    const std::vector<TurnReading> expected{
        {TurnVerdict::ourSide, kOurs, kNear, 400ms, 500ms, 500ms, 2, 100ms, 0},
        {TurnVerdict::asked, kOurs, kFar, 500ms, 500ms, 500ms, 1, 0ms, 0},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    ASSERT_EQ(c.asked.size(), 1u);
    EXPECT_EQ(c.asked[0].text, "ok");
    EXPECT_EQ(c.asked[0].context, "Operator: hm right");
    EXPECT_EQ(c.engine.lineInHand(kNear), "");
    EXPECT_EQ(c.engine.lineInHand(kFar), "");
    // Both sides now expect the recogniser's copy of what we closed.
    c.turn(kFar, 500ms, 900ms, "ok");
    EXPECT_EQ(c.engine.readings().back().verdict, TurnVerdict::copied);
    EXPECT_EQ(c.engine.replies().size(), 2u);
}

TEST(TurnEngine, ANearTurnEndingUpToTenSecondsAfterAFarReplyItRepeatsIsEchoAndLaterOurSide) {
    Conversation c(providerRules());
    c.turn(kFar, 1000ms, 2000ms, "Could you send me the invoice, please?");
    // The near turn ends 10000 ms after the far reply ended and repeats it apart from case and
    // punctuation. That makes it echo, which is neither kept nor passed to the reply callback.
    c.turn(kNear, 11000ms, 12000ms, "could you send me the invoice please");
    // This one ends 10500 ms after the far reply, too late for echo. It becomes our side and reply
    // 1, since the echo took no index.
    c.turn(kNear, 11500ms, 12500ms, "could you send me the invoice please");

    const std::vector<TurnReading> expected{
        {TurnVerdict::asked, kProvider, kFar, 1000ms, 2000ms, 2000ms, 7, 2000ms, 0},
        {TurnVerdict::echo, kProvider, kNear, 11000ms, 12000ms, 12000ms, 7, 12000ms, 0},
        {TurnVerdict::ourSide, kProvider, kNear, 11500ms, 12500ms, 12500ms, 7, 500ms, 0},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    ASSERT_EQ(c.replied.size(), 2u);
    EXPECT_EQ(c.replied[1].second, 1u);
    EXPECT_EQ(c.replied[1].first.start, 11500ms);
}

struct EchoCase {
    std::string far;
    milliseconds farEnd;
    std::string near;
    milliseconds nearEnd;
    // Whether the near turn is expected to be judged echo.
    bool echo;
};

TEST(TurnEngine, ANearTurnRepeatingAFarReplyWithinTenSecondsIsEcho) {
    const std::vector<EchoCase> cases{
        {"Could you send me the invoice, please?", 2000ms, "could you send me the invoice please", 12000ms,
         true},
        {"Could you send me the invoice, please?", 2000ms, "could you send me the invoice please", 12500ms,
         false},
        {"could you send me the invoice please", 2000ms, "send me the invoice please", 3000ms, true},
        {"could you please send me the invoice for last month", 2000ms, "the invoice", 3000ms, false},
        {"the invoice", 2000ms, "invoice", 3000ms, false},
        {"Grüße AUS Köln!", 2000ms, "grüße aus köln", 3000ms, true},
        {"yes", 2000ms, "yes", 3000ms, false},
    };
    // Each case gets a fresh engine: a far turn 1000 ms long ending at farEnd, then a near turn
    // ending at nearEnd. An echo adds neither a reply nor a callback.
    for (const auto& [far, farEnd, near, nearEnd, echo] : cases) {
        SCOPED_TRACE(near + " after " + far);
        Conversation c(providerRules());
        c.turn(kFar, farEnd - 1000ms, farEnd, far);
        c.turn(kNear, nearEnd - 1000ms, nearEnd, near);
        EXPECT_EQ(c.engine.readings().back().verdict, echo ? TurnVerdict::echo : TurnVerdict::ourSide);
        EXPECT_EQ(c.engine.replies().size(), echo ? 1u : 2u);
        EXPECT_EQ(c.replied.size(), echo ? 1u : 2u);
    }
}

TEST(TurnEngine, TheEchoWalkPassesOverNearRepliesAndStopsAtTheFirstFarReplyOutOfReach) {
    Conversation c(providerRules());
    c.turn(kFar, 0ms, 1000ms, "what was the number again");
    c.turn(kNear, 1000ms, 2000ms, "let me look it up");
    // The far reply ended 2000 ms before this near turn, with a near reply in between, and it
    // still counts as echo.
    c.turn(kNear, 2000ms, 3000ms, "what was the number again");
    EXPECT_EQ(c.engine.readings().back().verdict, TurnVerdict::echo);

    // A far reply out of reach hides an older one that would have matched.
    c.turn(kFar, 20000ms, 21000ms, "what was the number again");
    c.turn(kFar, 21000ms, 22000ms, "never mind that now");
    // Walking back from this near turn, the far reply ending at 22000 is 11000 ms away, and the
    // walk stops there. The earlier far repeat is never compared, so the turn is our side.
    c.turn(kNear, 32500ms, 33000ms, "what was the number again");
    EXPECT_EQ(c.engine.readings().back().verdict, TurnVerdict::ourSide);
}

TEST(TurnEngine, ANearTurnRepeatingTheRevisedTextOfAFarReplyIsEcho) {
    Conversation c(providerRules());
    c.turn(kFar, 0ms, 1000ms, "the number is four one two", 1);
    // The same key 1 revises the far reply to its new text.
    c.turn(kFar, 0ms, 1500ms, "the number is four one three", 1);
    // The old text no longer matches any far reply.
    c.turn(kNear, 1500ms, 2500ms, "the number is four one two");
    EXPECT_EQ(c.engine.readings().back().verdict, TurnVerdict::ourSide);
    // The revised text matches despite capitals, commas and the full stop.
    c.turn(kNear, 2500ms, 3500ms, "The number is four, one, three.");
    EXPECT_EQ(c.engine.readings().back().verdict, TurnVerdict::echo);
}

struct BacklogCase {
    Backlog backlog;
    std::vector<std::string> texts;
    // The text and reply indices of each question, in the order asked.
    std::vector<std::vector<std::size_t>> indices;
};

TEST(TurnEngine, RepliesSettledWhileAQuestionIsOutAreAskedByTheBacklogPolicy) {
    const std::vector<BacklogCase> cases{
        {Backlog::coalesce,
         {"first question about the price", "second question about delivery\n\nthird question about payment"},
         {{0}, {1, 2}}},
        {Backlog::newest, {"first question about the price", "third question about payment"}, {{0}, {2}}},
        {Backlog::queue,
         {"first question about the price", "second question about delivery", "third question about payment"},
         {{0}, {1}, {2}}},
    };
    for (const auto& [backlog, texts, indices] : cases) {
        SCOPED_TRACE(toString(backlog));
        TurnRules rules = providerRules();
        rules.backlog = backlog;
        Conversation c(rules);
        c.turn(kFar, 0ms, 1000ms, "first question about the price");
        c.turn(kFar, 1000ms, 2000ms, "second question about delivery");
        // The first reply is asked, and the next two stay pending while that question is out.
        c.turn(kFar, 2000ms, 3000ms, "third question about payment");
        EXPECT_EQ(c.asked.size(), 1u);
        // Three answers are given. Coalesce asks both pending replies in one question; newest asks
        // only the third and drops the second; queue asks one per answer. An answer with nothing
        // pending asks nothing.
        for (int i = 0; i < 3; ++i) c.engine.answered();

        const std::vector<TurnReading> expected{
            {TurnVerdict::asked, kProvider, kFar, 0ms, 1000ms, 1000ms, 5, 1000ms, 0},
            {TurnVerdict::pending, kProvider, kFar, 1000ms, 2000ms, 2000ms, 4, 1000ms, 1},
            {TurnVerdict::pending, kProvider, kFar, 2000ms, 3000ms, 3000ms, 4, 1000ms, 2},
        };
        EXPECT_EQ(c.engine.readings(), expected);
        EXPECT_EQ(c.askedTexts(), texts);
        std::vector<std::vector<std::size_t>> askedIndices;
        for (const auto& question : c.asked) askedIndices.push_back(question.indices);
        EXPECT_EQ(askedIndices, indices);
        // The last question carries the reading of the last pending turn.
        EXPECT_EQ(c.asked.back().reading, expected.back());
    }
}

struct ContextCase {
    // Which of the nine short replies comes from the near voice; none when empty.
    std::optional<int> nearReply;
    std::string language;
    std::string context;
};

TEST(TurnEngine, TheContextHoldsTheRepliesBeforeTheQuestionWithSpeakerWordsOnlyWhenOurSideIsAmongThem) {
    const std::vector<ContextCase> cases{
        {std::nullopt, "en", "reply 3\n\nreply 4\n\nreply 5\n\nreply 6\n\nreply 7\n\nreply 8"},
        {1, "en", "reply 3\n\nreply 4\n\nreply 5\n\nreply 6\n\nreply 7\n\nreply 8"},
        {5, "en",
         "Caller: reply 3\n\nCaller: reply 4\n\nOperator: reply 5\n\nCaller: reply 6\n\nCaller: reply 7\n\n"
         "Caller: reply 8"},
        {3, "de",
         "Agent: reply 3\n\nGesprächspartner: reply 4\n\nGesprächspartner: reply 5\n\nGesprächspartner: "
         "reply 6\n\n"
         "Gesprächspartner: reply 7\n\nGesprächspartner: reply 8"},
    };
    for (const auto& [nearReply, language, context] : cases) {
        SCOPED_TRACE(language + (nearReply ? " near " + std::to_string(*nearReply) : ""));
        TurnRules rules = providerRules();
        rules.language = language;
        Conversation c(rules);
        // Two words each: too short to ask about, kept as replies all the same.
        for (int i = 0; i < 9; ++i) {
            // An empty optional never equals an int, so every reply is far in the first case.
            const Voice voice = nearReply == i ? kNear : kFar;
            c.turn(voice, milliseconds(i * 1000), milliseconds(i * 1000 + 800), "reply " + std::to_string(i));
        }
        // The tenth reply, four words, is asked with index 9. Its context holds the six replies
        // before it, 3 to 8. A near reply at 1 lies outside, so no labels are used; one inside
        // puts speaker words on every entry, in the rules' language.
        c.turn(kFar, 9000ms, 9800ms, "the tenth reply here");
        ASSERT_EQ(c.asked.size(), 1u);
        EXPECT_EQ(c.asked[0].indices, std::vector<std::size_t>{9});
        EXPECT_EQ(c.asked[0].context, context);
    }
}

TEST(TurnEngine, ATurnWithTheKeyOfAnEarlierReplyRevisesItInPlace) {
    Conversation c(providerRules());
    c.turn(kFar, 0ms, 1000ms, "first version of it", 7);
    // Key 7 revises reply 0 in place. It keeps start 0, takes end 1500 and the new text, and fires
    // the reply callback again with index 0, but is not asked again.
    c.turn(kFar, 500ms, 1500ms, "second version of it", 7);
    // A revision of a reply still waiting for the model replaces it in the next question.
    c.turn(kFar, 2000ms, 3000ms, "a pending reply here", 8);
    // Key 8 is pending behind the first question, so its revision replaces it. The later answer
    // asks the revised text.
    c.turn(kFar, 2100ms, 3200ms, "a pending reply there", 8);
    c.engine.answered();

    const std::vector<TurnReading> expected{
        {TurnVerdict::asked, kProvider, kFar, 0ms, 1000ms, 1000ms, 4, 1000ms, 0},
        {TurnVerdict::revised, kProvider, kFar, 0ms, 1500ms, 1500ms, 4, 500ms, 0},
        {TurnVerdict::pending, kProvider, kFar, 2000ms, 3000ms, 3000ms, 4, 1500ms, 1},
        {TurnVerdict::revised, kProvider, kFar, 2000ms, 3200ms, 3200ms, 4, 200ms, 1},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    ASSERT_EQ(c.engine.replies().size(), 2u);
    EXPECT_EQ(c.engine.replies()[0].text, "second version of it");
    EXPECT_EQ(c.engine.replies()[0].start, 0ms);
    EXPECT_EQ(c.engine.replies()[0].end, 1500ms);
    std::vector<std::size_t> indices;
    for (const auto& [turn, index] : c.replied) indices.push_back(index);
    EXPECT_EQ(indices, (std::vector<std::size_t>{0, 0, 1, 1}));
    EXPECT_EQ(c.askedTexts(), (std::vector<std::string>{"first version of it", "a pending reply there"}));
}

TEST(TurnEngine, ATurnWithTheKeyOfTheHeldTurnRevisesItKeepingItsStart) {
    Conversation c(providerRules(3000ms));
    c.turn(kFar, 0ms, 1000ms, "hold on", 3);
    // A revision of the held turn keeps its start 0 and counts three words. askNow then asks the
    // revised text, with a quiet of 200 ms since the revision.
    c.turn(kFar, 200ms, 1200ms, "hold on please", 3);
    c.engine.askNow();

    const std::vector<TurnReading> expected{
        {TurnVerdict::waiting, kProvider, kFar, 0ms, 1000ms, 1000ms, 2, 0ms, 0},
        {TurnVerdict::revised, kProvider, kFar, 0ms, 1200ms, 1200ms, 3, 0ms, 0},
        {TurnVerdict::asked, kProvider, kFar, 0ms, 1200ms, 1200ms, 3, 200ms, 0},
    };
    EXPECT_EQ(c.engine.readings(), expected);
    EXPECT_EQ(c.askedTexts(), std::vector<std::string>{"hold on please"});
}

TEST(TurnEngine, ForgettingWhileAQuestionIsOutStillAsksWhatWasPending) {
    Conversation c(providerRules());
    c.turn(kFar, 0ms, 1000ms, "first question about the price");
    c.turn(kFar, 1000ms, 2000ms, "second question about delivery");
    c.partial(kFar, 2500ms, "and one more");
    // forget clears replies, readings and the line in hand, but the pending second reply survives.
    c.engine.forget();
    EXPECT_TRUE(c.engine.replies().empty());
    EXPECT_TRUE(c.engine.readings().empty());
    EXPECT_EQ(c.engine.lineInHand(kFar), "");
    // The answer still asks the pending reply, with empty context because the earlier replies are
    // gone.
    c.engine.answered();
    EXPECT_EQ(c.askedTexts(),
              (std::vector<std::string>{"first question about the price", "second question about delivery"}));
    EXPECT_EQ(c.asked[1].context, "");
}

TEST(TurnEngine, RecognisedTextsThatAreNotUtf8AreRepairedBeforeAnythingKeepsThem) {
    Conversation c(providerRules());
    // A partial is repaired before it is held.
    c.partial(kFar, 500ms, "caf\xC3 au lait");
    EXPECT_EQ(c.engine.lineInHand(kFar), "caf" + kTurnEngineReplacement + " au lait");
    c.turn(kNear, 0ms, 800ms, "d\xE9j\xE0 vu, indeed");
    // The leading blank is trimmed and every bad byte run is replaced: the pair between blanks
    // becomes two replacements. The reply, the question, its turn and the near context all hold
    // the repaired text.
    c.turn(kFar, 0ms, 1000ms, " caf\xC3 au lait \xFF\xFE ok\x80");

    const std::string repaired =
        "caf" + kTurnEngineReplacement + " au lait " + kTurnEngineReplacement + kTurnEngineReplacement + " ok" + kTurnEngineReplacement;
    ASSERT_EQ(c.engine.replies().size(), 2u);
    EXPECT_EQ(c.engine.replies()[1].text, repaired);
    ASSERT_EQ(c.asked.size(), 1u);
    EXPECT_EQ(c.asked[0].text, repaired);
    EXPECT_EQ(c.asked[0].turns[0].text, repaired);
    EXPECT_EQ(c.asked[0].context, "Operator: d" + kTurnEngineReplacement + "j" + kTurnEngineReplacement + " vu, indeed");
    // validUtf8 leaves every kept reply unchanged.
    for (const auto& reply : c.engine.replies()) EXPECT_EQ(validUtf8(reply.text), reply.text);
}

TEST(TurnEngine, WithoutAModelEveryFarReplyIsKeptButNoneAsked) {
    TurnRules rules = providerRules();
    // Without a model, far replies are recorded as noModel and kept, and the ask callback is never
    // used.
    rules.asksAModel = false;
    Conversation c(rules);
    c.turn(kFar, 0ms, 1000ms, "what is the price");
    EXPECT_EQ(c.engine.readings().back().verdict, TurnVerdict::noModel);
    EXPECT_EQ(c.engine.replies().size(), 1u);
    EXPECT_TRUE(c.asked.empty());
}

TEST(TurnEngine, EmptyCallbacksAreSkippedAndWithoutAskTurnsStayPending) {
    // Null callbacks are skipped rather than called.
    TurnEngine engine(providerRules(), nullptr, nullptr, nullptr);
    AsrTurn turn;
    turn.end = 1000ms;
    turn.text = "what is the price";
    engine.heard(turn);
    turn.start = 1000ms;
    turn.end = 2000ms;
    turn.text = "and when can it come";
    // The second turn's reading is asked with a pending count of 1, and both turns are kept as
    // replies.
    engine.heard(turn);
    ASSERT_EQ(engine.readings().size(), 2u);
    EXPECT_EQ(engine.readings()[0].verdict, TurnVerdict::asked);
    EXPECT_EQ(engine.readings()[1].verdict, TurnVerdict::asked);
    EXPECT_EQ(engine.readings()[1].pending, 1u);
    EXPECT_EQ(engine.replies().size(), 2u);
}

TEST(TurnEngine, AnEmptySettledTextOnlyCountsAsAChange) {
    Conversation c(silenceRules());
    c.partial(kFar, 1000ms, "hello there");
    // A blank settled turn adds no text but counts as activity. The line then closes at 2300, 700
    // ms after 1600, rather than at 1700.
    c.turn(kFar, 1000ms, 1600ms, "  \t ");
    c.runTo(2250ms);
    EXPECT_TRUE(c.engine.readings().empty());
    EXPECT_EQ(c.engine.lineInHand(kFar), "hello there");
    c.runTo(2300ms);
    EXPECT_EQ(c.engine.readings().size(), 1u);
}

TEST(TurnEngine, WatchesForSilenceUnlessTheRecogniserMarksTurnsOrTheUserDoes) {
    const std::vector<std::tuple<TurnPolicy, bool, bool>> cases{
        {TurnPolicy::silence, true, true},   {TurnPolicy::silence, false, true},
        {TurnPolicy::provider, false, true}, {TurnPolicy::provider, true, false},
        {TurnPolicy::manual, false, false},  {TurnPolicy::manual, true, false},
    };
    // The silence policy watches whatever providerMarks says. The provider policy watches only
    // when the recogniser does not mark turns, and the manual policy never watches.
    for (const auto& [policy, providerMarks, watching] : cases) {
        TurnRules rules;
        rules.policy = policy;
        rules.providerMarks = providerMarks;
        EXPECT_EQ(TurnEngine(rules, nullptr, nullptr, nullptr).watchingForSilence(), watching)
            << toString(policy) << " " << providerMarks;
    }
}

TEST(LongEnoughToAsk, CountsWordsOrAcceptsALongLineWithoutBlanks) {
    // Empty text never passes, even with fewest 0. Tabs separate words for the count, but a tab is
    // not a blank for the byte rule. Text without a blank passes on length: 12 bytes do, 9 do not.
    const std::vector<std::tuple<std::string, std::uint64_t, bool>> cases{
        {"", 3, false},
        {"", 0, false},
        {"two words", 3, false},
        {"three short words", 3, true},
        {"一二三四", 3, true},  // 12 bytes, no blank
        {"一二三", 3, false},   // 9 bytes
        {"tab\tseparated\twords", 3, true},
        {"tab\tseparated", 3, true},  // 13 bytes without a blank
        {"a\tb", 3, false},
        {"averyveryverylongword", 3, true},
    };
    for (const auto& [text, fewest, expected] : cases)
        EXPECT_EQ(longEnoughToAsk(text, fewest), expected) << text;
}

TEST(Backlog, TextsRoundTripAndAnythingElseReadsAsCoalesce) {
    testing::expectRoundTrip<Backlog>(3, parseBacklog, "coalesce", "queue");
}

}  // namespace
}  // namespace kelvane::core
