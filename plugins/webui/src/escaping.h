#pragma once

#include <string>
#include <string_view>

namespace kelvane::plugins::webui {

// Appends the text as escape writes it, without a string of its own between.
void appendEscaped(std::string& out, std::string_view text);

}  // namespace kelvane::plugins::webui
