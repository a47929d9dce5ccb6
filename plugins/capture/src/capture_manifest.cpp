#include "kelvane/plugins/capture/capture_manifest.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::capture {

container::Manifest captureManifest() {
    return captureManifest(core::versionString());
}

container::Manifest captureManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "capture",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Capture",
        .summary = "Recording a conversation happening in another application",
        .requires_ = {container::Dependency{.id = "mediastorage"}},
        .suggests = {},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::capture
