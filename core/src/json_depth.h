#pragma once

// Reading outside JSON texts whose nesting is bounded: the library writes, compares and copies values
// by recursing once per level, so a text nested thousands deep would overflow the stack later.

#include <cstddef>
#include <string_view>

namespace kelvane::core::json_depth {

inline constexpr int kDeepestNesting = 64;

// Whether the text opens containers more than kDeepestNesting deep, counting the brackets outside
// strings. For JSON this is its nesting; a text that is no JSON fails to parse whatever it says.
inline bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inString) {
            if (c == '\\')
                ++at;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

// Parses without comments and without exceptions; a text that is not JSON, or nests containers more
// than kDeepestNesting deep, gives a discarded value. `Json` is nlohmann's json or ordered_json. The
// nesting is measured before parsing, so the parser never sees a text it would be refused for.
template <typename Json>
Json parseQuietly(std::string_view text) {
    if (nestsTooDeep(text)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
}

}  // namespace kelvane::core::json_depth
