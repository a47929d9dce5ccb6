/*
 * Tests the text and time helpers: case folding over a set of covered code point ranges, trimming
 * at line ends, repair of ill-formed UTF-8, UTC and local calendar parts with ISO text,
 * millisecond timestamps, and creating and checking version-4 UUIDs. utf8 builds the input bytes
 * for folding cases from code points, and textAt builds time points from whole seconds plus an
 * offset.
 */
#include "kelvane/core/runtime/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace kelvane::core;
using namespace std::chrono_literals;

namespace {

// Handles code points below 0x10000 only, in 1, 2 or 3 bytes; for 0x100, 0x100 >> 6 = 4 gives 0xC4
// and 0x100 & 0x3F = 0 gives 0x80.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

// Negative seconds or offsets give times before the epoch.
std::chrono::system_clock::time_point textAt(std::int64_t unixSeconds, std::chrono::milliseconds extra = 0ms) {
    return std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds)) + extra;
}

}  // namespace

// Each case maps one code point to one code point: 0x130 goes to 0x131 and 0x178 to 0xFF, while
// 0xD7, 0xDF, 0x138, 0x149, 0x17F, 0x3C2, 0x3A2, 0x386 and 0x38F stay, as do 0x490, 0x531, 0x10A0
// and 0x181.
TEST(Casefolded, FoldsTheCoveredRangesOneToOne) {
    const std::pair<char32_t, char32_t> cases[] = {
        {U'A', U'a'},   {U'Z', U'z'},   {0xC0, 0xE0},     {0xDE, 0xFE},   {0xD7, 0xD7},   {0xDF, 0xDF},
        {0x100, 0x101}, {0x101, 0x101}, {0x130, 0x131},   {0x138, 0x138}, {0x139, 0x13A}, {0x149, 0x149},
        {0x14A, 0x14B}, {0x178, 0xFF},  {0x17D, 0x17E},   {0x17F, 0x17F}, {0x391, 0x3B1}, {0x3A3, 0x3C3},
        {0x3C2, 0x3C2}, {0x3A2, 0x3A2}, {0x386, 0x386},   {0x38F, 0x38F}, {0x401, 0x451}, {0x416, 0x436},
        {0x490, 0x490}, {0x531, 0x531}, {0x10A0, 0x10A0}, {0x181, 0x181}, {U'1', U'1'},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(casefolded(utf8(from)), utf8(to)) << std::hex << "U+" << static_cast<unsigned>(from);
    EXPECT_EQ(casefolded("Grüße AUS Köln"), "grüße aus köln");
}

// Bytes that do not decode are copied unchanged and folding goes on after them; overlong two-byte
// forms are decoded and written in the shortest form, so C1 81 becomes "a" and C0 80 a NUL, and
// four-byte sequences pass as they are.
TEST(Casefolded, PassesInvalidBytesThroughAndShortensOverlongForms) {
    EXPECT_EQ(casefolded("A\xFF"
                         "B"),
              "a\xFF"
              "b");
    EXPECT_EQ(casefolded("X\xC3"
                         "Y"),
              "x\xC3"
              "y");  // lead byte followed by an ASCII letter
    EXPECT_EQ(casefolded("\x80Q"), "\x80q");
    EXPECT_EQ(casefolded("\xE2\x82"), "\xE2\x82");  // cut short by the end
    EXPECT_EQ(casefolded("\xC1\x81"), "a");         // overlong A
    EXPECT_EQ(casefolded(std::string("\xC0\x80", 2)), std::string(1, '\0'));
    EXPECT_EQ(casefolded(std::string("A\0B", 3)), std::string("a\0b", 3));
    EXPECT_EQ(casefolded("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

// Blanks and control bytes are trimmed at both ends only: the inner newline stays, a leading 0x7F
// is kept, and trailing non-ASCII is untouched.
TEST(TidiedLine, TrimsBlanksAndControlsAtTheEndsOnly) {
    EXPECT_EQ(tidiedLine(" \t\r\n \x01"), "");
    EXPECT_EQ(tidiedLine(""), "");
    EXPECT_EQ(tidiedLine("\t first\nsecond \r\n"), "first\nsecond");
    EXPECT_EQ(tidiedLine("\x7F"
                         "x\xC3\xA9 "),
              "\x7F"
              "x\xC3\xA9");
}

// Valid text comes back byte for byte, embedded NUL included, up to the last code point.
TEST(ValidUtf8, PassesValidTextsByteForByte) {
    const std::string texts[] = {
        "", "plain", std::string("a\0b", 3), "Gr\xC3\xBC\xC3\x9F" "e \xE6\x8E\xA5 \xF0\x9F\x98\x80",
        "\xF4\x8F\xBF\xBF",  // U+10FFFF, the last code point
        "\xED\x9F\xBF",       // U+D7FF, just below the surrogates
    };
    for (const auto& text : texts) EXPECT_EQ(validUtf8(text), text);
}

// Each maximal ill-formed subpart becomes one r: E0 80 80 gives three because 80 cannot follow E0,
// while a cut-short E2 82 counts as one whether the end, an ASCII byte or a new lead byte stops
// it.
TEST(ValidUtf8, ReplacesEachMaximalSubpartOfAnIllFormedSequence) {
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF", r},
        {"a\x80" "b", "a" + r + "b"},
        {"\x80\x80", r + r},                              // two lone continuations
        {"\xC0\xAF", r + r},                              // an overlong form: C0 never leads
        {"\xE0\x80\x80", r + r + r},                     // overlong after E0
        {"\xED\xA0\x80", r + r + r},                     // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},            // above U+10FFFF
        {"\xF5\x80", r + r},
        {"\xE2\x82", r},                                 // cut short by the end
        {"\xE2\x82x", r + "x"},                          // cut short by an ASCII byte
        {"\xF0\x9F\x98" "A\xC3", r + "A" + r},
        {"\xE2\x82\xE2\x82\xAC", r + "\xE2\x82\xAC"},  // cut short by the next character's lead
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(validUtf8(in), out) << ::testing::PrintToString(in);
}

TEST(TimeText, UtcPartsAndIsoTextAroundTheEpoch) {
    EXPECT_EQ(isoUtc(textAt(0)), "1970-01-01T00:00:00Z");
    // One millisecond before the epoch shows 23:59:59 of the day before, so the fraction rounds
    // toward the earlier second, not toward zero.
    EXPECT_EQ(isoUtc(textAt(0, -1ms)), "1969-12-31T23:59:59Z");
    EXPECT_EQ(isoUtc(textAt(1709251199)), "2024-02-29T23:59:59Z");
    EXPECT_EQ(isoUtc(textAt(-8515238400)), "1700-03-01T00:00:00Z");  // 1700 is no leap year
    EXPECT_EQ(isoUtc(textAt(7289654399)), "2200-12-31T23:59:59Z");

    // Years count from 1900 and months and year days from 0, so 29 February 2024 is year 124,
    // month 1 and day 31 + 28 = 59; utcParts leaves tm_isdst at -1.
    const std::tm leap = utcParts(textAt(1709251199, 999ms));
    EXPECT_EQ(leap.tm_year, 124);
    EXPECT_EQ(leap.tm_mon, 1);
    EXPECT_EQ(leap.tm_mday, 29);
    EXPECT_EQ(leap.tm_wday, 4);  // a Thursday
    EXPECT_EQ(leap.tm_yday, 59);
    EXPECT_EQ(leap.tm_isdst, -1);

    // One second before the epoch is 31 December 1969, a Wednesday and day 364 of a 365-day year.
    const std::tm before = utcParts(textAt(-1));
    EXPECT_EQ(before.tm_wday, 3);
    EXPECT_EQ(before.tm_yday, 364);
    EXPECT_EQ(before.tm_hour, 23);
}

// The epoch itself gives empty text, while 500 us gives "0" and negatives keep their sign; the
// fraction below a millisecond is dropped.
TEST(TimeText, UnixMillisecondsTruncatesAndLeavesTheEpochEmpty) {
    EXPECT_EQ(unixMilliseconds(textAt(0)), "");
    EXPECT_EQ(unixMilliseconds(textAt(0, -1ms)), "-1");
    EXPECT_EQ(unixMilliseconds(std::chrono::system_clock::time_point(500us)), "0");
    EXPECT_EQ(unixMilliseconds(textAt(1700000000, 123ms)), "1700000000123");
}

// A POSIX zone one hour east with summer time from the last Sunday in March to the last Sunday in
// October: 12:00Z is 14 in July and 13 in January, and 23:00Z on 31 December is hour 0 of day 0 in
// 2024.
TEST(TimeText, LocalPartsFollowTheTimeZone) {
    ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    ::tzset();
    const std::tm summer = localParts(textAt(1719835200));  // 2024-07-01T12:00:00Z
    EXPECT_EQ(summer.tm_hour, 14);
    EXPECT_EQ(summer.tm_isdst, -1);
    const std::tm winter = localParts(textAt(1704110400));  // 2024-01-01T12:00:00Z
    EXPECT_EQ(winter.tm_hour, 13);
    const std::tm newYear = localParts(textAt(1704063600));  // 2023-12-31T23:00:00Z
    EXPECT_EQ(newYear.tm_year, 124);
    EXPECT_EQ(newYear.tm_yday, 0);
    EXPECT_EQ(newYear.tm_hour, 0);

    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    EXPECT_EQ(localParts(textAt(1719835200)).tm_hour, 12);
}

// Over 200 ids: 36 characters, hyphens at 8, 13, 18 and 23, a '4' at 14 and one of 8, 9, a or b at
// 19.
TEST(Uuid, HasTheVersionFourFormAndIsAccepted) {
    for (int i = 0; i < 200; ++i) {
        const std::string id = makeUuid();
        ASSERT_EQ(id.size(), 36u);
        for (std::size_t hyphen : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[hyphen], '-');
        EXPECT_EQ(id[14], '4');
        EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos) << id;
        EXPECT_TRUE(isUuid(id)) << id;
    }
}

// isUuid wants lower-case hex, exactly 36 characters, hyphens in those four places and nothing
// around them.
TEST(Uuid, IsUuidRejectsOtherForms) {
    const std::string good = "123e4567-e89b-42d3-a456-426614174000";
    EXPECT_TRUE(isUuid(good));
    EXPECT_FALSE(isUuid("123E4567-E89B-42D3-A456-426614174000"));
    EXPECT_FALSE(isUuid(good.substr(1)));
    EXPECT_FALSE(isUuid(good + "0"));
    EXPECT_FALSE(isUuid("123e4567e-89b-42d3-a456-426614174000"));
    EXPECT_FALSE(isUuid("{123e4567-e89b-42d3-a456-4266141740}"));
    EXPECT_FALSE(isUuid("123e4567e89b42d3a456426614174000"));
    EXPECT_FALSE(isUuid("123e4567-e89b-42d3-a456-42661417400g"));
}

// Eight threads make 1000 ids each and merge them under the mutex; 8000 in the set means no id
// repeated across threads.
TEST(Uuid, AreDistinctAcrossThreads) {
    std::mutex mutex;
    std::set<std::string> ids;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            std::vector<std::string> mine;
            for (int i = 0; i < 1000; ++i) mine.push_back(makeUuid());
            std::lock_guard lock(mutex);
            ids.insert(mine.begin(), mine.end());
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ids.size(), 8000u);
}
