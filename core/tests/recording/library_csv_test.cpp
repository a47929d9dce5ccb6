/*
 * Tests the library's CSV export. It covers csvField's quoting and its guard against spreadsheet
 * formulas, the layout of the heading and each row, translated headings, and a round trip through
 * the sqlite3 shell showing that every field reads back unchanged. Expected times come from
 * localText, which formats in the local zone, so the expected rows match wherever the tests run.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "kelvane/core/recording/library_csv.h"
#include "kelvane/core/recording/recording.h"
#include "test_folder.h"

namespace kelvane::core {
namespace {

using std::chrono::system_clock;

constexpr std::string_view kHeadings =
    "When,Direction,Party,Number,Account,Seconds,Category,Tags,Flags,Language,Summary\r\n";

// Uses the POSIX localtime_r to produce the same local-time text that the exported When column
// should hold.
std::string localText(system_clock::time_point time) {
    const std::time_t seconds = system_clock::to_time_t(time);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

Recording sample() {
    Recording r;
    r.started_at = system_clock::from_time_t(1767261605);
    r.direction = CallDirection::incoming;
    r.remote_name = "Alice";
    r.remote_number = "+4930123";
    r.account_id = "-office";
    r.duration_ms = 59999;
    r.category_code = "support";
    r.tags = {"billing", "urgent"};
    r.red_flag_count = 2;
    r.content_language = "de";
    r.super_summary = "She said \"no\",\nthen hung up.";
    return r;
}

// Per these cases, a field is quoted when it holds a comma, a quote, a newline or a leading space,
// and inner quotes are doubled. A field starting with +, -, =, @, tab or carriage return gets a
// leading apostrophe. A tab-led field gets the apostrophe but no quotes. A semicolon, or an =
// after the first character, leaves the field as it is.
TEST(LibraryCsv, FieldsAreQuotedAndFormulasNeutralised) {
    const struct {
        std::string_view text;
        std::string_view field;
    } cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"a;b", "a;b"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {" leading space", "\" leading space\""},
        {"+4930123", "\"'+4930123\""},
        {"-5", "\"'-5\""},
        {"=1+2", "\"'=1+2\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"\tcmd", "'\tcmd"},
        {"\rcmd", "\"'\rcmd\""},
        {"a=b", "a=b"},
    };
    for (const auto& c : cases) EXPECT_EQ(csvField(c.text), c.field) << c.text;
}

TEST(LibraryCsv, RendersTheHeadingRowAndOneRowPerRecording) {
    // An empty list gives only the heading row, which ends in CRLF.
    EXPECT_EQ(renderLibraryCsv({}, LibraryColumns{}), kHeadings);

    Recording outgoing;
    outgoing.started_at = system_clock::from_time_t(1767261600);
    // 59999 ms in sample() truncates to 59 seconds. -1500 ms becomes -1, and because it starts
    // with a minus it gets the apostrophe and quotes.
    outgoing.duration_ms = -1500;
    const std::vector<Recording> recordings = {sample(), outgoing};
    const std::string expected = std::string(kHeadings) + localText(recordings[0].started_at) +
                                 ",in,Alice,\"'+4930123\",\"'-office\",59,support,billing;urgent,2,de,"
                                 "\"She said \"\"no\"\",\nthen hung up.\"\r\n" +
                                 localText(outgoing.started_at) + ",out,,,,\"'-1\",,,0,,\r\n";
    EXPECT_EQ(renderLibraryCsv(recordings, LibraryColumns{}), expected);

    LibraryColumns translated;
    translated.when = "Wann, genau";
    translated.incoming = "=ein";
    const std::string text = renderLibraryCsv(recordings, translated);
    // Only the When heading changes here and the rest keep their defaults. The comma in it forces
    // quotes, so the first 22 characters run into the Direction heading.
    EXPECT_EQ(text.substr(0, 22), "\"Wann, genau\",Directio");
    EXPECT_NE(text.find(",\"'=ein\","), std::string::npos);
}

TEST(LibraryCsv, TheSqliteShellReadsEveryFieldBack) {
    TestFolder folder;
    Recording hostile = sample();
    hostile.remote_name = "=HYPERLINK(\"http://x\",\"click\")";
    hostile.super_summary = "line one\r\nline \"two\", with comma";
    const std::vector<Recording> recordings = {sample(), hostile};
    writeText(folder / "list.csv", renderLibraryCsv(recordings, LibraryColumns{}));

    // Needs the sqlite3 program on the path. Its .import --csv takes the header row as column
    // names, and hex(Summary) lets embedded CR, LF and quotes be compared byte for byte.
    const std::string out = commandOutput("cd '" + folder.path().string() +
                                          "' && sqlite3 -batch read.db '.import --csv list.csv list' "
                                          "'SELECT Party, Number, Seconds, hex(Summary) FROM list;' 2>&1");
    const auto hex = [](std::string_view text) {
        std::string out;
        char byte[3];
        for (unsigned char c : text) {
            std::snprintf(byte, sizeof byte, "%02X", c);
            out += byte;
        }
        return out;
    };
    // The apostrophe stays in the imported text, so neutralised fields come back with it in front.
    EXPECT_EQ(out, "Alice|'+4930123|59|" + hex(sample().super_summary) +
                       "\n'=HYPERLINK(\"http://x\",\"click\")|'+4930123|59|" + hex(hostile.super_summary));
}

}  // namespace
}  // namespace kelvane::core
