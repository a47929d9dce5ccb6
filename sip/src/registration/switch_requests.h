#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/settings/account_config.h"
#include "trace/trace_wire.h"

namespace kelvane::sip {

// One account as the switch check sees it, copied on the loop's thread.
struct SwitchLine {
    std::string accountId;
    std::string username;
    core::SipTransport transport = core::SipTransport::udp;
    bool registered = false;
    std::vector<std::string> switchAddresses;  // the switch host and what it resolved to
    std::optional<WireEnd> registrarFlow;      // where the registrar accepted the registration
};

// Whether a request came over the line's own registration flow: for TCP and TLS the very connection
// the registration went over; for UDP the registrar's port, from the address that answered the
// REGISTER or one the switch host resolved to. A source address alone is never enough.
bool overRegistrationFlow(const WireEnd& source, const SwitchLine& line);

// The first registered line, in the given order, that a request from `source` over its registration
// flow may command, and whose user name is the Request-URI's user (any, when that is empty).
std::optional<std::size_t> lineTakingSwitchRequest(const WireEnd& source, std::string_view requestUser,
                                                   std::span<const SwitchLine> lines);

// The address of a "From" header value, for the log: display name and parameters dropped.
std::string senderOf(std::string_view fromHeader);

}  // namespace kelvane::sip
