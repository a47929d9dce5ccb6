/*
 * Serves JSON content documents compiled into the library, parsing each one once per name and
 * caching it for the process under a mutex. shipped falls back to the default language when a
 * language's document is missing or empty. listOf picks an array member from that result, or
 * returns a shared empty array.
 */
#include "kelvane/core/catalogues/content.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "generated/shipped_documents.h"

namespace kelvane::core::content {
namespace {

// Entries are added and never removed, so references into the map stay valid.
struct ContentCache {
    std::mutex mutex;
    std::map<std::string, nlohmann::json, std::less<>> documents;
};

ContentCache& cache() {
    static ContentCache instance;
    return instance;
}

const nlohmann::json& document(std::string_view name) {
    ContentCache& c = cache();
    std::lock_guard lock(c.mutex);
    if (auto found = c.documents.find(name); found != c.documents.end()) return found->second;
    // Parsed without exceptions; an unknown name gives empty bytes, which fail to parse and, like
    // any non-object, are cached as an empty object.
    nlohmann::json parsed = nlohmann::json::parse(shippedBytes(name), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) parsed = nlohmann::json::object();
    return c.documents.emplace(std::string(name), std::move(parsed)).first->second;
}

}  // namespace

std::string_view shippedBytes(std::string_view name) {
    for (const auto& entry : detail::shippedDocuments())
        if (entry.name == name) return entry.bytes;
    return {};
}

const nlohmann::json& shipped(std::string_view language) {
    const nlohmann::json& own = document(language);
    // An empty object, whether it was unparsable or absent, triggers the fallback.
    return own.empty() ? document(kDefaultLanguage) : own;
}

const nlohmann::json& listOf(std::string_view language, std::string_view key) {
    // Static so that the returned reference stays valid after the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json& doc = shipped(language);
    auto found = doc.find(key);
    return found != doc.end() && found->is_array() ? *found : empty;
}

}  // namespace kelvane::core::content
