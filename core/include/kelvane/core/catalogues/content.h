#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

// The read-only documents compiled into the core library: per interface language a content document
// ("taxonomy", "prompts", "automations") and a country catalogue named "countries-" + language.
// "en" is the default language of both. Everything here is callable from any thread; each document
// is parsed at most once per process and references stay valid until exit.
namespace kelvane::core::content {

inline constexpr std::string_view kDefaultLanguage = "en";

// The bytes of the document with exactly this name; empty when there is none.
std::string_view shippedBytes(std::string_view name);

// The parsed content document of the language, or the "en" one when the language's is missing,
// malformed or empty. Always a JSON object.
const nlohmann::json& shipped(std::string_view language);

// The array under `key` in `shipped(language)`, or an empty array when the key is absent or holds
// something else.
const nlohmann::json& listOf(std::string_view language, std::string_view key);

}  // namespace kelvane::core::content
