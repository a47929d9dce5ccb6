#pragma once

#include <optional>

namespace kelvane::sip {

// The sixteen DTMF symbols: 0-9, *, #, A-D (a-d taken as A-D); any other character gives nothing.
std::optional<char> dtmfSymbol(char c);

}  // namespace kelvane::sip
