#pragma once

// Strict reading of the settings document: unlike the tolerant group readers, a member of the wrong
// JSON type is noticed, so the document can be refused rather than quietly changed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "kelvane/core/settings/group_json.h"
#include "json_depth.h"

namespace kelvane::core::json_members {

using nlohmann::json;

// A text that is not JSON, or nests deeper than json_depth::kDeepestNesting, gives a discarded value.
inline json parseQuietly(std::string_view text) {
    return json_depth::parseQuietly<json>(text);
}

using group_json::compact;
using group_json::wholeNumber;

inline std::string dumpIndented(const json& value) {
    return value.dump(2, ' ', false, json::error_handler_t::replace);
}

// Reads the members of one object. A member that is present with the wrong type leaves its target
// alone and marks the object as badly typed.
class MemberReader {
public:
    explicit MemberReader(const json& object) : object_(object) {}

    const json* member(std::string_view key) const { return group_json::member(object_, key); }

    void text(std::string_view key, std::string& into) {
        if (const json* value = member(key)) {
            if (value->is_string())
                into = value->get<std::string>();
            else
                wellTyped_ = false;
        }
    }

    std::optional<std::string> text(std::string_view key) {
        std::optional<std::string> read;
        if (const json* value = member(key)) {
            if (value->is_string())
                read = value->get<std::string>();
            else
                wellTyped_ = false;
        }
        return read;
    }

    void flag(std::string_view key, bool& into) {
        if (const json* value = member(key)) {
            if (value->is_boolean())
                into = value->get<bool>();
            else
                wellTyped_ = false;
        }
    }

    std::optional<std::int64_t> number(std::string_view key) {
        const json* value = member(key);
        if (value == nullptr) return std::nullopt;
        auto read = wholeNumber(*value);
        if (!read) wellTyped_ = false;
        return read;
    }

    bool wellTyped() const { return wellTyped_; }

private:
    const json& object_;
    bool wellTyped_ = true;
};

}  // namespace kelvane::core::json_members
