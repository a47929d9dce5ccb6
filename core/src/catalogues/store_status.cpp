/*
 * Converts StoreStatus values to and from fixed text labels, by position in one table.
 */
#include "kelvane/core/catalogues/store_status.h"

#include <array>

namespace kelvane::core {
namespace {

// The table order must follow StoreStatus enumerator values, because parseStoreStatus returns the
// index as the enum.
constexpr std::array<std::string_view, 8> kTexts = {
    "ok", "missing", "unavailable", "unwritable", "malformed", "unsupported-schema", "busy", "failed"};

}  // namespace

std::string_view toString(StoreStatus status) {
    const auto index = static_cast<std::size_t>(status);
    // Values beyond the table read as "unknown" instead of indexing out of range.
    return index < kTexts.size() ? kTexts[index] : "unknown";
}

std::optional<StoreStatus> parseStoreStatus(std::string_view text) {
    for (std::size_t i = 0; i < kTexts.size(); ++i)
        if (kTexts[i] == text) return static_cast<StoreStatus>(i);
    return std::nullopt;
}

}  // namespace kelvane::core
