#include "kelvane/core/ai/provider_config.h"

#include "enum_texts.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 2> kKindTexts = {"asr", "llm"};

}  // namespace

std::string_view toString(ProviderKind kind) {
    return enum_texts::textOf(kKindTexts, kind, 0);
}

std::optional<ProviderKind> parseProviderKind(std::string_view text) {
    return enum_texts::parseFrom<ProviderKind>(kKindTexts, text);
}

}  // namespace kelvane::core
