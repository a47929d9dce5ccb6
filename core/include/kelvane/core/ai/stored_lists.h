#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The compact JSON texts in which the stores keep lists: an empty list is the empty text, and a text
// that cannot be read back is an empty list, never an error.
namespace kelvane::core {

// Named text values in the order a person or a catalogue gave them.
using Parameters = std::vector<std::pair<std::string, std::string>>;

// One JSON object of string members in list order; a repeated name keeps its first place and the
// last value.
std::string encodeParams(const Parameters& params);
// Empty unless the text is an object whose members are all strings; members in document order.
Parameters decodeParams(std::string_view text);

// One JSON array of strings.
std::string encodeNames(const std::vector<std::string>& names);
// Empty unless the text is an array of strings only.
std::vector<std::string> decodeNames(std::string_view text);

}  // namespace kelvane::core
