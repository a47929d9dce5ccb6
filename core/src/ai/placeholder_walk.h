#pragma once

// How a template body is split into literal stretches and placeholder names. The renderer and
// asksAQuestion share it, so what one calls a placeholder the other does too.

#include <cstddef>
#include <string_view>

#include "model_text.h"

namespace kelvane::core::placeholder_walk {

// Calls `text` with each literal stretch of `body` and `name` with each name written between "{{" and
// the next "}}", trimmed of spaces and tabs, left to right. An opening "{{" with no "}}" after it ends
// the walk: it and the rest go to `text` as they are. `name` returns false to stop the walk there.
template <typename Text, typename Name>
void walk(std::string_view body, Text&& text, Name&& name) {
    std::size_t at = 0;
    while (true) {
        const std::size_t open = body.find("{{", at);
        if (open == std::string_view::npos) break;
        const std::size_t close = body.find("}}", open + 2);
        if (close == std::string_view::npos) break;
        text(body.substr(at, open - at));
        at = close + 2;
        if (!name(model_text::trimBlanks(body.substr(open + 2, close - open - 2)))) return;
    }
    text(body.substr(at));
}

}  // namespace kelvane::core::placeholder_walk
