/*
 * Reads and writes plugin manifests as JSON with nlohmann::json. parseManifest requires an id and
 * a version, takes optional name, summary, required and ui values, and reads the requires and
 * suggests lists through readDependencies. It fills a local Manifest and copies it out only when
 * every check passes, so each failure maps to exactly one ManifestProblem and leaves the caller's
 * manifest untouched. toJson writes the same shape back, leaving out empty lists, empty text and
 * false flags. isValidPluginId is the id rule both for manifests and for the ids their
 * dependencies name.
 */
#include "kelvane/container/manifest.h"

#include <optional>
#include <set>

#include <nlohmann/json.hpp>

namespace kelvane::container {

namespace {

using nlohmann::json;

// An absent or null key gives an empty list; a non-array value or any bad element gives nullopt.
// An element is either a bare id such as "net" or an object with "id" and an optional "version"
// range; without "version" the range keeps its default.
std::optional<std::vector<Dependency>> readDependencies(const json& object, const char* key) {
    std::vector<Dependency> list;
    const auto member = object.find(key);
    if (member == object.end() || member->is_null()) return list;
    if (!member->is_array()) return std::nullopt;
    for (const auto& element : *member) {
        Dependency dependency;
        if (element.is_string()) {
            dependency.id = element.get<std::string>();
        } else if (element.is_object()) {
            const auto id = element.find("id");
            if (id == element.end() || !id->is_string()) return std::nullopt;
            dependency.id = id->get<std::string>();
            const auto version = element.find("version");
            if (version != element.end()) {
                if (!version->is_string()) return std::nullopt;
                const auto range = parseVersionRange(version->get<std::string>());
                if (!range) return std::nullopt;
                dependency.range = *range;
            }
        } else {
            return std::nullopt;
        }
        // Dependency ids obey the same rule as plugin ids, so a malformed name fails the whole
        // manifest.
        if (!isValidPluginId(dependency.id)) return std::nullopt;
        list.push_back(std::move(dependency));
    }
    return list;
}

bool namesItself(const std::vector<Dependency>& list, const std::string& id) {
    for (const auto& dependency : list)
        if (dependency.id == id) return true;
    return false;
}

// One set spans both lists, so an id that appears once in requires and once in suggests counts as
// named twice.
bool namesAnIdTwice(const Manifest& manifest) {
    std::set<std::string> seen;
    for (const auto* list : {&manifest.requires_, &manifest.suggests})
        for (const auto& dependency : *list)
            if (!seen.insert(dependency.id).second) return true;
    return false;
}

// Unbounded ranges are written as a bare id and others as an object, the two forms
// readDependencies accepts.
json dependenciesAsJson(const std::vector<Dependency>& list) {
    json array = json::array();
    for (const auto& dependency : list) {
        if (dependency.range.unbounded())
            array.push_back(dependency.id);
        else
            array.push_back(json{{"id", dependency.id}, {"version", toString(dependency.range)}});
    }
    return array;
}

}  // namespace

std::string_view toString(ManifestProblem problem) {
    switch (problem) {
        case ManifestProblem::none:
            return "none";
        case ManifestProblem::malformed:
            return "malformed";
        case ManifestProblem::noId:
            return "no id";
        case ManifestProblem::badId:
            return "bad id";
        case ManifestProblem::noVersion:
            return "no version";
        case ManifestProblem::badVersion:
            return "bad version";
        case ManifestProblem::badDependency:
            return "bad dependency";
        case ManifestProblem::dependsOnItself:
            return "depends on itself";
        case ManifestProblem::dependencyNamedTwice:
            return "dependency named twice";
    }
    return "unknown";
}

// An id has 1 to 40 characters from lowercase ASCII letters, digits and hyphens, starts with a
// letter and does not end with a hyphen: "audio-2" passes, while "2audio", "audio-" and "Audio"
// fail. No slash or dot can pass, which is what lets the loader use an id as a directory name.
bool isValidPluginId(std::string_view id) {
    if (id.empty() || id.size() > 40) return false;
    if (id.front() < 'a' || id.front() > 'z' || id.back() == '-') return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

ManifestProblem parseManifest(std::string_view text, Manifest& manifest) {
    // With exceptions off, unparsable text yields a discarded value, which is not an object, so it
    // reports malformed instead of throwing.
    const json document = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
    if (!document.is_object()) return ManifestProblem::malformed;

    Manifest read;
    const auto id = document.find("id");
    if (id == document.end() || !id->is_string()) return ManifestProblem::noId;
    read.id = id->get<std::string>();
    if (!isValidPluginId(read.id)) return ManifestProblem::badId;

    const auto versionText = document.find("version");
    if (versionText == document.end() || !versionText->is_string()) return ManifestProblem::noVersion;
    const auto version = parseVersion(versionText->get<std::string>());
    if (!version) return ManifestProblem::badVersion;
    read.version = *version;

    // A name or summary of the wrong type is ignored rather than rejected.
    if (const auto name = document.find("name"); name != document.end() && name->is_string())
        read.name = name->get<std::string>();
    if (const auto summary = document.find("summary"); summary != document.end() && summary->is_string())
        read.summary = summary->get<std::string>();

    auto requirements = readDependencies(document, "requires");
    if (!requirements) return ManifestProblem::badDependency;
    auto suggests = readDependencies(document, "suggests");
    if (!suggests) return ManifestProblem::badDependency;
    read.requires_ = std::move(*requirements);
    read.suggests = std::move(*suggests);
    // Self-reference is checked before duplicates, so a manifest with both problems reports
    // dependsOnItself.
    if (namesItself(read.requires_, read.id) || namesItself(read.suggests, read.id))
        return ManifestProblem::dependsOnItself;
    if (namesAnIdTwice(read)) return ManifestProblem::dependencyNamedTwice;

    // Flags of the wrong type are ignored and keep the Manifest's defaults.
    if (const auto flag = document.find("required"); flag != document.end() && flag->is_boolean())
        read.required = flag->get<bool>();
    if (const auto flag = document.find("ui"); flag != document.end() && flag->is_boolean())
        read.ui = flag->get<bool>();

    manifest = std::move(read);
    return ManifestProblem::none;
}

std::string toJson(const Manifest& manifest) {
    json document = json::object();
    document["id"] = manifest.id;
    document["version"] = toString(manifest.version);
    if (!manifest.name.empty()) document["name"] = manifest.name;
    if (!manifest.summary.empty()) document["summary"] = manifest.summary;
    if (!manifest.requires_.empty()) document["requires"] = dependenciesAsJson(manifest.requires_);
    if (!manifest.suggests.empty()) document["suggests"] = dependenciesAsJson(manifest.suggests);
    if (manifest.required) document["required"] = true;
    if (manifest.ui) document["ui"] = true;
    // Indents by two spaces; invalid UTF-8 in any string is replaced rather than making dump
    // throw.
    return document.dump(2, ' ', false, json::error_handler_t::replace);
}

}  // namespace kelvane::container
