#pragma once

#include <string>
#include <string_view>

namespace kelvane::cli {

// A text that came from outside (a caller's name, a number, a SIP reason, a file or device name, a stored
// row) as it may be written to a terminal: nothing in it can move the cursor, set colours or the window
// title, turn the line's direction or start a new line. Printable UTF-8 passes unchanged; a backslash
// becomes two; tab, line feed and carriage return become \t, \n and \r; ESC becomes \e; other C0 controls
// and DEL become \xNN; C1 controls, bidirectional marks, embeddings, overrides and isolates and the Unicode
// line and paragraph separators become \uNNNN; each byte that is not part of valid UTF-8 becomes \xNN.
std::string printable(std::string_view text);

}  // namespace kelvane::cli
