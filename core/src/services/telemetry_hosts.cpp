/*
 * Chooses the web site, documentation and telemetry addresses for a country from a small table,
 * with defaults, and extracts short labels from addresses and SIP server texts. Countries without
 * a row, and an empty country, get the defaults. telemetryHosts lets the KELVANE_TELEMETRY_HOSTS
 * variable replace the published list.
 */
#include "kelvane/core/services/telemetry_hosts.h"

#include <algorithm>
#include <cstdlib>

namespace kelvane::core {

namespace {

struct CountryRow {
    std::string_view key;
    std::string_view site;
    std::string_view docs;
    bool docsByLanguage;
    std::string_view telemetry;
};

constexpr std::string_view kDefaultSite = "https://kelvane.org";
constexpr std::string_view kDefaultDocs = "https://docs.kelvane.org";
constexpr std::string_view kDefaultTelemetry =
    "https://telemetry.kelvane.org/api/token/v1/4f838bcf2c761a04a57e06a3f347494a";

constexpr CountryRow kCountries[] = {
    {"RU", "https://kelvane.ru", "https://docs.kelvane.ru", false,
     "https://telemetry.kelvane.ru/api/token/v1/df5104e7edf87837aef34c7fc9b9b791"},
};

// Linear search with an exact, case-sensitive match on the country key.
const CountryRow* rowFor(std::string_view country) {
    if (country.empty()) return nullptr;
    for (const auto& row : kCountries)
        if (row.key == country) return &row;
    return nullptr;
}

bool telemetryHostsIsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isHostDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

namespace hosts {

bool anythingFor(std::string_view country) {
    return rowFor(country) != nullptr;
}

std::string siteFor(std::string_view country) {
    const CountryRow* row = rowFor(country);
    // A row with an empty site still falls back to the default.
    return std::string(row && !row->site.empty() ? row->site : kDefaultSite);
}

std::string docsFor(std::string_view country) {
    const CountryRow* row = rowFor(country);
    return std::string(row && !row->docs.empty() ? row->docs : kDefaultDocs);
}

std::string docsPageFor(std::string_view country, std::string_view language) {
    std::string page = docsFor(country);
    // English or no language gives the docs root. A country with its own docs that does not set
    // docsByLanguage also gets the root. Otherwise the language is appended with '_' turned into
    // '-', so "pt_BR" gives the root plus "/pt-BR/".
    if (language.empty() || language == "en") return page;
    const CountryRow* row = rowFor(country);
    if (row && !row->docs.empty() && !row->docsByLanguage) return page;
    page += '/';
    for (char c : language) page += c == '_' ? '-' : c;
    page += '/';
    return page;
}

std::vector<std::string> telemetryHostsFor(std::string_view country) {
    const CountryRow* row = rowFor(country);
    if (row == nullptr || row->telemetry.empty()) return {};
    return {std::string(row->telemetry)};
}

}  // namespace hosts

std::vector<std::string> publishedTelemetryHosts(std::string_view country) {
    // The default host always comes first, followed by the country's own host when it has one.
    std::vector<std::string> found{std::string(kDefaultTelemetry)};
    for (auto& own : hosts::telemetryHostsFor(country)) found.push_back(std::move(own));
    return found;
}

std::vector<std::string> telemetryHosts(std::string_view country) {
    // When set, the variable replaces the published list entirely. It is split on single spaces
    // and empty pieces are dropped, so "a  b" gives two hosts and an empty value gives none.
    const char* chosen = std::getenv("KELVANE_TELEMETRY_HOSTS");
    if (chosen == nullptr) return publishedTelemetryHosts(country);
    std::vector<std::string> found;
    std::string_view rest(chosen);
    while (!rest.empty()) {
        const auto blank = rest.find(' ');
        const auto piece = rest.substr(0, blank);
        if (!piece.empty()) found.emplace_back(piece);
        if (blank == std::string_view::npos) break;
        rest.remove_prefix(blank + 1);
    }
    return found;
}

std::string hostOf(const std::string& address) {
    if (address.size() < 3) return {};
    const auto scheme = address.find("://");
    if (scheme == std::string::npos) return {};
    const auto slash = address.find('/', scheme + 3);
    if (slash == std::string::npos) return address;
    return address.substr(0, slash);
}

std::string sipServerKind(std::string_view text) {
    std::size_t at = text.find_first_not_of(' ');
    if (at == std::string_view::npos) return {};
    // The first word runs up to a space, '(' or '/'; a word containing '.' looks like an address
    // or a bare version and is refused.
    const std::size_t tokenEnd = std::min(text.find_first_of(" (/", at), text.size());
    const std::string_view token = text.substr(at, tokenEnd - at);
    if (token.find('.') != std::string_view::npos) return {};

    std::string name;
    bool hasLetter = false;
    for (char c : token) {
        hasLetter = hasLetter || telemetryHostsIsAsciiLetter(c);
        // Other characters are dropped and letters are lowercased; a word without any letter gives
        // "".
        if (telemetryHostsIsAsciiLetter(c) || isHostDigit(c) || c == '-' || c == '_')
            name += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (!hasLetter || name.empty()) return {};

    std::string version;
    std::size_t digit = tokenEnd;
    while (digit < text.size() && !isHostDigit(text[digit])) ++digit;
    bool dotted = false;
    for (std::size_t i = digit; i < text.size(); ++i) {
        const char c = text[i];
        if (isHostDigit(c)) {
            version += c;
        } else if (c == '.' && !dotted) {
            dotted = true;
            version += c;
        } else {
            break;
        }
    }
    if (!version.empty() && version.back() == '.') version.pop_back();

    std::string kind = version.empty() ? name : name + "/" + version;
    // The label is cut to at most 40 characters.
    if (kind.size() > 40) kind.resize(40);
    return kind;
}

}  // namespace kelvane::core
