#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvane::core {

struct Recording;

// The headings and the two direction words of the recordings list export, for the caller to
// translate; the columns themselves are fixed.
struct LibraryColumns {
    std::string when = "When";
    std::string direction = "Direction";
    std::string party = "Party";
    std::string number = "Number";
    std::string account = "Account";
    std::string seconds = "Seconds";
    std::string category = "Category";
    std::string tags = "Tags";
    std::string flags = "Flags";
    std::string language = "Language";
    std::string summary = "Summary";
    std::string incoming = "in";
    std::string outgoing = "out";
};

// CSV in UTF-8 without byte-order mark: a heading row, then one row per recording, each row
// ending with CR LF.
std::string renderLibraryCsv(std::span<const Recording> recordings, const LibraryColumns& columns);

// One field, quoted when it needs it. A text a spreadsheet would run as a formula gets a "'" in
// front, so names and summaries from outside stay text.
std::string csvField(std::string_view text);

}  // namespace kelvane::core
