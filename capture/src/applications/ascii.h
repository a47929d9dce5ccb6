#pragma once

#include <string>

namespace kelvane::capture {

// Lower case in the C locale: ASCII letters only, every other byte as it is.
inline char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string asciiLowered(std::string text) {
    for (auto& c : text) c = asciiLower(c);
    return text;
}

}  // namespace kelvane::capture
