/*
 * Turns a manifest's JSON text into a Release, or into nullopt with a complaint naming the first
 * problem. The manifest needs a version string in major.minor.patch form and a packages array. A
 * package is kept only if it has a format, a sha256 and an https URL, and at least one package
 * must be kept. Bad entries are skipped silently.
 */
#include <nlohmann/json.hpp>

#include "kelvane/core/services/update_channel.h"

namespace kelvane::core {
namespace {

// A missing key or a value that is not a string gives an empty string.
std::string stringAt(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A non-negative integer, or 0 for anything else.
std::uint64_t sizeAt(const nlohmann::json& object) {
    // Negatives, fractions, strings and a missing size all give 0, which the download code treats
    // as an unknown size.
    const auto found = object.find("size");
    if (found == object.end()) return 0;
    if (found->is_number_unsigned()) return found->get<std::uint64_t>();
    if (found->is_number_integer() && found->get<std::int64_t>() >= 0) return found->get<std::uint64_t>();
    return 0;
}

}  // namespace

std::optional<Release> readManifest(std::string_view text, std::string& complaint) {
    complaint.clear();
    // Exceptions are off, and the last false means comments in the text make it invalid.
    const auto document = nlohmann::json::parse(text, nullptr, false, false);
    if (document.is_discarded() || !document.is_object()) {
        complaint = "the manifest is not a JSON object";
        return std::nullopt;
    }
    const auto version = document.find("version");
    if (version == document.end() || !version->is_string()) {
        complaint = "the manifest names no version";
        return std::nullopt;
    }
    Release release;
    release.versionText = version->get<std::string>();
    const auto parsed = parseVersion(release.versionText);
    if (!parsed) {
        complaint = "the version is not major.minor.patch: " + release.versionText;
        return std::nullopt;
    }
    release.version = *parsed;
    release.notes = stringAt(document, "notes");
    const auto packages = document.find("packages");
    if (packages == document.end() || !packages->is_array()) {
        complaint = "the manifest lists no packages";
        return std::nullopt;
    }
    for (const auto& entry : *packages) {
        // Entries that are not objects are skipped, and the surviving packages keep their order.
        if (!entry.is_object()) continue;
        ReleasePackage package{stringAt(entry, "format"), stringAt(entry, "url"), sizeAt(entry),
                               stringAt(entry, "sha256")};
        if (package.format.empty() || package.sha256.empty() || !package.url.starts_with("https://")) continue;
        release.packages.push_back(std::move(package));
    }
    if (release.packages.empty()) {
        complaint = "no package in the manifest is complete enough to use";
        return std::nullopt;
    }
    return release;
}

}  // namespace kelvane::core
