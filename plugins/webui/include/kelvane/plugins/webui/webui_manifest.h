#pragma once

#include <string_view>

#include "kelvane/container/manifest.h"

namespace kelvane::plugins::webui {

// "webui" at the program's version; requires "integration", suggests "mediastorage" and "transcription";
// it has an interface.
container::Manifest webUiManifest();
// The same with the version read from `versionText`; 0.0.0 when that is not a version.
container::Manifest webUiManifest(std::string_view versionText);

}  // namespace kelvane::plugins::webui
