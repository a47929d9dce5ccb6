/*
 * Loads per-language country lists from compiled-in JSON catalogues and caches each parsed list
 * under a mutex for the life of the process. countries falls back to the default language's list
 * when a language has none, while isCountry checks codes only against the default list.
 * countryFromLocale picks the territory out of a locale string, and machineCountry applies it to
 * the first locale variable that is set.
 */
#include "kelvane/core/catalogues/countries.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "kelvane/core/catalogues/content.h"

namespace kelvane::core {
namespace {

// Entries are added and never removed, so references into the map stay valid.
struct CountryCache {
    std::mutex mutex;
    std::map<std::string, std::vector<Country>, std::less<>> lists;
};

CountryCache& countriesCache() {
    static CountryCache instance;
    return instance;
}

std::string countriesTextAt(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    // A missing or non-string member reads as empty text, which readCatalogue then drops.
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::vector<Country> readCatalogue(std::string_view bytes) {
    std::vector<Country> list;
    const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false);
    // Any parse failure or wrong shape yields an empty list, which callers treat as no catalogue.
    if (document.is_discarded() || !document.is_object()) return list;
    auto entries = document.find("countries");
    if (entries == document.end() || !entries->is_array()) return list;
    list.reserve(entries->size());
    for (const auto& entry : *entries) {
        if (!entry.is_object()) continue;
        Country country{countriesTextAt(entry, "code"), countriesTextAt(entry, "name")};
        // Entries lacking either a code or a name are skipped rather than stored half-filled.
        if (!country.code.empty() && !country.name.empty()) list.push_back(std::move(country));
    }
    return list;
}

// The language's own list, possibly empty.
const std::vector<Country>& catalogue(std::string_view language) {
    CountryCache& c = countriesCache();
    std::lock_guard lock(c.mutex);
    if (auto found = c.lists.find(language); found != c.lists.end()) return found->second;
    std::vector<Country> list =
        readCatalogue(content::shippedBytes(std::string("countries-").append(language)));
    // Cached even when empty, so a language without a catalogue is not re-parsed on every call.
    return c.lists.emplace(std::string(language), std::move(list)).first->second;
}

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

const std::vector<Country>& countries(std::string_view language) {
    const std::vector<Country>& own = catalogue(language);
    return own.empty() ? catalogue(content::kDefaultLanguage) : own;
}

std::string countryNameIn(std::string_view code, std::string_view language) {
    for (const auto& country : countries(language))
        if (country.code == code) return country.name;
    return {};
}

bool isCountry(std::string_view code) {
    // Checked against the default language only, so the answer does not depend on the display
    // language.
    for (const auto& country : catalogue(content::kDefaultLanguage))
        if (country.code == code) return true;
    return false;
}

std::string countryFromLocale(std::string_view locale) {
    constexpr std::string_view separators = "_-.@";
    // The scan begins after the first separator, so the leading language piece is never taken as a
    // country; in "pt_BR.UTF-8" the pieces tried are "BR" and then "UTF-8".
    std::size_t start = locale.find_first_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = locale.find_first_of(separators, start + 1);
        const std::string_view piece = locale.substr(
            start + 1, end == std::string_view::npos ? std::string_view::npos : end - start - 1);
        // Only two-letter alphabetic pieces are candidates; "UTF-8" is passed over.
        if (piece.size() == 2 && isAsciiLetter(piece[0]) && isAsciiLetter(piece[1])) {
            std::string code(piece);
            for (char& ch : code)
                if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
            // A two-letter piece that is not in the catalogue does not stop the scan; the next
            // piece is tried.
            if (isCountry(code)) return code;
        }
        start = end;
    }
    return {};
}

std::string machineCountry() {
    // The same precedence the C library gives these variables for messages.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first variable that is set and non-empty decides, even when it yields no country;
        // later variables are not consulted.
        if (value != nullptr && *value != '\0') return countryFromLocale(value);
    }
    return {};
}

}  // namespace kelvane::core
