#pragma once

#include <string>
#include <string_view>
#include <vector>

// Country names in every interface language, from the catalogues compiled into the core library.
// Callable from any thread; each catalogue is read once per process.
namespace kelvane::core {

struct Country {
    std::string code;  // ISO 3166-1 alpha-2, in capitals
    std::string name;  // in the catalogue's language
};

// The language's countries sorted by name in that language, or the "en" list when the language has
// no catalogue. The reference stays valid until exit.
const std::vector<Country>& countries(std::string_view language);

// The name of the country with exactly this code in `countries(language)`; empty when none has it.
std::string countryNameIn(std::string_view code, std::string_view language);

// Whether the code names a country (exactly, in capitals).
bool isCountry(std::string_view code);

// The territory of a locale name such as "de_AT.UTF-8" or "sr-Latn-RS" in capitals, or empty when the
// name carries no known country. The first piece is always the language and never taken.
std::string countryFromLocale(std::string_view locale);

// The country of the user's regional settings: the territory of LC_ALL, LC_MESSAGES or LANG (the
// first one set); empty when that names none.
std::string machineCountry();

}  // namespace kelvane::core
