/*
 * Builds the plugin's manifest. The form without arguments passes the program's version string to
 * the other form, which parses it. When parsing fails, it falls back to a default Version.
 */
#include "kelvane/plugins/mediastorage/mediastorage_plugin.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::mediastorage {

container::Manifest mediaStorageManifest() {
    return mediaStorageManifest(core::versionString());
}

container::Manifest mediaStorageManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "mediastorage",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Mediastorage",
        .summary = "The library of conversations, whatever recorded them, and how long they stay",
        .requires_ = {container::Dependency{.id = "storage"}},
        .suggests = {container::Dependency{.id = "taxonomy"}},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::mediastorage
