#pragma once

#include <string_view>

#include "kelvane/container/manifest.h"

namespace kelvane::plugins::kelvane {

// "kelvane", the telephone, at the program's version; requires "storage" and suggests "directory".
container::Manifest kelvaneManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest kelvaneManifest(std::string_view versionText);

}  // namespace kelvane::plugins::kelvane
