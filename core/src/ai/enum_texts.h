#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Text forms of the AI side's enumerations: the value is the index into a fixed table, and a value
// outside it prints as the table's fallback entry.
namespace kelvane::core::enum_texts {

template <typename Enum, std::size_t N>
std::string_view textOf(const std::array<std::string_view, N>& texts, Enum value, std::size_t fallback) {
    const auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(N)) return texts[fallback];
    return texts[static_cast<std::size_t>(index)];
}

// Exact, case-sensitive comparison.
template <typename Enum, std::size_t N>
std::optional<Enum> parseFrom(const std::array<std::string_view, N>& texts, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (texts[i] == text) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace kelvane::core::enum_texts
