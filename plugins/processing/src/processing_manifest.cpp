/*
 * Builds the processing plugin's manifest. The version comes from the program's version string
 * unless a caller passes other text.
 */
#include "kelvane/plugins/processing/processing_plugin.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::processing {

container::Manifest processingManifest() {
    return processingManifest(core::versionString());
}

// Unlike the application's manifest, required is false, and it needs transcription as well as
// storage. A versionText that does not parse falls back to 0.0.0.
container::Manifest processingManifest(std::string_view versionText) {
    return container::Manifest{
        .id = "processing",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Processing",
        .summary = "Prompts, the rules that fire them, what a model answers, and what it cost",
        .requires_ = {container::Dependency{.id = "storage"}, container::Dependency{.id = "transcription"}},
        .suggests = {container::Dependency{.id = "taxonomy"}},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::processing
