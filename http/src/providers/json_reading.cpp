/*
 * Reads JSON without exceptions. parseJson turns malformed text into a discarded value instead of
 * throwing. The readOr specialisations fetch one member of an object and give the fallback when
 * the holder is not an object, the key is missing or null, or the value has the wrong kind.
 * dumpJson writes compact text with invalid UTF-8 replaced.
 */
#include "kelvane/http/providers/json_reading.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kelvane::http {

using nlohmann::json;

namespace streaming {
namespace {

// A null member counts as absent, so every readOr falls back for it.
const json* memberOf(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

}  // namespace

template <>
int readOr<int>(const json& object, std::string_view key, int fallback) {
    const json* member = memberOf(object, key);
    if (member == nullptr) return fallback;
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    // Booleans read as 1 or 0, and any number that fits an int is accepted: 3.9 gives 3, while
    // 5000000000 gives the fallback.
    switch (member->type()) {
        case json::value_t::boolean:
            return member->get<bool>() ? 1 : 0;
        case json::value_t::number_integer: {
            const auto value = member->get<std::int64_t>();
            return value >= lowest && value <= highest ? static_cast<int>(value) : fallback;
        }
        case json::value_t::number_unsigned: {
            const auto value = member->get<std::uint64_t>();
            return value <= static_cast<std::uint64_t>(highest) ? static_cast<int>(value) : fallback;
        }
        case json::value_t::number_float: {
            // Compared after truncation so that -0.5 and 2147483647.9 still fit; NaN fails both tests.
            const double value = std::trunc(member->get<double>());
            return value >= lowest && value <= highest ? static_cast<int>(value) : fallback;
        }
        default:
            return fallback;
    }
}

template <>
double readOr<double>(const json& object, std::string_view key, double fallback) {
    const json* member = memberOf(object, key);
    if (member == nullptr || !member->is_number()) return fallback;
    // Integers of either sign convert to double too; numeric strings do not.
    return member->get<double>();
}

template <>
bool readOr<bool>(const json& object, std::string_view key, bool fallback) {
    const json* member = memberOf(object, key);
    if (member == nullptr || !member->is_boolean()) return fallback;
    return member->get<bool>();
}

template <>
std::string readOr<std::string>(const json& object, std::string_view key, std::string fallback) {
    const json* member = memberOf(object, key);
    if (member == nullptr || !member->is_string()) return fallback;
    return member->get_ref<const std::string&>();
}

template <>
json readOr<json>(const json& object, std::string_view key, json fallback) {
    const json* member = memberOf(object, key);
    if (member == nullptr) return fallback;
    // Any kind passes, arrays and objects included; only absence or null gives the fallback.
    return *member;
}

}  // namespace streaming

json parseJson(std::string_view text) {
    // With exceptions off, bad text yields a discarded value, which fails every is_object test
    // callers make.
    return json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false,
                       /*ignore_comments=*/false);
}

json jsonValueOf(const std::string& text) {
    json value = parseJson(text);
    // Text that is not JSON becomes a JSON string of itself: "abc" gives the string "abc", while
    // "42" gives the number 42.
    if (value.is_discarded()) return json(text);
    return value;
}

std::string dumpJson(const json& value) {
    // Indent -1 gives compact output, and replace writes bytes that are not valid UTF-8 as U+FFFD
    // instead of throwing.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string dumpJson(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace kelvane::http
