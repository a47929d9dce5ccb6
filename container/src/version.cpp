/*
 * Parses and prints versions written "major.minor.patch" and ranges made of an optional ">=" lower
 * bound and an optional "<" upper bound separated by spaces. A range allows a version at or above
 * its lower bound and strictly below its upper bound; an absent bound does not limit. Parsing
 * refuses rather than guesses: any malformed part makes the whole result empty.
 */
#include "kelvane/container/version.h"

#include <cstddef>
#include <limits>
#include <vector>

namespace kelvane::container {

namespace {

std::string_view trimBlanksAndTabs(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        // Text without a separator gives one part, and an empty text one empty part, so "1..2"
        // yields an empty middle that parsePart refuses.
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

std::optional<std::int32_t> parsePart(std::string_view part) {
    if (part.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : part) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Checked after each digit, so the int64 never overflows; "2147483648" is refused.
        if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

}  // namespace

bool VersionRange::allows(const Version& version) const {
    if (lower && version < *lower) return false;
    return !upper || version < *upper;
}

std::optional<Version> parseVersion(std::string_view text) {
    const auto parts = split(trimBlanksAndTabs(text), '.');
    // Missing trailing parts stay 0, so "1.2" reads as 1.2.0 and "" is refused through its single
    // empty part.
    if (parts.size() > 3) return std::nullopt;
    std::int32_t values[3] = {0, 0, 0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto value = parsePart(parts[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    return Version{values[0], values[1], values[2]};
}

std::optional<VersionRange> parseVersionRange(std::string_view text) {
    VersionRange range;
    for (auto clause : split(text, ' ')) {
        clause = trimBlanksAndTabs(clause);
        if (clause.empty()) continue;
        const bool isLower = clause.size() >= 2 && clause.substr(0, 2) == ">=";
        // Every clause must start with ">=" or "<", so ">1" and "=1" are refused; "<=2" passes
        // here but fails when "=2" is parsed.
        if (!isLower && clause.front() != '<') return std::nullopt;
        auto& bound = isLower ? range.lower : range.upper;
        // A second bound of the same kind is refused, as in ">=1 >=2".
        if (bound) return std::nullopt;
        bound = parseVersion(clause.substr(isLower ? 2 : 1));
        if (!bound) return std::nullopt;
    }
    // A range that allows nothing, such as ">=2 <2", is refused; text with no clauses gives an
    // unbounded range.
    if (range.lower && range.upper && !(*range.lower < *range.upper)) return std::nullopt;
    return range;
}

std::string toString(const Version& version) {
    return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
           std::to_string(version.patch);
}

std::string toString(const VersionRange& range) {
    std::string text;
    // Bounds always print with three parts, so ">=1.0 <2" prints as ">=1.0.0 <2.0.0".
    if (range.lower) text = ">=" + toString(*range.lower);
    if (range.upper) {
        if (!text.empty()) text += ' ';
        text += "<" + toString(*range.upper);
    }
    return text;
}

}  // namespace kelvane::container
