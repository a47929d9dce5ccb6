#include "kelvane/core/ai/stored_lists.h"

#include <nlohmann/json.hpp>

namespace kelvane::core {
namespace {

using Ordered = nlohmann::ordered_json;

Ordered parsedQuietly(std::string_view text) {
    return Ordered::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
}

std::string compact(const Ordered& value) {
    return value.dump(-1, ' ', false, Ordered::error_handler_t::replace);
}

}  // namespace

std::string encodeParams(const Parameters& params) {
    if (params.empty()) return {};
    Ordered object = Ordered::object();
    for (const auto& [name, value] : params) object[name] = value;
    return compact(object);
}

Parameters decodeParams(std::string_view text) {
    if (text.empty()) return {};
    const Ordered parsed = parsedQuietly(text);
    if (!parsed.is_object()) return {};
    Parameters params;
    for (const auto& [name, value] : parsed.items()) {
        if (!value.is_string()) return {};
        params.emplace_back(name, value.get<std::string>());
    }
    return params;
}

std::string encodeNames(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    return compact(Ordered(names));
}

std::vector<std::string> decodeNames(std::string_view text) {
    if (text.empty()) return {};
    const Ordered parsed = parsedQuietly(text);
    if (!parsed.is_array()) return {};
    std::vector<std::string> names;
    for (const auto& element : parsed) {
        if (!element.is_string()) return {};
        names.push_back(element.get<std::string>());
    }
    return names;
}

}  // namespace kelvane::core
