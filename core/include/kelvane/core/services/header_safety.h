#pragma once

#include <string>
#include <string_view>

namespace kelvane::core {

// A header name that cannot end the header or start another: ASCII letters, digits and
// "!#$%&'*+-.^_`|~" stay, every other byte becomes "%" and two upper-case hexadecimal digits.
std::string headerSafeName(std::string_view name);

// A header value on one line: bytes 0 to 8, 10 to 31 and 127 become a blank; the tab and all else stay.
std::string headerSafeValue(std::string_view value);

}  // namespace kelvane::core
