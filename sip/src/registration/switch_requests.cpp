/*
 * Decides which registered account, if any, may take an order from a given wire source. The
 * request must arrive over the account's registration flow, compared per transport, and must name
 * the account's user in the Request-URI unless it names no user. senderOf trims a From value down
 * to its address for logging.
 */
#include "registration/switch_requests.h"

#include <algorithm>

#include "kelvane/core/calls/dialling.h"

namespace kelvane::sip {
namespace {

bool switchRequestsSameWithoutCase(std::string_view a, std::string_view b) {
    // Uses an ASCII-only case fold; strings of unequal length compare false because std::equal is
    // given both ends.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto low = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        return low(x) == low(y);
    });
}

bool switchRequestsStreamTransport(core::SipTransport transport) {
    return transport == core::SipTransport::tcp || transport == core::SipTransport::tls;
}

}  // namespace

bool overRegistrationFlow(const WireEnd& source, const SwitchLine& line) {
    if (!line.registrarFlow) return false;
    const WireEnd& flow = *line.registrarFlow;
    if (!switchRequestsSameWithoutCase(source.transport, flow.transport)) return false;
    // On TCP or TLS the channel must match exactly, and an empty channel never matches, so the
    // same host and port over another connection is refused.
    if (switchRequestsStreamTransport(line.transport)) {
        return !source.channel.empty() && source.channel == flow.channel && source.host == flow.host &&
               source.port == flow.port;
    }
    // On UDP the port must be the registrar's, and the host may be the one that answered or any
    // address the switch host resolved to.
    if (source.port != flow.port || source.host.empty()) return false;
    return switchRequestsSameWithoutCase(source.host, flow.host) || core::fromTheSwitch(source.host, line.switchAddresses);
}

std::optional<std::size_t> lineTakingSwitchRequest(const WireEnd& source, std::string_view requestUser,
                                                   std::span<const SwitchLine> lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SwitchLine& line = lines[i];
        if (!line.registered || !overRegistrationFlow(source, line)) continue;
        // The first match in the given order wins; an empty user accepts any registered line on
        // the flow.
        if (requestUser.empty() || line.username == requestUser) return i;
    }
    return std::nullopt;
}

std::string senderOf(std::string_view from) {
    if (const auto open = from.find('<'); open != std::string_view::npos) {
        const auto close = from.find('>', open);
        // For example, "Desk <sip:201@pbx>;tag=x" gives "sip:201@pbx"; with no '>' everything
        // after '<' is kept.
        return std::string(from.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
    }
    // Without angle brackets the value is cut at the first ';', so "sip:201@pbx;tag=x" gives
    // "sip:201@pbx".
    return std::string(from.substr(0, from.find(';')));
}

}  // namespace kelvane::sip
