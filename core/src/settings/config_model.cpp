/*
 * Converts call-waiting values to and from text through one two-entry table, and returns the
 * stored JSON text of an owned settings group by name.
 */
#include "kelvane/core/settings/config_model.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {

namespace {
constexpr std::array<std::string_view, 2> kCallWaitingTexts{"allowed", "busy"};
}

std::string_view toString(CallWaiting waiting) {
    return model_text::textOf(kCallWaitingTexts, waiting, "allowed");
}

std::optional<CallWaiting> parseCallWaiting(std::string_view text) {
    return model_text::valueOf<CallWaiting>(kCallWaitingTexts, text);
}

std::optional<std::string> StoredConfiguration::groupText(std::string_view group) const {
    // A group that was never stored gives no value, so a caller can tell it apart from a group
    // stored with empty text.
    auto found = owned.find(std::string(group));
    if (found == owned.end()) return std::nullopt;
    return found->second.text;
}

}  // namespace kelvane::core
