#pragma once

#include <string>
#include <string_view>

namespace kelvane::storage {

// A user's search text as an FTS5 MATCH expression: each unquoted word a prefix term, each quoted
// part an exact phrase, all of them in one indexed row. Empty when the text holds no word. A double
// quote never reaches a term, so the terms need no escaping; a NUL separates words like a blank, since
// FTS5 refuses it inside a quoted term.
std::string matchExpression(std::string_view text);

// A case-folded LIKE pattern as a MATCH expression for a trigram index of the same values: each stretch
// of three characters or more between the wildcards a quoted phrase (its quotes doubled), all of them
// in one indexed row, so that every row with a value the pattern matches is found. Empty when no
// stretch is that long: the index cannot narrow such a search.
std::string substringExpression(std::string_view foldedPattern);

}  // namespace kelvane::storage
