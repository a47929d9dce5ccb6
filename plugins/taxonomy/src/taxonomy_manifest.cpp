/*
 * Builds the taxonomy plugin's manifest. The no-argument form passes the program's version text,
 * and a text that does not parse gives the default Version.
 */
#include "kelvane/plugins/taxonomy/taxonomy_plugin.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::taxonomy {

container::Manifest taxonomyManifest() {
    return taxonomyManifest(core::versionString());
}

container::Manifest taxonomyManifest(std::string_view versionText) {
    // Not required, but it depends on storage and has an interface.
    return container::Manifest{
        .id = "taxonomy",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Dictionaries",
        .summary = "Categories, tags and red flags — the codes everything else points at",
        .requires_ = {container::Dependency{.id = "storage"}},
        .suggests = {},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::taxonomy
