#pragma once

#include <string>
#include <string_view>

namespace kelvane::sip {

// Whether the stack makes an address of a From, To or Contact value (name-addr or addr-spec with
// parameters), with a port that fits; it reads one it cannot make as nothing, and goes on as if it
// had one.
bool stackReadsAddress(std::string_view value);

// How the stack's own parser reads a head (it ends with "\r\n\r\n"): empty when it reads all of it
// and finds an address in the From and To (and in a request's Contact and Refer-To) and a Call-ID,
// else why not. When the parser stops short, the stack keeps the half-read message without holding
// it and frees it again later; a header it cannot read it keeps empty, and reads anyway.
std::string stackReadingOf(std::string_view head, bool request);

}  // namespace kelvane::sip
