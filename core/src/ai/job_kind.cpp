#include "kelvane/core/ai/job_kind.h"

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 3> kKindTexts = {"transcribe", "generate", "delete"};
constexpr std::array<std::string_view, 5> kStatusTexts = {"queued", "running", "done", "failed", "cancelled"};

}  // namespace

std::string_view toString(JobKind kind) {
    return model_text::textOf(kKindTexts, kind, kKindTexts[0]);
}

std::optional<JobKind> parseJobKind(std::string_view text) {
    return model_text::valueOf<JobKind>(kKindTexts, text);
}

std::string_view toString(TranscriptStatus status) {
    return model_text::textOf(kStatusTexts, status, kStatusTexts[0]);
}

std::optional<TranscriptStatus> parseTranscriptStatus(std::string_view text) {
    return model_text::valueOf<TranscriptStatus>(kStatusTexts, text);
}

}  // namespace kelvane::core
