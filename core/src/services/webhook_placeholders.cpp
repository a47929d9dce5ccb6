#include "kelvane/core/services/webhook_placeholders.h"

#include <array>
#include <utility>

namespace kelvane::core {

namespace {

// Older names first; the order matters because each pair works on the result of the one before.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kRenamed{{
    {"[accountId]", "[account_id]"},
    {"[at]", "[event_ts]"},
    {"[duration]", "[duration_s]"},
    {"[answeredBy]", "[answered_by]"},
    {"[seanceId]", "[seance_id]"},
}};

}  // namespace

std::string renamedPlaceholders(std::string_view urlTemplate) {
    std::string text(urlTemplate);
    for (const auto& [older, current] : kRenamed) {
        std::string renamed;
        renamed.reserve(text.size());
        std::size_t from = 0;
        for (std::size_t at = text.find(older); at != std::string::npos; at = text.find(older, from)) {
            renamed.append(text, from, at - from);
            renamed.append(current);
            from = at + older.size();
        }
        renamed.append(text, from);
        text = std::move(renamed);
    }
    return text;
}

}  // namespace kelvane::core
