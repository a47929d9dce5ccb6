/*
 * Builds the realtime plugin's container manifest, with its version parsed from the running core's
 * version text, a required dependency on transcription and a suggested one on processing.
 */
#include "kelvane/plugins/realtime/realtime_manifest.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::realtime {

container::Manifest realtimeManifest() {
    return realtimeManifest(core::versionString());
}

// Version text that does not parse gives a default-constructed Version rather than failing.
container::Manifest realtimeManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "realtime",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Live prompter",
        .summary = "Listening to a conversation in progress, and suggesting",
        .requires_ = {container::Dependency{.id = "transcription"}},
        .suggests = {container::Dependency{.id = "processing"}},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::realtime
