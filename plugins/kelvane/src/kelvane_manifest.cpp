/*
 * Describes the telephone plugin to the container: it requires storage, suggests directory, has a
 * UI and is not required.
 */
#include "kelvane/plugins/kelvane/kelvane_manifest.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::kelvane {

container::Manifest kelvaneManifest() {
    return kelvaneManifest(core::versionString());
}

container::Manifest kelvaneManifest(std::string_view versionText) {
    // Version text that does not parse gives a default-constructed version.
    return container::Manifest{
        .id = "kelvane",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Telephone",
        .summary = "SIP, accounts, calls, the dialler and the call log",
        .requires_ = {container::Dependency{.id = "storage"}},
        .suggests = {container::Dependency{.id = "directory"}},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::kelvane
