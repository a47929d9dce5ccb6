/*
 * Checks pipelineFrom, which reads the pipeline's settings group from stored JSON text into an
 * automatic switch and two monthly ceilings, and startOfMonth, which gives midnight UTC on the
 * first of the month a time falls in. pipelineFrom logs a warning through the process-wide Logger
 * for each ceiling it cannot read. The settings test installs a catching sink in that shared
 * Logger, clears it before every row and removes it at the end, so later tests log as before.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kelvane/core/ai/pipeline_engine.h"
#include "line_catcher.h"

using namespace kelvane::core;

namespace {

using Settings = PipelineEngine::Settings;

// expected lists automatic, then the micros ceiling, then the tokens ceiling, in the aggregate
// order every row uses.
struct SettingsCase {
    std::string text;
    Settings expected;
    std::vector<std::string> warnedKeys;  // the keys the warnings name, in order
};

// Takes seconds plus a nanosecond part that may be negative, so at(0, -1) is one nanosecond before
// the epoch and at(-1, 500000000) is half a second before it.
std::chrono::system_clock::time_point at(std::int64_t seconds, std::int64_t nanoseconds = 0) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::seconds(seconds) +
                                                                       std::chrono::nanoseconds(nanoseconds)));
}

}  // namespace

TEST(PipelineSettings, TheGroupIsReadAndADamagedCeilingSwitchesThePipelineOff) {
    const std::string micros = "monthlyCeilingMicros";
    const std::string tokens = "monthlyCeilingTokens";
    // Text that is not a JSON object, or an object without the keys, gives default settings and no
    // warning; automatic needs a JSON true, and other keys such as currency are passed over. A
    // ceiling reads as given when it is a JSON integer within 64 bits, including 0, negatives and
    // both extremes.
    const std::vector<SettingsCase> cases = {
        {"", {}, {}},
        {"not json", {}, {}},
        {"[true]", {}, {}},
        {"7", {}, {}},
        {"{}", {}, {}},
        {R"({"automatic":true})", {true, 0, 0}, {}},
        {R"({"automatic":"yes"})", {false, 0, 0}, {}},
        {R"({"automatic":true,"monthlyCeilingMicros":5000000,"monthlyCeilingTokens":200000,"currency":"EUR"})",
         {true, 5000000, 200000},
         {}},
        {R"({"automatic":true,"monthlyCeilingMicros":0})", {true, 0, 0}, {}},
        {R"({"automatic":true,"monthlyCeilingMicros":-3})", {true, -3, 0}, {}},
        {R"({"automatic":true,"monthlyCeilingTokens":9223372036854775807})", {true, 0, INT64_MAX}, {}},
        {R"({"automatic":true,"monthlyCeilingMicros":-9223372036854775808})", {true, INT64_MIN, 0}, {}},
        // a ceiling that is there but no 64-bit integer never reads as "no ceiling"
        {R"({"automatic":true,"monthlyCeilingMicros":"5000000"})", {false, 0, 0}, {micros}},
        {R"({"automatic":true,"monthlyCeilingMicros":2.5})", {false, 0, 0}, {micros}},
        {R"({"automatic":true,"monthlyCeilingMicros":1e6})", {false, 0, 0}, {micros}},
        {R"({"automatic":true,"monthlyCeilingTokens":true})", {false, 0, 0}, {tokens}},
        {R"({"automatic":true,"monthlyCeilingTokens":null})", {false, 0, 0}, {tokens}},
        {R"({"automatic":true,"monthlyCeilingTokens":[1]})", {false, 0, 0}, {tokens}},
        {R"({"automatic":true,"monthlyCeilingTokens":9223372036854775808})", {false, 0, 0}, {tokens}},
        {R"({"automatic":true,"monthlyCeilingMicros":1000,"monthlyCeilingTokens":{}})", {false, 1000, 0}, {tokens}},
        {R"({"automatic":true,"monthlyCeilingMicros":null,"monthlyCeilingTokens":"x"})", {false, 0, 0}, {micros, tokens}},
    };
    // The Logger instance is shared by the whole process, so the catching sink is installed for
    // this test only and emptied before each row.
    auto catcher = std::make_shared<kelvane::core::testing::LineCatcher>();
    Logger::instance().setSink(catcher);
    for (const auto& c : cases) {
        catcher->lines.clear();
        // A damaged ceiling turns automatic off but leaves the other ceiling as it was read, as
        // the 1000 row shows; when both are damaged, micros is warned before tokens.
        const Settings read = pipelineFrom(c.text);
        EXPECT_EQ(read.automatic, c.expected.automatic) << c.text;
        EXPECT_EQ(read.monthlyCeilingMicros, c.expected.monthlyCeilingMicros) << c.text;
        EXPECT_EQ(read.monthlyCeilingTokens, c.expected.monthlyCeilingTokens) << c.text;
        std::vector<std::string> warned;
        // Every logged line must be this one warning from the pipeline source, and its key
        // attribute names the ceiling that failed.
        for (const auto& line : catcher->lines) {
            EXPECT_EQ(line.level, LogLevel::warning) << c.text;
            EXPECT_EQ(line.source, "pipeline") << c.text;
            EXPECT_EQ(line.message, "a monthly ceiling could not be read; nothing runs by itself") << c.text;
            for (const auto& [key, value] : line.attributes)
                if (key == "key") warned.push_back(value);
        }
        EXPECT_EQ(warned, c.warnedKeys) << c.text;
    }
    // Taking the sink back out keeps later tests from writing into a catcher this test owns.
    Logger::instance().setSink(nullptr);
}

TEST(PipelineSettings, StartOfMonthIsMidnightUtcOnTheFirstBeforeAndAfter1970) {
    // Times before 1970 must fall back into the earlier month rather than round toward the epoch:
    // half a second or one nanosecond before it gives the start of the previous month, 31 days of
    // 86400 seconds, 2678400 seconds, before the epoch.
    const std::vector<std::pair<std::chrono::system_clock::time_point, std::int64_t>> cases = {
        {at(1797310972), 1796083200},         // 2026-12-15 05:02:52 -> 2026-12-01
        {at(1796083200), 1796083200},         // the first at midnight is its own start
        {at(1796083199, 999999999), 1793491200},  // the last instant of November
        {at(951825600), 949363200},           // 2000-02-29, a leap day
        {at(1709251200), 1709251200},         // 2024-03-01
        {at(1709251199), 1706745600},         // 2024-02-29 23:59:59
        {at(0), 0},
        {at(-1, 500000000), -2678400},        // half a second before 1970 -> 1969-12-01
        {at(0, -1), -2678400},
        {at(-2678400), -2678400},
        {at(-2202645600), -2203891200},       // 1900-03-15 -> 1900-03-01 (1900 has no leap day)
    };
    // On failure the message prints the input as a raw tick count.
    for (const auto& [time, start] : cases)
        EXPECT_EQ(startOfMonth(time), at(start)) << time.time_since_epoch().count();
}
