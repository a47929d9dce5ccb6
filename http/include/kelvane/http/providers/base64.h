#pragma once

#include <string>
#include <string_view>

namespace kelvane::http {

// `bytes` in standard base64 (RFC 4648: "+" and "/", "=" padding, no line breaks); the empty text for none.
std::string base64Of(std::string_view bytes);

}  // namespace kelvane::http
