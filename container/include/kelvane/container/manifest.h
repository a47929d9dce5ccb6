#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kelvane/container/version.h"

namespace kelvane::container {

// One entry of a manifest's "requires" or "suggests".
struct Dependency {
    std::string id{};
    VersionRange range{};

    friend bool operator==(const Dependency&, const Dependency&) = default;
};

// What a plugin says of itself, in "manifest.json" and through its library's entry record.
struct Manifest {
    std::string id{};
    Version version{};
    std::string name{};
    std::string summary{};
    std::vector<Dependency> requires_{};  // "requires"; the word is taken by C++20
    std::vector<Dependency> suggests{};
    bool required = false;  // may not be turned off while the container runs
    bool ui = false;        // carried along; the container decides nothing on it

    friend bool operator==(const Manifest&, const Manifest&) = default;
};

enum class ManifestProblem {
    none = 0,
    malformed = 1,
    noId = 2,
    badId = 3,
    noVersion = 4,
    badVersion = 5,
    badDependency = 6,
    dependsOnItself = 7,
    dependencyNamedTwice = 8,
};

// "none", "malformed", "no id", ...; "unknown" for any other value.
std::string_view toString(ManifestProblem problem);

// 1 to 40 bytes of "a"-"z", "0"-"9" and "-", starting with a letter and not ending with "-".
bool isValidPluginId(std::string_view id);

// Reads a manifest's JSON text. On `none` every field of `manifest` is replaced; on a problem it is
// untouched.
ManifestProblem parseManifest(std::string_view text, Manifest& manifest);

// The manifest's JSON text, indented by two blanks, which parseManifest reads back to an equal manifest.
std::string toJson(const Manifest& manifest);

}  // namespace kelvane::container
