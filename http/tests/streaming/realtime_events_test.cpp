/*
 * Drives readRealtimeEvent and keepWhatWasParked directly with parsed JSON. A RealtimeGrowing
 * state persists across the calls within a test. The fixture's read() gives each event a fresh
 * StreamingHeard and records whether the event was known, whether it was understood, and its
 * shape. It then flattens the turns, partials, failure and remark into lines. Tests assign a new
 * RealtimeGrowing when they need a clean state. The cases cover delta growth, parking committed
 * text, completed events taking over, and how configuration and other errors are classed.
 */
#include "kelvane/http/streaming/realtime_events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kelvane::http::streaming {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What one event gave, as lines: "partial A", "turn A", "failed: words", "remark: words".
struct Reading {
    // known is what readRealtimeEvent returned; understood and shape are copied from what it wrote
    // into the heard record.
    bool known = false;
    bool understood = false;
    std::string shape;
    std::vector<std::string> lines;
};

class RealtimeEventsTest : public ::testing::Test {
protected:
    // Only the heard record is new for each event. The growing state carries over, which is what
    // the sequence tests rely on.
    Reading read(std::string_view event) {
        StreamingHeard heard;
        Reading reading;
        reading.known = readRealtimeEvent(nlohmann::json::parse(event), heard, growing);
        reading.understood = heard.understood;
        reading.shape = heard.shape;
        // The session delivers turns before partials.
        for (const auto& turn : heard.turns) {
            // These events carry no timing, so every turn is expected with zero times.
            EXPECT_EQ(turn.start.count() + turn.end.count(), 0);
            reading.lines.push_back("turn " + turn.text);
        }
        for (const auto& partial : heard.partials) reading.lines.push_back("partial " + partial.text);
        // The prefix is the status name, for example "failed" or "unsupported", followed by the
        // event's message.
        if (heard.failure) reading.lines.push_back(std::string(core::toString(*heard.failure)) + ": " + heard.message);
        if (heard.remark) reading.lines.push_back("remark: " + heard.message);
        return reading;
    }
    std::vector<std::string> lines(std::string_view event) { return read(event).lines; }

    // Growing text, parked text and configuration counters, shared by every read in one test.
    RealtimeGrowing growing;
};

constexpr std::string_view kDeltaA = R"({"type":"conversation.item.input_audio_transcription.delta","delta":"A"})";
constexpr std::string_view kDeltaB = R"({"type":"conversation.item.input_audio_transcription.delta","delta":"B"})";
constexpr std::string_view kCommitted = R"({"type":"input_audio_buffer.committed"})";

// "A" and then "B" give "AB". A delta holding "transcript" replaces the whole text with it, and a
// delta holding neither member leaves the text as it was and reports it again.
TEST_F(RealtimeEventsTest, DeltasGrowThePartial) {
    EXPECT_THAT(lines(kDeltaA), ElementsAre("partial A"));
    EXPECT_THAT(lines(kDeltaB), ElementsAre("partial AB"));
    EXPECT_THAT(lines(R"({"type":"conversation.item.input_audio_transcription.delta","transcript":"whole"})"),
                ElementsAre("partial whole"));
    EXPECT_THAT(lines(R"({"type":"conversation.item.input_audio_transcription.delta"})"), ElementsAre("partial whole"));
}

// A commit moves the growing text into parked and reports nothing. The next delta reports the
// parked "A" as a turn before starting "B". speech_started reports nothing, while cleared reports
// the current "B" as a turn and empties both texts.
TEST_F(RealtimeEventsTest, WithoutCompletedEventsParkedTextBecomesATurn) {
    EXPECT_THAT(lines(kDeltaA), ElementsAre("partial A"));
    EXPECT_THAT(lines(kCommitted), IsEmpty());
    EXPECT_EQ(growing.parked, "A");
    EXPECT_THAT(lines(kDeltaB), ElementsAre("turn A", "partial B"));
    EXPECT_THAT(lines(R"({"type":"input_audio_buffer.speech_started"})"), IsEmpty());
    EXPECT_THAT(lines(R"({"type":"input_audio_buffer.cleared"})"), ElementsAre("turn B"));
    EXPECT_TRUE(growing.parked.empty());
    EXPECT_TRUE(growing.text.empty());
}

// The completed transcript "A2" wins over the parked "A". Once completed events have been seen, a
// commit no longer parks text. The final text may also come in a "text" member.
TEST_F(RealtimeEventsTest, CompletedEventsBringTheFinalText) {
    EXPECT_THAT(lines(kDeltaA), ElementsAre("partial A"));
    EXPECT_THAT(lines(kCommitted), IsEmpty());
    EXPECT_THAT(lines(R"({"type":"conversation.item.input_audio_transcription.completed","transcript":"A2"})"),
                ElementsAre("turn A2"));
    EXPECT_THAT(lines(kDeltaB), ElementsAre("partial B"));
    EXPECT_THAT(lines(kCommitted), IsEmpty());  // dropped once completed events are known to come
    EXPECT_TRUE(growing.parked.empty());
    EXPECT_THAT(lines(R"({"type":"conversation.item.input_audio_transcription.completed","text":"B2"})"),
                ElementsAre("turn B2"));

    // From a clean state, an empty completed transcript reports no turn, but it still marks
    // completed events as seen and clears both texts.
    growing = RealtimeGrowing{};
    lines(kDeltaA);
    lines(kCommitted);
    EXPECT_THAT(lines(R"({"type":"conversation.item.input_audio_transcription.completed","transcript":""})"),
                IsEmpty());
    EXPECT_TRUE(growing.completedSeen);
    EXPECT_TRUE(growing.parked.empty());
    EXPECT_TRUE(growing.text.empty());
}

