#include "kelvane/plugins/webui/page_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "escaping.h"
#include "local_zone.h"

namespace kelvane::plugins::webui {
namespace {

using std::chrono::milliseconds;

TEST(PageText, EscapeWritesTheFiveEntitiesAndPassesEverythingElse) {
    EXPECT_EQ(escape("&<>\"'"), "&amp;&lt;&gt;&quot;&#39;");
    EXPECT_EQ(escape("<img src=x onerror=alert(2)>"), "&lt;img src=x onerror=alert(2)&gt;");
    EXPECT_EQ(escape("Grüße, Δ 東京 🙂"), "Grüße, Δ 東京 🙂");
    EXPECT_EQ(escape(""), "");
    EXPECT_EQ(escape(std::string_view("a\0b", 3)), std::string("a\0b", 3));
    // Bytes that are no UTF-8 pass as they are; the page says it is UTF-8 and the browser shows U+FFFD.
    EXPECT_EQ(escape("\xff<\xc3"), "\xff&lt;\xc3");
}

TEST(PageText, EscapeFindsEachMarkWhereverItStandsAndNoOtherByte) {
    const std::pair<char, std::string> marks[] = {
        {'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}, {'\'', "&#39;"}};
    for (const auto& [mark, entity] : marks) {
        for (std::size_t at = 0; at < 40; ++at) {
            std::string text(40, 'x');
            text[at] = mark;
            EXPECT_EQ(escape(text), std::string(at, 'x') + entity + std::string(39 - at, 'x')) << mark << at;
        }
    }
    // Every byte value, twice over so that each lies in a block of sixteen at least once.
    std::string everyByte;
    for (int round = 0; round < 2; ++round)
        for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
    std::string expected;
    for (const char c : everyByte) {
        switch (c) {
            case '&':
                expected += "&amp;";
                break;
            case '<':
                expected += "&lt;";
                break;
            case '>':
                expected += "&gt;";
                break;
            case '"':
                expected += "&quot;";
                break;
            case '\'':
                expected += "&#39;";
                break;
            default:
                expected += c;
        }
    }
    EXPECT_EQ(escape(everyByte), expected);
}

// Long texts go through 16, 32 or 64 bytes at a time in stretches of 2 KiB: every way the processor offers,
// with marks nowhere, here and there, often, in runs and everywhere, must give what one byte at a time gives.
TEST(PageText, EscapeOfLongTextsIsTheSameAtEveryWidth) {
    const auto byteByByte = [](std::string_view text) {
        std::string written;
        for (const char c : text) written += escape(std::string_view(&c, 1));
        return written;
    };
    std::mt19937 random(11);
    const std::string marks = "&<>\"'";
    std::vector<std::string> texts;
    for (const int perHundred : {0, 1, 5, 30, 100}) {
        for (const std::size_t length : {63u, 64u, 65u, 129u, 1000u, 2047u, 2048u, 2049u, 5000u, 70000u}) {
            std::string text(length, 'x');
            for (char& c : text) {
                const auto roll = static_cast<int>(random() % 100);
                const auto other = roll % 2 == 0 ? 'a' + random() % 26 : random() % 256;  // letters or any byte
                c = roll < perHundred ? marks[random() % marks.size()] : static_cast<char>(other);
            }
            texts.push_back(std::move(text));
        }
    }
    // A mark in the last byte of a chunk, in its first, and runs of marks across chunk ends.
    std::string edges(300, 'y');
    for (std::size_t at : {15u, 16u, 31u, 32u, 63u, 64u, 127u, 128u, 191u}) edges[at] = '&';
    for (std::size_t at = 200; at < 260; ++at) edges[at] = marks[at % marks.size()];
    texts.push_back(edges);

    for (const EscapeWidth width : {EscapeWidth::most, EscapeWidth::bytes32, EscapeWidth::bytes16}) {
        for (const std::string& text : texts) {
            std::string out = "kept ";
            appendEscaped(out, text, width);
            EXPECT_EQ(out, "kept " + byteByByte(text)) << static_cast<int>(width) << " " << text.size();
        }
    }
}

TEST(PageText, AsClockWritesMinutesAndHours) {
    const std::pair<std::int64_t, std::string> cases[] = {
        {999, "0:00"},     {65'000, "1:05"},     {3'725'000, "1:02:05"}, {-1, "0:00"},
        {-65'000, "0:00"}, {3'599'999, "59:59"}, {3'600'000, "1:00:00"}, {360'000'000, "100:00:00"},
    };
    for (const auto& [ms, text] : cases) EXPECT_EQ(asClock(milliseconds(ms)), text) << ms << " ms";
}

TEST(PageText, AsStampWritesLocalTimeInTheRowsOrder) {
    // Central European time: 08:05 UTC on the first of March is 09:05 there.
    LocalZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    using namespace std::chrono;
    const auto point = sys_days{2026y / March / 1} + 8h + 5min + 59s;
    const Words* english = wordsIn("en");
    const Words* german = wordsIn("de");
    ASSERT_NE(english, nullptr);
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(asStamp(point, *english), "2026-03-01 09:05");
    EXPECT_EQ(asStamp(point, *german), "01.03.2026 09:05");
    // In summer the zone is an hour further ahead.
    EXPECT_EQ(asStamp(sys_days{2026y / July / 31} + 22h + 30min, *german), "01.08.2026 00:30");
    // The epoch is a time like any other here.
    EXPECT_EQ(asStamp(system_clock::time_point{}, *english), "1970-01-01 01:00");
}

}  // namespace
}  // namespace kelvane::plugins::webui
