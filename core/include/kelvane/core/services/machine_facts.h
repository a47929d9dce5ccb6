#pragma once

#include <string>
#include <string_view>

namespace kelvane::core {

// The machine as the telemetry documents describe it (their "os" object).
struct MachineFacts {
    std::string family;     // platformName()
    std::string osVersion;  // "6.1.0"
    std::string arch;       // "x86_64", "aarch64"
    std::string locale;     // "de_AT"
    std::string country;    // machineCountry()
    std::string timezone;   // "Europe/Vienna"

    bool operator==(const MachineFacts&) const = default;
};

// This machine: uname's machine and release, the locale of LC_ALL, LC_MESSAGES or LANG (the first one
// not empty), the time zone of TZ when it names a zone of /usr/share/zoneinfo, else the target of
// /etc/localtime, else /etc/timezone. Any part that cannot be read is empty.
MachineFacts machineFacts();

// The leading numbers of a kernel release, at most three, joined by '.' ("6.1.0" of "6.1.0-18-amd64").
std::string osVersionFrom(std::string_view release);
// A locale name cut before '.' or '@', '-' as '_', cleaned; "C" and "POSIX" give empty.
std::string localeFrom(std::string_view name);
// Up to 64 of the ASCII letters, digits, ' ', '-', '.', '/' and '_' in order (others skipped), without
// blanks at either end.
std::string cleanedFact(std::string_view text);

}  // namespace kelvane::core
