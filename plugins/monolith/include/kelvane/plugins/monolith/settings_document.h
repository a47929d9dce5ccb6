#pragma once

#include "kelvane/container/settings.h"
#include "kelvane/core/settings/config_store.h"

namespace kelvane::plugins::monolith {

// The core's configuration store works on sections of the plugin settings document through this.
// Every hook forwards at once to `settings`, which must outlive the document; `save` is true exactly
// when the document was written.
core::ConfigDocument settingsDocument(container::Settings& settings);

}  // namespace kelvane::plugins::monolith
