/*
 * Builds the directory plugin's manifest. The no-argument form passes the running program's
 * version text to the second form, which uses a default-built Version when that text does not
 * parse.
 */
#include "kelvane/plugins/directory/directory_plugin.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::directory {

container::Manifest directoryManifest() {
    return directoryManifest(core::versionString());
}

container::Manifest directoryManifest(std::string_view versionText) {
    // Declares one dependency, "storage". The plugin is optional and contributes an interface.
    return container::Manifest{
        .id = "directory",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Directory",
        .summary = "The address book, and the window it is read in",
        .requires_ = {container::Dependency{.id = "storage"}},
        .suggests = {},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::directory
