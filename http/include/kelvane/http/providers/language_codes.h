#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kelvane::http {

// One key of the language table: an ISO 639-2 code or an English name, lower-cased, and its ISO 639-1 code.
struct LanguageRow {
    std::string_view key;
    std::string_view code;
};

// Every language with a two-letter code, by its three-letter codes and English names (from Debian's
// iso-codes, scripts/generate-language-table.sh), sorted by key in byte order.
std::span<const LanguageRow> languageTable();

// The two-letter code of a language code or English name, A to Z lowered first ("English", "GER"); the
// input unchanged when the table has no such key ("EN", "en-US").
std::string iso639Alpha2(std::string_view language);

// A language as a recogniser's answer names it, as a code: lowered, then two or three letters stay as they
// are ("EN" gives "en", "eng" stays), anything else goes through iso639Alpha2 ("english" gives "en", a
// code with a region comes back lowered).
std::string asLanguageCode(std::string_view language);

}  // namespace kelvane::http
