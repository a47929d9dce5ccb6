#pragma once

// Typed reading of the members of a stored JSON object without the library's throwing access.

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kelvane::core::json_members {

using nlohmann::json;

// Parses without comments and without exceptions; a text that is not JSON gives a discarded value.
inline json parseQuietly(std::string_view text) {
    return json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/false);
}

inline std::string dumpCompact(const json& value) {
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

inline std::string dumpIndented(const json& value) {
    return value.dump(2, ' ', false, json::error_handler_t::replace);
}

// A JSON number as a whole number: fractions cut toward zero, values beyond 64 bits saturated.
inline std::optional<std::int64_t> wholeNumber(const json& value) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_float()) {
        const double number = std::trunc(value.get<double>());
        if (std::isnan(number)) return std::nullopt;
        if (number >= 9223372036854775808.0) return kMax;
        if (number < -9223372036854775808.0) return kMin;
        return static_cast<std::int64_t>(number);
    }
    return std::nullopt;
}

inline std::int64_t clamped(std::int64_t value, std::int64_t low, std::int64_t high) {
    return value < low ? low : (value > high ? high : value);
}

// Reads the members of one object. A member that is present with the wrong type leaves its target
// alone and marks the object as badly typed.
class MemberReader {
public:
    explicit MemberReader(const json& object) : object_(object) {}

    const json* member(std::string_view key) const {
        if (!object_.is_object()) return nullptr;
        const auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }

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
