/*
 * ASCII-only character tests, case folding and trimming over string views, plus two templates that
 * turn a zero-based enumeration into text from a fixed table and back again. Only lowered
 * allocates. The trimming functions return views into the caller's text, so that buffer must
 * outlive them.
 */
#pragma once

// Byte-wise text helpers shared by the model's rules. ASCII only on purpose: SIP and the
// settings compare case by folding ASCII letters, never by locale.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core::model_text {

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

inline bool isCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

inline std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lower(c);
    return out;
}

// The lengths are compared first, so "abc" against "ABCD" fails at once. After that each byte is
// folded with lower, and bytes outside A–Z, UTF-8 bytes included, must match exactly.
inline bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

inline bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && equalsNoCase(text.substr(0, prefix.size()), prefix);
}

// Drops bytes from the front, then from the back, while the predicate holds. A text made only of
// dropped bytes becomes an empty view.
template <typename Pred>
std::string_view trimmedBy(std::string_view text, Pred drop) {
    while (!text.empty() && drop(text.front())) text.remove_prefix(1);
    while (!text.empty() && drop(text.back())) text.remove_suffix(1);
    return text;
}

// Space and tab only.
inline std::string_view trimBlanks(std::string_view text) {
    return trimmedBy(text, isBlank);
}

// Every C white-space character.
inline std::string_view trimSpaces(std::string_view text) {
    return trimmedBy(text, isCSpace);
}

inline std::string_view unquoted(std::string_view text) {
    // Strips only a matching pair of quotes, and only once: "\"\"" becomes empty, while a lone
    // "\"" stays as it is.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
}

inline bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

// Enumerations numbered from 0 with one text each.
template <typename E, std::size_t N>
std::string_view textOf(const std::array<std::string_view, N>& texts, E value, std::string_view otherwise) {
    // Going through long long lets a negative or too-large value fall back to otherwise. With N of
    // 4, a value of 4 yields otherwise.
    auto index = static_cast<long long>(value);
    if (index < 0 || index >= static_cast<long long>(N)) return otherwise;
    return texts[static_cast<std::size_t>(index)];
}

template <typename E, std::size_t N>
std::optional<E> valueOf(const std::array<std::string_view, N>& texts, std::string_view text) {
    // The match is exact and case-sensitive, and the first matching index wins.
    for (std::size_t i = 0; i < N; ++i)
        if (texts[i] == text) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace kelvane::core::model_text
