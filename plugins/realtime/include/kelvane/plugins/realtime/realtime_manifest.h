#pragma once

#include <string_view>

#include "kelvane/container/manifest.h"

namespace kelvane::plugins::realtime {

// "realtime" at the program's version; requires "transcription", suggests "processing"; it has an interface.
container::Manifest realtimeManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest realtimeManifest(std::string_view versionText);

}  // namespace kelvane::plugins::realtime
