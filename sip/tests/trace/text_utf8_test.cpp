/*
 * Checks isUtf8, which accepts only strict, non-empty UTF-8 (no overlong forms, surrogates, code
 * points past U+10FFFF or cut-short sequences), and asText, which keeps valid UTF-8 and reads
 * anything else as Latin-1, giving UTF-8.
 */
#include "trace/text_utf8.h"

#include <gtest/gtest.h>

namespace kelvane::sip {
namespace {

TEST(TextUtf8, TellsStrictUtf8) {
    const std::pair<std::string, bool> table[] = {
        {"", false},
        {"plain", true},
        {"Kopfh\xc3\xb6rer", true},
        {"\xe2\x82\xac 5", true},
        {"\xf0\x9f\x8e\xa7", true},
        {"caf\xe9", false},           // Latin-1
        {"\xc0\xaf", false},          // overlong
        {"\xed\xa0\x80", false},      // surrogate
        {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xe2\x82", false},          // cut short
    };
    for (const auto& [text, expected] : table) EXPECT_EQ(isUtf8(text), expected) << text;
}

TEST(TextUtf8, AsTextKeepsUtf8AndReadsTheRestAsLatin1) {
    EXPECT_EQ(asText(""), "");
    EXPECT_EQ(asText("Kopfh\xc3\xb6rer"), "Kopfh\xc3\xb6rer");
    // Byte 0xF6 is not UTF-8 on its own, so it is read as Latin-1 ö and written out as C3 B6.
    EXPECT_EQ(asText("Kopfh\xf6rer"), "Kopfh\xc3\xb6rer");
    // Every Latin-1 byte maps to a code point below U+0100, so even 0xFF 0xFE comes out as valid
    // UTF-8.
    EXPECT_TRUE(isUtf8(asText("\xff\xfe")));
}

}  // namespace
}  // namespace kelvane::sip
