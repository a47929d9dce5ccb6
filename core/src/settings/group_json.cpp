/*
 * Tolerant helpers for reading settings groups from nlohmann JSON: a member of the wrong type, or
 * a value that cannot be read, leaves the target unchanged instead of failing.
 */
#include "kelvane/core/settings/group_json.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvane::core::group_json {

Json parsed(std::string_view text) {
    if (text.empty()) return Json::object();
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
    // Empty text, text that does not parse, and a bare scalar all give an empty object.
    if (value.is_discarded() || !(value.is_object() || value.is_array())) return Json::object();
    return value;
}

const Json* member(const Json& value, std::string_view key) {
    if (!value.is_object()) return nullptr;
    auto found = value.find(key);
    return found == value.end() ? nullptr : &*found;
}

void readBool(const Json& object, std::string_view key, bool& field) {
    const Json* found = member(object, key);
    if (found && found->is_boolean()) field = found->get<bool>();
}

void readString(const Json& object, std::string_view key, std::string& field) {
    const Json* found = member(object, key);
    if (found && found->is_string()) field = found->get<std::string>();
}

std::string stringAt(const Json& object, std::string_view key) {
    std::string text;
    readString(object, key, text);
    return text;
}

std::optional<std::int64_t> wholeNumber(const Json& value) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    // Signed integers are returned as they are.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        // Unsigned values above the int64 maximum saturate to it.
        return number > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(number);
    }
    if (value.is_number_float()) {
        double number = std::trunc(value.get<double>());
        if (!std::isfinite(number)) return std::nullopt;
        // Doubles at or beyond about 9.2e18 cannot be cast to int64 safely, so they saturate.
        if (number >= 9.2e18) return kMax;
        if (number <= -9.2e18) return kMin;
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

void readClamped(const Json& object, std::string_view key, std::int32_t low, std::int32_t high,
                 std::int32_t& field) {
    const Json* found = member(object, key);
    if (!found) return;
    auto number = wholeNumber(*found);
    if (!number) return;
    field = static_cast<std::int32_t>(std::clamp<std::int64_t>(*number, low, high));
}

std::optional<std::vector<std::string>> readStrings(const Json& object, std::string_view key) {
    const Json* found = member(object, key);
    // Non-string elements are dropped; a missing member or one that is not an array gives no
    // value.
    if (!found || !found->is_array()) return std::nullopt;
    std::vector<std::string> strings;
    for (const Json& element : *found)
        if (element.is_string()) strings.push_back(element.get<std::string>());
    return strings;
}

std::string compact(const Json& value) {
    // Single-line output, with invalid UTF-8 replaced rather than throwing.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace kelvane::core::group_json
