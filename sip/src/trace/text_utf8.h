#pragma once

#include <string>
#include <string_view>

namespace kelvane::sip {

// True when the text is strict UTF-8 of at least one character.
bool isUtf8(std::string_view text);
// Text fit to show and log: valid UTF-8 is kept; anything else is read as Latin-1, the narrow
// encoding older ALSA drivers and stack lines may carry.
std::string asText(std::string text);

}  // namespace kelvane::sip