// With two configurations sent, the first configure error is a remark and the second fails, since
// no shape is left. Once session.created has confirmed a configuration, such errors stay remarks
// and are only counted.
TEST_F(RealtimeEventsTest, ConfigurationErrorsAreRemarksWhileAnotherMaySucceed) {
    constexpr std::string_view kRefusedShape =
        R"({"type":"error","error":{"event_id":"kelvane-configure-ga","message":"unknown field","code":"unknown_parameter"}})";
    growing.configurations = 2;
    EXPECT_THAT(lines(kRefusedShape), ElementsAre("remark: unknown field"));
    EXPECT_THAT(lines(kRefusedShape), ElementsAre("failed: unknown field"));

    growing = RealtimeGrowing{};
    growing.configurations = 2;
    EXPECT_TRUE(read(R"({"type":"session.created"})").understood);
    EXPECT_TRUE(growing.configured);
    EXPECT_THAT(lines(kRefusedShape), ElementsAre("remark: unknown field"));
    EXPECT_THAT(lines(kRefusedShape), ElementsAre("remark: unknown field"));
    EXPECT_EQ(growing.configureErrors, 2u);

    // One configuration only: its error ends the session.
    growing = RealtimeGrowing{};
    // With no message in the error, its code becomes the failure text.
    EXPECT_THAT(lines(R"({"type":"error","error":{"event_id":"kelvane-configure-x","code":"bad_thing"}})"),
                ElementsAre("failed: bad_thing"));
}

// invalid_request_error and unsupported_value are classed as unsupported, and other codes fail. An
// empty error object falls back to a fixed message. A failed transcription item also ends the
// session.
TEST_F(RealtimeEventsTest, ErrorsEndTheSessionByTheirCode) {
    const struct Case {
        std::string_view event, expected;
    } cases[] = {
        {R"({"type":"error","error":{"message":"no such model","code":"invalid_request_error"}})",
         "unsupported: no such model"},
        {R"({"type":"error","error":{"message":"bad rate","code":"unsupported_value"}})", "unsupported: bad rate"},
        {R"({"type":"error","error":{"message":"busy","code":"server_error"}})", "failed: busy"},
        {R"({"type":"error","error":{}})", "failed: the recogniser refused the session"},
        // A string "error": message, code and event id come from the event itself.
        {R"({"type":"error","error":"flat","message":"top words","code":"invalid_request_error"})",
         "unsupported: top words"},
        {R"({"type":"conversation.item.input_audio_transcription.failed","error":{"message":"item lost"}})",
         "failed: item lost"},
    };
    for (const auto& c : cases) {
        // Fresh state per case, so no configuration count carries over between cases.
        growing = RealtimeGrowing{};
        const Reading reading = read(c.event);
        EXPECT_TRUE(reading.known && reading.understood) << c.event;
        EXPECT_THAT(reading.lines, ElementsAre(std::string(c.expected))) << c.event;
    }
}

// Events from known families are understood and give no lines. response.* events, a non-string
// type and a missing type are neither known nor understood.
TEST_F(RealtimeEventsTest, KnownFamiliesAreUnderstoodAndOthersNot) {
    const struct Case {
        std::string_view event;
        bool known;
    } cases[] = {
        {R"({"type":"rate_limits.updated"})", true},
        {R"({"type":"conversation.item.created"})", true},
        {R"({"type":"transcription_session.anything"})", true},
        {R"({"type":"session.whatever"})", true},
        {R"({"type":"input_audio_buffer.timeout_triggered"})", true},
        {R"({"type":"response.created"})", false},
        {R"({"type":7})", false},
        {R"({})", false},
    };
    for (const auto& c : cases) {
        const Reading reading = read(c.event);
        EXPECT_EQ(reading.known, c.known) << c.event;
        EXPECT_EQ(reading.understood, c.known) << c.event;
        EXPECT_THAT(reading.lines, IsEmpty()) << c.event;
    }
    // Even an event that is not understood has its type recorded as its shape.
    EXPECT_EQ(read(R"({"type":"response.created"})").shape, "response.created");
}

// With nothing parked there is no turn. Parked text becomes exactly one turn and is then cleared,
// so a second call adds nothing.
TEST_F(RealtimeEventsTest, KeepWhatWasParkedReportsOnce) {
    StreamingHeard heard;
    keepWhatWasParked(heard, growing);
    EXPECT_TRUE(heard.turns.empty());
    growing.parked = "left over";
    keepWhatWasParked(heard, growing);
    keepWhatWasParked(heard, growing);
    ASSERT_EQ(heard.turns.size(), 1u);
    EXPECT_EQ(heard.turns[0].text, "left over");
    EXPECT_TRUE(growing.parked.empty());
}

}  // namespace
}  // namespace kelvane::http::streaming
