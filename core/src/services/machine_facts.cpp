/*
 * Collects facts about this machine into MachineFacts: platform, kernel release version,
 * architecture, locale, country and time zone. Each text read from the system passes through
 * cleanedFact, which keeps a small set of characters and caps the length. The time zone comes from
 * TZ, then from the /etc/localtime link, then from /etc/timezone, and the first source that gives
 * an answer wins.
 */
#include "kelvane/core/services/machine_facts.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "kelvane/core/catalogues/countries.h"
#include "kelvane/core/runtime/version.h"

namespace kelvane::core {

namespace {

namespace fs = std::filesystem;

constexpr char kZoneDatabase[] = "/usr/share/zoneinfo";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string firstSetLocale() {
    // The first variable set to a non-empty value wins, in the order LC_ALL, LC_MESSAGES, LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

// A zone name of the database: relative, no "." or ".." step, and a file there.
bool namesAZone(std::string_view name) {
    // These checks keep the joined path inside the zone database, so a TZ such as "../x" or
    // "/etc/x" is refused.
    if (name.empty() || name.front() == '/') return false;
    const fs::path relative(name);
    for (const auto& step : relative)
        if (step == "." || step == ".." || step.empty()) return false;
    std::error_code ignored;
    return fs::is_regular_file(fs::path(kZoneDatabase) / relative, ignored);
}

std::string zoneName() {
    if (const char* tz = std::getenv("TZ")) {
        std::string_view name(tz);
        // A leading ':' is dropped. A TZ that fails the check falls through to the later sources
        // instead of giving nothing.
        if (!name.empty() && name.front() == ':') name.remove_prefix(1);
        if (namesAZone(name)) return std::string(name);
    }
    std::error_code error;
    const std::string target = fs::read_symlink("/etc/localtime", error).string();
    if (!error) {
        const auto at = target.find("zoneinfo/");
        // Offset 9 skips "zoneinfo/", so a link to /usr/share/zoneinfo/Europe/Berlin gives
        // "Europe/Berlin".
        if (at != std::string::npos) return target.substr(at + 9);
    }
    std::ifstream file("/etc/timezone");
    std::string line;
    // The line is returned unchecked here; machineFacts cleans it.
    if (file.is_open() && std::getline(file, line)) return line;
    return {};
}

}  // namespace

std::string cleanedFact(std::string_view text) {
    std::string kept;
    for (char c : text) {
        // The 64 limit counts kept characters before trimming, so leading spaces use up part of
        // it.
        if (kept.size() == 64) break;
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter || isDigit(c) || c == ' ' || c == '-' || c == '.' || c == '/' || c == '_') kept += c;
    }
    const auto first = kept.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    kept.erase(kept.find_last_not_of(' ') + 1);
    return kept.substr(first);
}

std::string osVersionFrom(std::string_view release) {
    std::string version;
    std::size_t at = 0;
    for (int part = 0; part < 3; ++part) {
        const std::size_t start = at;
        while (at < release.size() && isDigit(release[at])) ++at;
        if (at == start) break;
        if (part > 0) version += '.';
        version.append(release.substr(start, at - start));
        // Stops at the first part that is not a number: "6.8.0-45-generic" gives "6.8.0", "5.15"
        // gives "5.15", "6." gives "6", and a release that starts with a letter gives "".
        if (at + 1 >= release.size() || release[at] != '.' || !isDigit(release[at + 1])) break;
        ++at;
    }
    return version;
}

std::string localeFrom(std::string_view name) {
    // "en_US.UTF-8" gives "en_US" and "de-DE@euro" gives "de_DE"; C and POSIX mean no locale and
    // give "".
    std::string cut(name.substr(0, name.find_first_of(".@")));
    for (char& c : cut)
        if (c == '-') c = '_';
    cut = cleanedFact(cut);
    if (cut == "C" || cut == "POSIX") return {};
    return cut;
}

MachineFacts machineFacts() {
    MachineFacts facts;
    facts.family = std::string(platformName());
    struct utsname names {};
    if (::uname(&names) == 0) {
        facts.osVersion = osVersionFrom(names.release);
        facts.arch = cleanedFact(names.machine);
    }
    facts.locale = localeFrom(firstSetLocale());
    facts.country = machineCountry();
    facts.timezone = cleanedFact(zoneName());
    return facts;
}

}  // namespace kelvane::core
