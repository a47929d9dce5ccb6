/*
 * Converts ArtifactStatus to and from its lowercase text, where the enum value is the index into
 * the table.
 */
#include "kelvane/core/ai/artifact.h"

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 4> kStatusTexts = {"queued", "running", "done", "failed"};

}  // namespace

std::string_view toString(ArtifactStatus status) {
    // A value outside the table prints as "queued".
    return model_text::textOf(kStatusTexts, status, kStatusTexts[0]);
}

std::optional<ArtifactStatus> parseArtifactStatus(std::string_view text) {
    return model_text::valueOf<ArtifactStatus>(kStatusTexts, text);
}

}  // namespace kelvane::core
