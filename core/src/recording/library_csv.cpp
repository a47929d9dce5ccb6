/*
 * Renders recordings as CSV. The header row uses the caller's column titles, then each recording
 * gets one row with its local start time, whole seconds, tags joined by semicolons and counts as
 * text. Every field passes through csvField, which defuses formula cells and applies CSV quoting.
 * Rows end in CRLF.
 */
#include "kelvane/core/recording/library_csv.h"

#include <array>
#include <cstdio>

#include "kelvane/core/recording/recording.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::core {
namespace {

bool needsQuotes(std::string_view text) {
    if (text.find_first_of(",\"\r\n") != std::string_view::npos) return true;
    // A leading space or formula character also forces quotes, so the apostrophe that csvField
    // adds ends up inside the quotes.
    return !text.empty() && std::string_view(" +-=@").find(text.front()) != std::string_view::npos;
}

// Spreadsheets run a cell that begins with one of these.
bool runsAsFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

std::string localTime(std::chrono::system_clock::time_point time) {
    const std::tm parts = localParts(time);
    std::array<char, 64> text{};
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d %02d:%02d:%02d", parts.tm_year + 1900,
                  parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    return text.data();
}

std::string joined(const std::vector<std::string>& codes) {
    std::string text;
    for (const auto& code : codes) {
        if (!text.empty()) text += ';';
        text += code;
    }
    return text;
}

void writeRow(std::string& out, std::initializer_list<std::string_view> fields) {
    bool first = true;
    for (auto field : fields) {
        if (!first) out += ',';
        first = false;
        out += csvField(field);
    }
    out += "\r\n";
}

}  // namespace

std::string csvField(std::string_view text) {
    const bool quoted = needsQuotes(text);
    std::string field;
    // The apostrophe is added before quoting, so =1+1 becomes '=1+1, which is then quoted because
    // its first byte is "=".
    if (runsAsFormula(text)) field += '\'';
    field += text;
    if (!quoted) return field;
    std::string out(1, '"');
    for (char c : field) {
        // Embedded quotes are doubled: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string renderLibraryCsv(std::span<const Recording> recordings, const LibraryColumns& columns) {
    std::string out;
    writeRow(out, {columns.when, columns.direction, columns.party, columns.number, columns.account,
                   columns.seconds, columns.category, columns.tags, columns.flags, columns.language,
                   columns.summary});
    for (const auto& r : recordings) {
        const std::string when = localTime(r.started_at);
        // Integer division truncates, so 59999 ms shows as 59.
        const std::string seconds = std::to_string(r.duration_ms / 1000);
        const std::string tags = joined(r.tags);
        const std::string flags = std::to_string(r.red_flag_count);
        writeRow(out, {when, r.direction == CallDirection::incoming ? columns.incoming : columns.outgoing,
                       r.remote_name, r.remote_number, r.account_id, seconds, r.category_code, tags, flags,
                       r.content_language, r.super_summary});
    }
    return out;
}

}  // namespace kelvane::core
