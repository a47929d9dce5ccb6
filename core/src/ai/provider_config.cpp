#include "kelvane/core/ai/provider_config.h"

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 2> kKindTexts = {"asr", "llm"};

}  // namespace

std::string_view toString(ProviderKind kind) {
    return model_text::textOf(kKindTexts, kind, kKindTexts[0]);
}

std::optional<ProviderKind> parseProviderKind(std::string_view text) {
    return model_text::valueOf<ProviderKind>(kKindTexts, text);
}

}  // namespace kelvane::core
