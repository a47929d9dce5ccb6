/*
 * Turns a language given as a name or a code into a lowercase code. Text that is already two or
 * three letters passes through lowercased; anything else is looked up in `languageTable()` by its
 * lowercased form, and is returned as given when no row matches.
 */
#include "kelvane/http/providers/language_codes.h"

#include <algorithm>

namespace kelvane::http {
namespace {

// A to Z only, as the C locale's tolower does: the keys' other letters are stored as they are.
std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool allLetters(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

}  // namespace

std::string iso639Alpha2(std::string_view language) {
    const std::string key = lowered(language);
    // `lower_bound` needs the rows sorted by `key` in ascending order, compared as plain strings,
    // or a present key can be missed.
    const auto rows = languageTable();
    const auto found =
        std::lower_bound(rows.begin(), rows.end(), key,
                         [](const LanguageRow& row, const std::string& k) { return row.key < k; });
    if (found != rows.end() && found->key == key) return std::string(found->code);
    return std::string(language);
}

std::string asLanguageCode(std::string_view language) {
    std::string code = lowered(language);
    // "EN" becomes "en" and goes no further; "English" is longer, so its lowered form "english"
    // goes to the table.
    if ((code.size() == 2 || code.size() == 3) && allLetters(code)) return code;
    return iso639Alpha2(code);
}

}  // namespace kelvane::http
