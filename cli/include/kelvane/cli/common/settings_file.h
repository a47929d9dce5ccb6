#pragma once

#include <memory>

#include "kelvane/container/settings.h"

namespace kelvane::cli {

// The person's settings document, owner-only, an older sectionless one read as the section the
// configuration store looks in, loaded; `status` says how the load went.
std::unique_ptr<container::Settings> loadSettingsDocument(container::SettingsStatus& status);

}  // namespace kelvane::cli
