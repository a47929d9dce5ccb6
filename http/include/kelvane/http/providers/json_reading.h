#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <string>
#include <string_view>

namespace kelvane::http {

namespace streaming {

// The member types a service's answer is read as.
template <typename T>
concept JsonField = std::same_as<T, int> || std::same_as<T, double> || std::same_as<T, bool> ||
    std::same_as<T, std::string> || std::same_as<T, nlohmann::json>;

// The member `key` of `object` as a T, or `fallback` when `object` is not an object, has no such member, the
// member is null or of a type T does not take. int takes booleans (0, 1), integers and floating numbers
// (truncated) that fit in an int; double takes any number but a boolean; bool, string and json take their
// own type (json any but null). Never throws.
template <JsonField T>
T readOr(const nlohmann::json& object, std::string_view key, T fallback);

template <>
int readOr<int>(const nlohmann::json& object, std::string_view key, int fallback);
template <>
double readOr<double>(const nlohmann::json& object, std::string_view key, double fallback);
template <>
bool readOr<bool>(const nlohmann::json& object, std::string_view key, bool fallback);
template <>
std::string readOr<std::string>(const nlohmann::json& object, std::string_view key, std::string fallback);
template <>
nlohmann::json readOr<nlohmann::json>(const nlohmann::json& object, std::string_view key,
                                      nlohmann::json fallback);

}  // namespace streaming

// One JSON document without comments; a discarded value (`is_discarded`) when the text is not one. Never
// throws.
nlohmann::json parseJson(std::string_view text);

// What a parameter's text stands for in a JSON body: the value when the text is one JSON document (42, true,
// null, [1,2], "quoted"), else the text itself as a JSON string (auto, the empty text, 1 2).
nlohmann::json jsonValueOf(const std::string& text);

// Compact JSON in which bytes that are not UTF-8 become U+FFFD instead of throwing: for every body written
// from configuration.
std::string dumpJson(const nlohmann::json& value);
// The same for a body whose members keep the order they were put in.
std::string dumpJson(const nlohmann::ordered_json& value);

}  // namespace kelvane::http
