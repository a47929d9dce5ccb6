/*
 * Turns a call and its context into ordered name and value pairs and builds the webhook request
 * from them. webhookFor picks the form from the settings. Methods other than GET get a JSON body
 * at the plain URL. GET uses the filled URL template when one is set, and otherwise appends the
 * fields to the URL as a query string. Values placed in a URL are percent-encoded byte by byte,
 * and only letters, digits and "-", ".", "_", "~" are kept. asOneLine stands apart and strips line
 * breaks from text.
 */
#include "kelvane/core/services/webhook_events.h"

#include <nlohmann/json.hpp>

#include "kelvane/core/calls/auto_answer.h"
#include "kelvane/core/calls/dialling.h"
#include "kelvane/core/runtime/text.h"

namespace kelvane::core {

namespace {

bool staysAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// Each byte is encoded on its own as "%" and two upper-case hex digits. A space becomes "%20",
// never "+", and each byte of a multi-byte UTF-8 character is escaped separately.
void appendEncoded(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (staysAsIs(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
}

// The zero time point means unset and yields an empty text rather than "0".
std::string millisecondsOrEmpty(std::chrono::system_clock::time_point time) {
    if (time == std::chrono::system_clock::time_point{}) return {};
    return unixMilliseconds(time);
}

}  // namespace

// The query string follows the order of these pairs. A context name replaces the call's remote
// name only when it is not empty, and "number" is only the user part of the remote URI.
WebhookFields webhookFields(const CallInfo& call, std::string event, const WebhookContext& context) {
    return {
        {"event", std::move(event)},
        {"id", call.uuid},
        {"direction", call.direction == CallDirection::incoming ? "in" : "out"},
        {"state", std::string(standingOf(call))},
        {"number", sipUserPart(call.remoteUri)},
        {"name", context.name.empty() ? call.remoteName : context.name},
        {"uri", call.remoteUri},
        {"dialed", call.dialed},
        {"account", context.account},
        {"account_id", context.accountId},
        {"event_ts", millisecondsOrEmpty(context.at)},
        {"duration_s", std::to_string(context.duration)},
        {"reason", std::string(toString(call.end.reason))},
        {"answered_by", std::string(toString(call.autoAnswer))},
        {"seance_id", call.seanceId},
        {"callstart_ts", millisecondsOrEmpty(call.firstReportedAt)},
        {"callstate_ts", millisecondsOrEmpty(call.standingSince)},
    };
}

std::string fillTemplate(std::string_view urlTemplate, const WebhookFields& fields) {
    std::string out;
    out.reserve(urlTemplate.size());
    std::size_t at = 0;
    while (at < urlTemplate.size()) {
        const std::size_t open = urlTemplate.find('[', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = urlTemplate.find(']', open + 1);
        if (close == std::string_view::npos) break;
        // Brackets do not nest: the name begins after the last "[" before the "]".
        const std::size_t start = urlTemplate.rfind('[', close);
        // Everything before the chosen "[" is copied literally, including any earlier "[" without
        // its own "]".
        out.append(urlTemplate.substr(at, start - at));
        const std::string_view name = urlTemplate.substr(start + 1, close - start - 1);
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == name; });
        if (field != fields.end())
            appendEncoded(out, field->second);
        else
            out.append(urlTemplate.substr(start, close - start + 1));
        at = close + 1;
    }
    out.append(urlTemplate.substr(std::min(at, urlTemplate.size())));
    return out;
}

// nlohmann::json objects keep their keys sorted, so the body lists fields by name, and a repeated
// name keeps its last value. With the replace handler, invalid UTF-8 comes out as U+FFFD instead
// of making dump throw.
std::string webhookJson(const WebhookFields& fields) {
    nlohmann::json body = nlohmann::json::object();
    for (const auto& [name, value] : fields) body[name] = value;
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Names and values are both encoded, and the pairs are joined by "&" in field order. No fields
// give an empty text.
std::string webhookQuery(const WebhookFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        appendEncoded(out, name);
        out.push_back('=');
        appendEncoded(out, value);
    }
    return out;
}

std::optional<WebhookRequest> webhookFor(const WebhookSettings& settings, const WebhookFields& fields,
                                         std::string event, std::string secret) {
    // Nothing is built when hooks are off, no URL is set, or the event is not wanted. The URL must
    // be set even when a GET template is used.
    if (!settings.enabled || settings.url.empty() || !settings.wants(event)) return std::nullopt;
    WebhookRequest request;
    request.method = settings.method;
    // The secret travels only as a header, and only when both the secret and the header name are
    // set.
    if (!secret.empty() && !settings.headerName.empty())
        request.headers.emplace_back(settings.headerName, std::move(secret));
    if (settings.method != HttpMethod::get) {
        request.url = settings.url;
        request.body = webhookJson(fields);
    } else if (!settings.urlTemplate.empty()) {
        request.url = fillTemplate(settings.urlTemplate, fields);
    } else {
        request.url = settings.url;
        // "?" is added only when the URL has none yet, otherwise "&", so existing parameters are
        // kept.
        request.url += settings.url.find('?') == std::string::npos ? '?' : '&';
        request.url += webhookQuery(fields);
    }
    return request;
}

// Deletes line breaks rather than replacing them, so "a\nb" becomes "ab". These are LF, VT, FF, CR
// and the UTF-8 forms of NEL, LINE SEPARATOR and PARAGRAPH SEPARATOR. It then trims spaces and
// tabs at both ends, and text of only such characters becomes empty.
std::string asOneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n' || c == '\v' || c == '\f' || c == '\r') continue;
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x85) {
            ++i;
            continue;
        }
        if (c == 0xE2 && i + 2 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0x80 &&
            (static_cast<unsigned char>(text[i + 2]) == 0xA8 || static_cast<unsigned char>(text[i + 2]) == 0xA9)) {
            i += 2;
            continue;
        }
        out.push_back(text[i]);
    }
    const std::size_t first = out.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const std::size_t last = out.find_last_not_of(" \t");
    return out.substr(first, last - first + 1);
}

}  // namespace kelvane::core
