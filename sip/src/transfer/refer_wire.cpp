/*
 * Puts the call's seance into a blind-transfer target and reads transfer progress out of the far
 * end's NOTIFYs. targetWithSeance adds the seance as a URI header only when it is a UUID.
 * referStepIn checks the start line and the Event header with the trace's helpers, then parses the
 * status line of the body.
 */
#include "transfer/refer_wire.h"

#include <cctype>
#include <charconv>

#include "kelvane/core/runtime/text.h"
#include "trace/trace_wire.h"

namespace kelvane::sip {
namespace {

// The body follows the first CRLF blank line, or else a bare LF one; with neither there is no body
// and no step.
std::string_view referWireBodyOf(std::string_view message) {
    if (const auto at = message.find("\r\n\r\n"); at != std::string_view::npos) return message.substr(at + 4);
    if (const auto at = message.find("\n\n"); at != std::string_view::npos) return message.substr(at + 2);
    return {};
}

// Matches a lower-case word at the front ignoring the text's case, and only when followed by the
// end, ';', space or tab: "Refer;id=5" matches "refer", "referral" does not.
bool startsWithWord(std::string_view text, std::string_view word) {
    if (text.size() < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return text.size() == word.size() || text[word.size()] == ';' || text[word.size()] == ' ' ||
           text[word.size()] == '\t';
}

}  // namespace

bool seanceUnfit(std::string_view seance) {
    // An empty seance is not unfit: there is simply nothing to add.
    return !seance.empty() && !core::isUuid(seance);
}

std::string targetWithSeance(std::string_view target, std::string_view seance) {
    // "sip:bob@h" with seance u gives "<sip:bob@h?X-Seance-Id=u>"; "<sip:bob@h?a=b>" gives
    // "<sip:bob@h?a=b&X-Seance-Id=u>". Brackets are stripped only when both ends carry them.
    if (seance.empty() || target.empty() || seanceUnfit(seance)) return std::string(target);
    std::string_view bare = target;
    if (bare.size() > 1 && bare.front() == '<' && bare.back() == '>') bare = bare.substr(1, bare.size() - 2);
    std::string text(bare);
    text += text.find('?') == std::string::npos ? '?' : '&';
    text += "X-Seance-Id=";
    text += seance;
    return "<" + text + ">";
}

std::optional<ReferStep> referStepIn(std::string_view notify) {
    const auto start = startLineOf(notify);
    if (!start || !start->request || start->method != "NOTIFY") return std::nullopt;
    // "o" is the compact form of Event.
    const auto event = headerValue(notify, "Event", "o");
    if (!event || !startsWithWord(*event, "refer")) return std::nullopt;
    std::string_view body = referWireBodyOf(notify);
    const auto lineEnd = body.find_first_of("\r\n");
    const std::string_view line = body.substr(0, lineEnd);
    if (!line.starts_with("SIP/2.0 ")) return std::nullopt;
    std::string_view rest = line.substr(8);
    ReferStep step;
    // "SIP/2.0 180 Ringing" gives 180 and reason "Ringing"; a code outside 100 to 699 or not a
    // number gives nothing.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), step.status);
    if (error != std::errc() || step.status < 100 || step.status > 699) return std::nullopt;
    rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    step.reason = std::string(rest);
    const auto state = headerValue(notify, "Subscription-State");
    step.final = state && startsWithWord(*state, "terminated");
    return step;
}

}  // namespace kelvane::sip
