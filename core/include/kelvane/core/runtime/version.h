#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvane::core {

// A release number; written "major.minor.patch" where it is shown.
struct Version {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;
};

bool operator==(const Version& a, const Version& b);

// Strictly greater: major first, then minor, then patch.
bool isNewer(const Version& candidate, const Version& current);

// Exactly three dot-separated parts of 1 to 9 decimal digits each (leading zeros allowed); nothing
// else, no blanks.
std::optional<Version> parseVersion(std::string_view text);

// Which program this is; the views live as long as the process. Any thread.
Version version();                 // 1.1.7
std::string_view productName();    // "kelvane"
std::string_view versionString();  // "1.1.7"
std::string_view platformName();   // "linux"
// How this build is delivered, chosen when the project is configured: "source" (a build tree), "deb"
// or "appimage".
std::string_view packageFormat();
// Product "/" version "-" platform "-" package format, e.g. "kelvane/1.1.7-linux-source".
std::string_view userAgent();

}  // namespace kelvane::core
