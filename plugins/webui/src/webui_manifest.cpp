/*
 * Describes the browser-interface plugin to the container. One overload stamps it with the
 * program's own version and the other with any text given, where text that does not parse gives
 * the default version instead of failing. The plugin needs integration, only suggests storage and
 * transcription, and is optional.
 */
#include "kelvane/plugins/webui/webui_manifest.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::webui {

container::Manifest webUiManifest() {
    return webUiManifest(core::versionString());
}

container::Manifest webUiManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "webui",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Browser interface",
        .summary = "The recordings and their transcripts, opened in a browser",
        .requires_ = {container::Dependency{.id = "integration"}},
        .suggests = {container::Dependency{.id = "mediastorage"},
                     container::Dependency{.id = "transcription"}},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::webui
