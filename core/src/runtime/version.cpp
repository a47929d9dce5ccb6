/*
 * Holds the build's fixed version, product, platform and package format, and parses and compares
 * dotted three-part versions. The package format comes from KELVANE_PACKAGE_FORMAT at compile time
 * and falls back to "source". userAgent joins the parts as product/version-platform-format.
 */
#include "kelvane/core/runtime/version.h"

#include <string>
#include <tuple>

#ifndef KELVANE_PACKAGE_FORMAT
#define KELVANE_PACKAGE_FORMAT "source"
#endif

namespace kelvane::core {
namespace {

// kVersion and kVersionText hold the same version twice and must be changed together.
constexpr Version kVersion{1, 1, 7};
constexpr std::string_view kProduct = "kelvane";
constexpr std::string_view kVersionText = "1.1.7";
constexpr std::string_view kPlatform = "linux";
constexpr std::string_view kPackageFormat = KELVANE_PACKAGE_FORMAT;

// 1 to 9 decimal digits, so the number fits a signed 32-bit integer.
std::optional<std::int32_t> versionPart(std::string_view text) {
    // At most nine digits: 999999999 stays below 2147483647, so value cannot overflow. Signs,
    // blanks and empty parts are refused.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

bool operator==(const Version& a, const Version& b) {
    return a.major == b.major && a.minor == b.minor && a.patch == b.patch;
}

bool isNewer(const Version& candidate, const Version& current) {
    // Compares major, then minor, then patch, so 1.2.0 is newer than 1.1.9.
    return std::tie(candidate.major, candidate.minor, candidate.patch) >
           std::tie(current.major, current.minor, current.patch);
}

std::optional<Version> parseVersion(std::string_view text) {
    std::int32_t parts[3] = {};
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        // '1.2.3' parses to {1, 2, 3}. '1.2' fails at the second part, which finds no dot, and
        // '1..3' fails on its empty part. '01.2.3' is accepted as 1.2.3.
        const std::size_t dot = text.find('.', start);
        const bool last = i == 2;
        // The first two parts end at a dot; the last runs to the end and holds none.
        if (last != (dot == std::string_view::npos)) return std::nullopt;
        const auto part = versionPart(text.substr(start, last ? std::string_view::npos : dot - start));
        if (!part) return std::nullopt;
        parts[i] = *part;
        start = dot + 1;
    }
    return Version{parts[0], parts[1], parts[2]};
}

Version version() {
    return kVersion;
}

std::string_view productName() {
    return kProduct;
}

std::string_view versionString() {
    return kVersionText;
}

std::string_view platformName() {
    return kPlatform;
}

std::string_view packageFormat() {
    return kPackageFormat;
}

std::string_view userAgent() {
    // The text is built once, on the first call, and kept static, so the returned view stays valid
    // for the whole run. With the default format it reads kelvane/1.1.7-linux-source.
    static const std::string text = std::string(kProduct) + "/" + std::string(kVersionText) + "-" +
                                    std::string(kPlatform) + "-" + std::string(kPackageFormat);
    return text;
}

}  // namespace kelvane::core
