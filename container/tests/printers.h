/*
 * GoogleTest finds these PrintTo overloads beside the types, so failed checks print versions,
 * ranges, manifests and problems as text.
 */
#pragma once

#include <ostream>

#include "kelvane/container/manifest.h"
#include "kelvane/container/version.h"

// Readable failure messages for the container's value types.
namespace kelvane::container {

inline void PrintTo(const Version& version, std::ostream* os) {
    *os << toString(version);
}

// Quoted so an empty range still shows.
inline void PrintTo(const VersionRange& range, std::ostream* os) {
    *os << '"' << toString(range) << '"';
}

inline void PrintTo(const Manifest& manifest, std::ostream* os) {
    *os << toJson(manifest);
}

inline void PrintTo(ManifestProblem problem, std::ostream* os) {
    *os << toString(problem);
}

}  // namespace kelvane::container
