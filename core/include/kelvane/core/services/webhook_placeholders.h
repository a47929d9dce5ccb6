#pragma once

#include <string>
#include <string_view>

namespace kelvane::core {

// A webhook URL template with the older bracketed placeholder names ("[accountId]", "[at]", "[duration]",
// "[answeredBy]", "[seanceId]") replaced by their current ones; all other text stays as it is.
std::string renamedPlaceholders(std::string_view urlTemplate);

}  // namespace kelvane::core
