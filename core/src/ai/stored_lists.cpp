/*
 * Stores name-value parameters as a compact JSON object and name lists as a JSON array, and reads
 * them back. ordered_json keeps insertion order, so parameters come back in the order they were
 * stored. Decoding never throws: bad or mismatched text gives an empty result. Empty input encodes
 * to an empty string, and an empty string decodes to an empty result.
 */
#include "kelvane/core/ai/stored_lists.h"

#include <nlohmann/json.hpp>

namespace kelvane::core {
namespace {

using StoredListsOrdered = nlohmann::ordered_json;

StoredListsOrdered parsedQuietly(std::string_view text) {
    // With exceptions off, nlohmann returns a discarded value on a parse error, and the callers'
    // is_object and is_array checks then reject it.
    return StoredListsOrdered::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
}

std::string compact(const StoredListsOrdered& value) {
    return value.dump(-1, ' ', false, StoredListsOrdered::error_handler_t::replace);
}

}  // namespace

std::string encodeParams(const Parameters& params) {
    if (params.empty()) return {};
    StoredListsOrdered object = StoredListsOrdered::object();
    // A repeated name overwrites the earlier value but keeps the earlier position.
    for (const auto& [name, value] : params) object[name] = value;
    return compact(object);
}

Parameters decodeParams(std::string_view text) {
    if (text.empty()) return {};
    const StoredListsOrdered parsed = parsedQuietly(text);
    if (!parsed.is_object()) return {};
    Parameters params;
    for (const auto& [name, value] : parsed.items()) {
        // A single non-string value empties the whole result rather than dropping just that pair;
        // decodeNames does the same for each element.
        if (!value.is_string()) return {};
        params.emplace_back(name, value.get<std::string>());
    }
    return params;
}

std::string encodeNames(const std::vector<std::string>& names) {
    if (names.empty()) return {};
    return compact(StoredListsOrdered(names));
}

std::vector<std::string> decodeNames(std::string_view text) {
    if (text.empty()) return {};
    const StoredListsOrdered parsed = parsedQuietly(text);
    if (!parsed.is_array()) return {};
    std::vector<std::string> names;
    for (const auto& element : parsed) {
        if (!element.is_string()) return {};
        names.push_back(element.get<std::string>());
    }
    return names;
}

}  // namespace kelvane::core
