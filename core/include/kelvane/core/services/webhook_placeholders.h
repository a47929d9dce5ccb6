#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

// A webhook URL template with the older bracketed placeholder names ("[accountId]", "[at]", "[duration]",
// "[answeredBy]", "[seanceId]") replaced by their current ones; all other text stays as it is.
std::string renamedPlaceholders(std::string_view urlTemplate);

// The seventeen field names a template may use in square brackets, in field order.
std::span<const std::string_view> webhookPlaceholders();

// The bracketed names that are not field names, in order and as often as they appear ("[]" gives an
// empty name); the scan stops at a "[" with no "]" after it.
std::vector<std::string> unknownPlaceholders(std::string_view urlTemplate);

}  // namespace kelvane::core
