#include "kelvane/core/ai/job_kind.h"

#include "enum_texts.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 3> kKindTexts = {"transcribe", "generate", "delete"};

}  // namespace

std::string_view toString(JobKind kind) {
    return enum_texts::textOf(kKindTexts, kind, 0);
}

std::optional<JobKind> parseJobKind(std::string_view text) {
    return enum_texts::parseFrom<JobKind>(kKindTexts, text);
}

}  // namespace kelvane::core
