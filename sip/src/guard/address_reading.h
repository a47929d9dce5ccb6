#pragma once

#include <string_view>

namespace kelvane::sip {

// Whether the stack makes an address of a From or To value (name-addr or addr-spec with parameters);
// it reads one it cannot make as nothing, and goes on as if it had one.
bool stackReadsAddress(std::string_view value);

}  // namespace kelvane::sip
