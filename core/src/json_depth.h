#pragma once

// Reading outside JSON texts whose nesting is bounded: the library writes, compares and copies values
// by recursing once per level, so a text nested thousands deep would overflow the stack later.

#include <string_view>

namespace kelvane::core::json_depth {

inline constexpr int kDeepestNesting = 64;

// Parses without comments and without exceptions; a text that is not JSON, or nests containers more
// than kDeepestNesting deep, gives a discarded value. `Json` is nlohmann's json or ordered_json.
template <typename Json>
Json parseQuietly(std::string_view text) {
    bool tooDeep = false;
    // The depth of each container as it opens, the outermost at 0; nothing is kept below a refused one.
    const auto guard = [&tooDeep](int depth, typename Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kDeepestNesting) tooDeep = true;
        return !tooDeep;
    };
    Json document = Json::parse(text, guard, /*allow_exceptions=*/false, /*ignore_comments=*/false);
    if (tooDeep) return Json(Json::value_t::discarded);
    return document;
}

}  // namespace kelvane::core::json_depth
