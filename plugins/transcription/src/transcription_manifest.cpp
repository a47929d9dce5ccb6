/*
 * Builds the transcription plugin's manifest. The no-argument form passes the program's version
 * text; the other parses the text it is given and falls back to the default Version when that text
 * is not a version.
 */
#include "kelvane/plugins/transcription/transcription_plugin.h"

#include "kelvane/core/runtime/version.h"

namespace kelvane::plugins::transcription {

container::Manifest transcriptionManifest() {
    return transcriptionManifest(core::versionString());
}

container::Manifest transcriptionManifest(std::string_view versionText) {
    // It depends on mediastorage and only suggests taxonomy; it is optional and has an interface.
    return container::Manifest{
        .id = "transcription",
        .version = container::parseVersion(versionText).value_or(container::Version{}),
        .name = "Transcription",
        .summary = "Recognisers, the queue that drives them, and the transcripts they produce",
        .requires_ = {container::Dependency{.id = "mediastorage"}},
        .suggests = {container::Dependency{.id = "taxonomy"}},
        .required = false,
        .ui = true,
    };
}

}  // namespace kelvane::plugins::transcription
