#pragma once

#include <string>
#include <string_view>

namespace kelvane::plugins::webui {

// Appends the text as escape writes it, without a string of its own between.
void appendEscaped(std::string& out, std::string_view text);

// How many bytes escaping looks at together at most: the most the processor can, unless fewer are asked for,
// so that each way gives the same text.
enum class EscapeWidth { most, bytes32, bytes16 };
void appendEscaped(std::string& out, std::string_view text, EscapeWidth width);

}  // namespace kelvane::plugins::webui
