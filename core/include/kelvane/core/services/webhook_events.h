#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/services/webhook_transport.h"
#include "kelvane/core/settings/settings_groups.h"

namespace kelvane::core {

// What an event tells besides the call itself.
struct WebhookContext {
    std::string accountId;  // the account identity's first text
    std::string account;    // the account's address
    std::string name;       // the contact name found for the far end
    std::chrono::system_clock::time_point at{};
    std::int64_t duration = 0;  // whole seconds of conversation
};

using WebhookFields = std::vector<std::pair<std::string, std::string>>;

// The seventeen (name, value) pairs of an event, in the order of `webhookPlaceholders`.
WebhookFields webhookFields(const CallInfo& call, std::string event, const WebhookContext& context);

// The template with each bracketed field name replaced by the field's percent-encoded value; other
// bracketed text stays, and a "[" never closed keeps the rest as it is.
std::string fillTemplate(std::string_view urlTemplate, const WebhookFields& fields);
// One compact JSON object of string members, names in ascending byte order.
std::string webhookJson(const WebhookFields& fields);
// "name=value" pairs joined by "&", both percent-encoded; no leading "?".
std::string webhookQuery(const WebhookFields& fields);
// The request for an event, or none when the settings are off, have no address or silence it.
std::optional<WebhookRequest> webhookFor(const WebhookSettings& settings, const WebhookFields& fields,
                                         std::string event, std::string secret);

// The text without line breaks (LF, VT, FF, CR, U+0085, U+2028, U+2029), blanks and tabs trimmed.
std::string asOneLine(std::string_view text);

}  // namespace kelvane::core
