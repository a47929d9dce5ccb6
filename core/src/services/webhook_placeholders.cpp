/*
 * Lists the placeholder names a URL template may use, reports bracketed names outside that list,
 * and rewrites older spellings of renamed placeholders to the current ones. kNames holds the same
 * 17 names webhookFields produces, so the two lists must change together.
 */
#include "kelvane/core/services/webhook_placeholders.h"

#include <algorithm>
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

constexpr std::array<std::string_view, 17> kNames{
    "event",     "id",         "direction",  "state",       "number",    "name",
    "uri",       "dialed",     "account",    "account_id",  "event_ts",  "duration_s",
    "reason",    "answered_by", "seance_id", "callstart_ts", "callstate_ts",
};

}  // namespace

std::span<const std::string_view> webhookPlaceholders() { return kNames; }

// Scans brackets the way fillTemplate does, so it reports what would stay unfilled. Repeats are
// reported each time, and "[]" gives an empty name.
std::vector<std::string> unknownPlaceholders(std::string_view urlTemplate) {
    std::vector<std::string> unknown;
    std::size_t from = 0;
    while (true) {
        const std::size_t open = urlTemplate.find('[', from);
        if (open == std::string_view::npos) break;
        const std::size_t close = urlTemplate.find(']', open + 1);
        if (close == std::string_view::npos) break;
        // Brackets do not nest: the name starts after the last "[" before the "]".
        const std::size_t start = urlTemplate.rfind('[', close) + 1;
        const std::string_view name = urlTemplate.substr(start, close - start);
        if (std::find(kNames.begin(), kNames.end(), name) == kNames.end()) unknown.emplace_back(name);
        from = close + 1;
    }
    return unknown;
}

// Plain case-sensitive replacement of whole bracketed spellings. Example: "?t=[at]&d=[duration]"
// becomes "?t=[event_ts]&d=[duration_s]".
std::string renamedPlaceholders(std::string_view urlTemplate) {
    std::string text(urlTemplate);
    for (const auto& [older, current] : kRenamed) {
        std::string renamed;
        renamed.reserve(text.size());
        std::size_t from = 0;
        // from moves past each match, so text just inserted is never searched again within the
        // same pair.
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
