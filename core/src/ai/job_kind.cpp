#include "kelvane/core/ai/job_kind.h"

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 3> kKindTexts = {"transcribe", "generate", "delete"};

}  // namespace

std::string_view toString(JobKind kind) {
    return model_text::textOf(kKindTexts, kind, kKindTexts[0]);
}

std::optional<JobKind> parseJobKind(std::string_view text) {
    return model_text::valueOf<JobKind>(kKindTexts, text);
}

}  // namespace kelvane::core
