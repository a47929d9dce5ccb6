#pragma once

#include <optional>
#include <string_view>

namespace kelvane::core {

// Result of every store operation and of reading shipped content.
enum class StoreStatus {
    ok = 0,
    missing = 1,
    unavailable = 2,
    unwritable = 3,
    malformed = 4,
    unsupportedSchema = 5,
    busy = 6,
    failed = 7,
};

// "ok", "missing", ..., "unsupported-schema", ...; "unknown" for a value out of range.
std::string_view toString(StoreStatus status);
std::optional<StoreStatus> parseStoreStatus(std::string_view text);

}  // namespace kelvane::core
