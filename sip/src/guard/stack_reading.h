#pragma once

#include <string_view>

namespace kelvane::sip {

// Whether the stack makes an address of a From, To or Contact value (name-addr or addr-spec with
// parameters), with a port that fits; it reads one it cannot make as nothing, and goes on as if it
// had one.
bool stackReadsAddress(std::string_view value);

// Whether the stack's parser reads the whole of a head (it ends with "\r\n\r\n"). When it stops short
// the stack keeps the half-read message without holding it, and frees it again later.
bool stackParsesHead(std::string_view head);

}  // namespace kelvane::sip
