#pragma once

#include <string>
#include <string_view>

namespace kelvane::storage {

// A user's search text as an FTS5 MATCH expression: each unquoted word a prefix term, each quoted
// part an exact phrase, all of them in one indexed row. Empty when the text holds no word. A double
// quote never reaches a term, so the terms need no escaping; a NUL separates words like a blank, since
// FTS5 refuses it inside a quoted term.
std::string matchExpression(std::string_view text);

}  // namespace kelvane::storage
