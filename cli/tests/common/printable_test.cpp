#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kelvane/cli/common/printable.h"

namespace kelvane::cli {
namespace {

TEST(Printable, OnlyWhatCouldChangeTheTerminalIsEscaped) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::vector<Case> cases{
        {"", ""},
        {"Alice Smith <+49 30 123>", "Alice Smith <+49 30 123>"},
        // Accents, CJK, an emoji and a joined emoji sequence pass as they are.
        {"Zo\xC3\xAB \xE5\xBC\xA0\xE4\xBC\x9F \xF0\x9F\x93\x9E",
         "Zo\xC3\xAB \xE5\xBC\xA0\xE4\xBC\x9F \xF0\x9F\x93\x9E"},
        {"\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"},
        // What the store lists always escaped.
        {"a\tb\nc\rd\\e", "a\\tb\\nc\\rd\\\\e"},
        // A window title, a colour and a cursor move.
        {"\x1B]0;pwned\x07Mallory\x1B[31m!\x1B[2J", "\\e]0;pwned\\x07Mallory\\e[31m!\\e[2J"},
        {std::string("n\0ul", 4), "n\\x00ul"},
        {"del\x7F", "del\\x7f"},
        // C1 controls as UTF-8: U+009B is CSI to some terminals.
        {"\xC2\x9BK\xC2\x85", "\\u009bK\\u0085"},
        // Right-to-left override, isolates, marks, the Arabic letter mark, line and paragraph separators.
        {"evil\xE2\x80\xAEgpj.exe", "evil\\u202egpj.exe"},
        {"\xE2\x80\xAA\xE2\x80\xAB\xE2\x80\xAC\xE2\x80\xAD", "\\u202a\\u202b\\u202c\\u202d"},
        {"\xE2\x81\xA6x\xE2\x81\xA7y\xE2\x81\xA8z\xE2\x81\xA9", "\\u2066x\\u2067y\\u2068z\\u2069"},
        {"\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "\\u200e\\u200f\\u061c"},
        {"x\xE2\x80\xA8y\xE2\x80\xA9", "x\\u2028y\\u2029"},
        // Bytes that are not UTF-8: stray, overlong, a surrogate, beyond U+10FFFF, cut short.
        {"caf\xE9", "caf\\xe9"},
        {"\x80\xBF", "\\x80\\xbf"},
        {"\xC0\xAF", "\\xc0\\xaf"},
        {"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        {"\xF0\x9F\x93", "\\xf0\\x9f\\x93"},
        {"\xE2\x80Z", "\\xe2\\x80Z"},
        // A backslash written by the far end cannot pass for an escape of ours.
        {"\\e[31m", "\\\\e[31m"},
    };
    for (const auto& c : cases) EXPECT_EQ(printable(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace kelvane::cli
