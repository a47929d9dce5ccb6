#include "kelvane/core/ai/taxonomy.h"

#include <array>

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 4> kKindTexts = {"category", "tag", "red_flag", "instruction"};
constexpr std::array<std::string_view, 3> kSeverityTexts = {"low", "medium", "high"};

template <typename Enum, std::size_t N>
std::optional<Enum> parseFrom(const std::array<std::string_view, N>& texts, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (texts[i] == text) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace

std::string_view toString(TaxonomyKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < kKindTexts.size() ? kKindTexts[index] : kKindTexts[0];
}

std::optional<TaxonomyKind> parseTaxonomyKind(std::string_view text) {
    return parseFrom<TaxonomyKind>(kKindTexts, text);
}

std::string_view toString(Severity severity) {
    const auto index = static_cast<std::size_t>(severity);
    return index < kSeverityTexts.size() ? kSeverityTexts[index] : kSeverityTexts[1];
}

std::optional<Severity> parseSeverity(std::string_view text) {
    return parseFrom<Severity>(kSeverityTexts, text);
}

}  // namespace kelvane::core
