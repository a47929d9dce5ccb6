#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::container {

// major.minor.patch, ordered part by part.
struct Version {
    std::int32_t major = 0;
    std::int32_t minor = 0;
    std::int32_t patch = 0;

    friend std::strong_ordering operator<=>(const Version&, const Version&) = default;
    friend bool operator==(const Version&, const Version&) = default;
};

// Versions from an inclusive lower bound (">=") to an exclusive upper bound ("<"); either may be absent.
struct VersionRange {
    std::optional<Version> lower{};
    std::optional<Version> upper{};

    bool allows(const Version& version) const;
    bool unbounded() const { return !lower && !upper; }

    friend bool operator==(const VersionRange&, const VersionRange&) = default;
};

// "1", "1.2" or "1.2.3" (missing parts are 0), blanks and tabs around it allowed; empty when not a version.
std::optional<Version> parseVersion(std::string_view text);

// Clauses ">=1.0" and "<2" separated by blanks, in either order; empty or blank text is unbounded.
// Empty when not a range, including a lower bound that is not below the upper one.
std::optional<VersionRange> parseVersionRange(std::string_view text);

// Always three parts: "1.2.0".
std::string toString(const Version& version);

// ">=1.0.0 <2.0.0", ">=1.0.0", "<2.0.0", or empty for an unbounded range.
std::string toString(const VersionRange& range);

}  // namespace kelvane::container
