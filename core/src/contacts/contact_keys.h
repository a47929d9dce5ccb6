#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model_text.h"

namespace kelvane::core::contact_keys {

// The last seven digits of a number key ('+' skipped); nothing when the key has fewer, or is not a
// number at all.
inline std::optional<std::string> lastSeven(std::string_view key) {
    std::string digits;
    digits.reserve(key.size());
    for (char c : key) {
        if (model_text::isDigit(c))
            digits.push_back(c);
        else if (c != '+')
            return std::nullopt;
    }
    if (digits.size() < 7) return std::nullopt;
    return digits.substr(digits.size() - 7);
}

}  // namespace kelvane::core::contact_keys
