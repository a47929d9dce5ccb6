/*
 * Converts job kinds and transcript statuses to the words they are stored and shown as, and parses
 * those words back. Each pair of functions shares one table through the model_text helpers.
 */
#include "kelvane/core/ai/job_kind.h"

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 3> kJobKindTexts = {"transcribe", "generate", "delete"};
constexpr std::array<std::string_view, 5> kJobStatusTexts = {"queued", "running", "done", "failed", "cancelled"};

}  // namespace

std::string_view toString(JobKind kind) {
    // The first word of the table is passed as the text to fall back on.
    return model_text::textOf(kJobKindTexts, kind, kJobKindTexts[0]);
}

std::optional<JobKind> parseJobKind(std::string_view text) {
    return model_text::valueOf<JobKind>(kJobKindTexts, text);
}

std::string_view toString(TranscriptStatus status) {
    return model_text::textOf(kJobStatusTexts, status, kJobStatusTexts[0]);
}

std::optional<TranscriptStatus> parseTranscriptStatus(std::string_view text) {
    return model_text::valueOf<TranscriptStatus>(kJobStatusTexts, text);
}

}  // namespace kelvane::core
