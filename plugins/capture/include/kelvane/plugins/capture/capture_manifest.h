#pragma once

#include <string_view>

#include "kelvane/container/manifest.h"

namespace kelvane::plugins::capture {

// "capture" at the program's version; requires "mediastorage"; it has an interface.
container::Manifest captureManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest captureManifest(std::string_view versionText);

}  // namespace kelvane::plugins::capture
