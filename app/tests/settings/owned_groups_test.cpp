/*
 * Tests the readers, writers and store helpers for the capture, realtime, pipeline and
 * transcription settings groups. Each reader (captureFrom, realtimeFrom, pipelineFrom,
 * transcriptionFrom) turns JSON text into a settings struct. A value that is missing, of the wrong
 * type or out of range either falls back to its default or is clamped. asText writes every field
 * back in sorted key order, and that text reads back to the same struct. storeGroup and groupText
 * keep one group's text in a StoredConfiguration and decide which owner it is recorded under.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/core/ai/pipeline_engine.h"

namespace kelvane::ui {
namespace {

using plugins::capture::ApplicationPolicy;
using plugins::capture::OnFinding;

// Any text that does not parse to a JSON object reads as the default-constructed group for all
// four readers: empty, truncated, array, bare number, bare string and null.
TEST(OwnedGroups, TextsThatAreNoObjectReadAsDefaults) {
    for (const char* text : {"", "{", "[1,2]", "42", "\"capture\"", "null"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(captureFrom(text), CaptureSettings{});
        EXPECT_EQ(realtimeFrom(text), RealtimeSettings{});
        EXPECT_EQ(pipelineFrom(text), PipelineSettings{});
        EXPECT_EQ(transcriptionFrom(text), TranscriptionSettings{});
    }
}

// Each row gives the capture text and the onFinding, per-application list, pre-roll and the two
// drawings expected from reading it.
TEST(OwnedGroups, CaptureReadingRules) {
    struct Case {
        const char* text;
        OnFinding onFinding;
        std::vector<ApplicationPolicy> exceptions;
        std::uint32_t preRoll;
        core::Visualisation page;
        core::Visualisation strip;
    };
    using V = core::Visualisation;
    // "automatic" maps true to record and false to never, but an explicit "onFinding" wins over
    // it, and onFinding names are case-sensitive, so "Record" keeps ask. "excluded" becomes
    // never-exceptions only while "perApplication" is absent. Once that key is present, even as a
    // non-array, excluded is dropped. Entries with an unknown answer, an empty process or no
    // object are skipped, and duplicates are kept. Halo is accepted for the page only. Pre-roll
    // truncates 12.9 to 12, keeps 0, and reads 301, -1, -1.5 and 1e300 as 300.
    const std::vector<Case> cases = {
        {R"({"automatic":true})", OnFinding::record, {}, 15, V::wave, V::levels},
        {R"({"automatic":false})", OnFinding::never, {}, 15, V::wave, V::levels},
        {R"({"onFinding":"Record"})", OnFinding::ask, {}, 15, V::wave, V::levels},
        {R"({"onFinding":"never","automatic":true})", OnFinding::never, {}, 15, V::wave, V::levels},
        {R"({"excluded":["zoom","teams"]})", OnFinding::ask,
         {{"zoom", OnFinding::never}, {"teams", OnFinding::never}}, 15, V::wave, V::levels},
        {R"({"perApplication":[{"process":"a","answer":"sometimes"},{"process":"","answer":"ask"},"zoom"]})",
         OnFinding::ask, {}, 15, V::wave, V::levels},
        {R"({"perApplication":{"process":"a"},"excluded":["zoom"]})", OnFinding::ask, {}, 15, V::wave, V::levels},
        {R"({"perApplication":[{"process":"b","answer":"record"},{"process":"b","answer":"record"}]})",
         OnFinding::ask, {{"b", OnFinding::record}, {"b", OnFinding::record}}, 15, V::wave, V::levels},
        {R"({"stripDrawing":"halo","pageDrawing":"halo"})", OnFinding::ask, {}, 15, V::halo, V::levels},
        {R"({"pageDrawing":"Halo","stripDrawing":"spectrum"})", OnFinding::ask, {}, 15, V::wave, V::spectrum},
        {R"({"preRollSeconds":301})", OnFinding::ask, {}, 300, V::wave, V::levels},
        {R"({"preRollSeconds":0})", OnFinding::ask, {}, 0, V::wave, V::levels},
        {R"({"preRollSeconds":-1})", OnFinding::ask, {}, 300, V::wave, V::levels},
        {R"({"preRollSeconds":1e300})", OnFinding::ask, {}, 300, V::wave, V::levels},
        {R"({"preRollSeconds":-1.5})", OnFinding::ask, {}, 300, V::wave, V::levels},
        {R"({"preRollSeconds":12.9})", OnFinding::ask, {}, 12, V::wave, V::levels},
        {R"({"preRollSeconds":"20","enabled":"yes","remind":1,"inputDevice":7})", OnFinding::ask, {}, 15, V::wave,
         V::levels},
    };
    // Every row also carries wrongly typed enabled, remind and inputDevice values, so every row
    // checks the defaults that follow below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = captureFrom(c.text);
        EXPECT_EQ(read.onFinding, c.onFinding);
        EXPECT_EQ(read.perApplication, c.exceptions);
        EXPECT_EQ(read.preRollSeconds, c.preRoll);
        EXPECT_EQ(read.pageDrawing, c.page);
        EXPECT_EQ(read.stripDrawing, c.strip);
        // Wrong types keep the defaults.
        EXPECT_FALSE(read.enabled);
        EXPECT_TRUE(read.remind);
        EXPECT_TRUE(read.inputDevice.empty());
    }
}

// The pixel sizes are clamped: the column text reads 5 as 13 and 99 as 40, and the repeat text
// reads 14 as 15 and 51 as 50. A ceiling that is fractional, a string, or past the int64 range
// turns "offered" off. A negative ceiling does not.
TEST(OwnedGroups, RealtimeClampsItsPixelsAndWithdrawsTheOfferOnAnUnreadableCeiling) {
    struct Case {
        const char* text;
        bool offered;
        std::int32_t column;
        std::int32_t repeat;
    };
    const std::vector<Case> cases = {
        {R"({"offered":true,"columnTextPixels":5,"repeatTextPixels":14})", true, 13, 15},
        {R"({"offered":true,"columnTextPixels":99,"repeatTextPixels":51})", true, 40, 50},
        {R"({"offered":true,"columnTextPixels":1e300,"repeatTextPixels":-1.5})", true, 40, 15},
        {R"({"offered":true,"monthlyModelMicros":2.5})", false, 13, 20},
        {R"({"offered":true,"monthlyRecogniserMicros":"100"})", false, 13, 20},
        {R"({"offered":true,"monthlyRecogniserMicros":18446744073709551615})", false, 13, 20},
        {R"({"offered":true,"monthlyRecogniserMicros":9223372036854775807,"monthlyModelMicros":-1})", true, 13, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = realtimeFrom(c.text);
        EXPECT_EQ(read.offered, c.offered);
        EXPECT_EQ(read.columnTextPixels, c.column);
        EXPECT_EQ(read.repeatTextPixels, c.repeat);
    }
    // The largest int64 value reads back exactly rather than being rounded through a double.
    EXPECT_EQ(realtimeFrom(R"({"monthlyRecogniserMicros":9223372036854775807})").monthlyRecogniserMicros,
              std::numeric_limits<std::int64_t>::max());
}

// For these texts, the automatic flag and both ceilings from this reader match
// core::pipelineFrom's reading.
TEST(OwnedGroups, PipelineCeilingsAreTheCoresReading) {
    for (const char* text : {R"({"automatic":true,"monthlyCeilingMicros":5000000,"currency":"EUR"})",
                             R"({"automatic":true,"monthlyCeilingMicros":2.5,"currency":"EUR"})",
                             R"({"automatic":true,"monthlyCeilingTokens":"lots"})", R"({"automatic":"yes"})"}) {
        SCOPED_TRACE(text);
        const auto core = core::pipelineFrom(text);
        const auto read = pipelineFrom(text);
        EXPECT_EQ(read.automatic, core.automatic);
        EXPECT_EQ(read.monthlyCeilingMicros, core.monthlyCeilingMicros);
        EXPECT_EQ(read.monthlyCeilingTokens, core.monthlyCeilingTokens);
    }
    // A fractional micros ceiling withdraws automatic here as well.
    EXPECT_FALSE(pipelineFrom(R"({"automatic":true,"monthlyCeilingMicros":2.5})").automatic);
    EXPECT_EQ(pipelineFrom(R"({"currency":"EUR"})").currency, "EUR");
}

// The writers emit every field in compact JSON with keys sorted, and their output reads back to an
// equal struct.
TEST(OwnedGroups, WritersGiveEveryFieldCompactInKeyOrder) {
    // The legacy keys are not written back: automatic true becomes onFinding "record", and each
    // excluded process becomes a perApplication entry with answer "never".
    CaptureSettings capture = captureFrom(R"({"excluded":["zoom","teams"],"automatic":true})");
    EXPECT_EQ(asText(capture),
              R"({"enabled":false,"inputDevice":"","onFinding":"record","outputDevice":"","pageDrawing":"wave",)"
              R"("perApplication":[{"answer":"never","process":"zoom"},{"answer":"never","process":"teams"}],)"
              R"("preRollSeconds":15,"remind":true,"stripDrawing":"levels"})");
    EXPECT_EQ(captureFrom(asText(capture)), capture);

    RealtimeSettings realtime;
    // The non-ASCII currency is written as its own characters and the negative ceiling as -7, and
    // the text still reads back to an equal struct.
    realtime.currency = "€";
    realtime.monthlyModelMicros = -7;
    EXPECT_EQ(asText(realtime),
              R"({"columnTextPixels":13,"currency":"€","modelId":"","monthlyModelMicros":-7,)"
              R"("monthlyRecogniserMicros":0,"offered":false,"recogniserId":"","repeatTextPixels":20,)"
              R"("repeatTheLast":true})");
    EXPECT_EQ(realtimeFrom(asText(realtime)), realtime);

    // Aggregate order here is automatic, micros ceiling, tokens ceiling, currency.
    PipelineSettings pipeline{true, 5000000, 0, "EUR"};
    EXPECT_EQ(asText(pipeline),
              R"({"automatic":true,"currency":"EUR","monthlyCeilingMicros":5000000,"monthlyCeilingTokens":0})");
    EXPECT_EQ(pipelineFrom(asText(pipeline)), pipeline);

    EXPECT_EQ(asText(TranscriptionSettings{true, "de"}), R"({"automatic":true,"language":"de"})");
}

// A group that was never stored reads as empty text. Storing text identical to what is held
// changes nothing, not even the owner. Storing different text replaces it and records the given
// owner.
TEST(OwnedGroups, StoringTheSameTextLeavesTheHomeAlone) {
    core::StoredConfiguration config;
    EXPECT_EQ(groupText(config, "capture"), "");
    storeGroup(config, "capture", "{}", "capture");
    EXPECT_EQ(groupText(config, "capture"), "{}");
    // The owner is moved away by hand to show that the identical store below leaves it untouched.
    config.owned["capture"].owner = "elsewhere";
    storeGroup(config, "capture", "{}", "capture");
    EXPECT_EQ(config.owned["capture"].owner, "elsewhere");
    storeGroup(config, "capture", R"({"enabled":true})", "capture");
    EXPECT_EQ(config.owned["capture"].owner, "capture");
    EXPECT_EQ(groupText(config, "capture"), R"({"enabled":true})");
}

}  // namespace
}  // namespace kelvane::ui
