#pragma once

// Tolerant reading and compact writing of settings group texts. Nothing here throws.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kelvane::core::group_json {

using Json = nlohmann::json;

// The group's value: an empty, unparsable or scalar text reads as an empty object.
Json parsed(std::string_view text);

// The member `key` of an object, or null when it is missing or `value` is no object.
const Json* member(const Json& value, std::string_view key);

// Each reader leaves `field` as it is when the member is missing or of another JSON type.
void readBool(const Json& object, std::string_view key, bool& field);
void readString(const Json& object, std::string_view key, std::string& field);
// The member's text, or empty text when it is missing or no string.
std::string stringAt(const Json& object, std::string_view key);
// A whole number, clamped into [low, high]; fractions are cut toward zero.
void readClamped(const Json& object, std::string_view key, std::int32_t low, std::int32_t high,
                 std::int32_t& field);
// The whole part of a number, saturating at the 64-bit limits; nothing for anything but a number.
std::optional<std::int64_t> wholeNumber(const Json& value);

// The strings of an array member in order, other elements skipped; nothing when it is no array.
std::optional<std::vector<std::string>> readStrings(const Json& object, std::string_view key);

template <typename E, typename Parse>
void readEnum(const Json& object, std::string_view key, Parse parse, E& field) {
    const Json* found = member(object, key);
    if (!found || !found->is_string()) return;
    if (auto value = parse(found->get_ref<const std::string&>())) field = *value;
}

// Compact, keys in byte order, UTF-8 kept as it is and bad bytes replaced.
std::string compact(const Json& value);

}  // namespace kelvane::core::group_json
