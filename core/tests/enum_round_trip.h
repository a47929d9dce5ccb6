#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace kelvane::core::testing {

inline std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

// Every value's text parses back to it; texts differing in case or spacing, "unknown" and the empty
// text parse to nothing; a value past either end prints `outside`.
template <typename E, typename Parse>
void expectRoundTrip(int count, Parse parse, std::string_view outside, std::string_view firstText) {
    SCOPED_TRACE(std::string(firstText));
    EXPECT_EQ(toString(static_cast<E>(0)), firstText);
    for (int i = 0; i < count; ++i) {
        const auto value = static_cast<E>(i);
        const std::string text(toString(value));
        EXPECT_EQ(parse(text), std::optional<E>(value)) << text;
        EXPECT_EQ(parse(upper(text)), std::nullopt) << text;
        EXPECT_EQ(parse(" " + text), std::nullopt) << text;
        EXPECT_EQ(parse(text + " "), std::nullopt) << text;
    }
    EXPECT_EQ(toString(static_cast<E>(count)), outside);
    EXPECT_EQ(toString(static_cast<E>(-1)), outside);
    EXPECT_EQ(parse("unknown"), std::nullopt);
    EXPECT_EQ(parse(""), std::nullopt);
}

}  // namespace kelvane::core::testing
