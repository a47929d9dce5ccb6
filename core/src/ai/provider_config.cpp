/*
 * Converts ProviderKind to and from its stored text, "asr" or "llm", matched by index in the
 * table.
 */
#include "kelvane/core/ai/provider_config.h"

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 2> kProviderKindTexts = {"asr", "llm"};

}  // namespace

std::string_view toString(ProviderKind kind) {
    // "asr" is passed as the fallback text.
    return model_text::textOf(kProviderKindTexts, kind, kProviderKindTexts[0]);
}

std::optional<ProviderKind> parseProviderKind(std::string_view text) {
    return model_text::valueOf<ProviderKind>(kProviderKindTexts, text);
}

}  // namespace kelvane::core
