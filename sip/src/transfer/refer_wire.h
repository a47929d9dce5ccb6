#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kelvane/core/calls/call_backend.h"

namespace kelvane::sip {

// The seance rides inside the transfer target as the URI header "X-Seance-Id"; the far end turns URI
// headers into headers of its INVITE, so only a seance that is a UUID goes along. The target comes
// back in angle brackets when the seance was added, unchanged otherwise.
std::string targetWithSeance(std::string_view target, std::string_view seance);
// A seance that `targetWithSeance` leaves out.
bool seanceUnfit(std::string_view seance);

// One step of a transfer of ours, as the far end's NOTIFY (Event: refer) tells it in its
// "message/sipfrag" body: the status line of the new call, final once the subscription ends.
struct ReferStep {
    int status = 0;
    std::string reason;
    bool final = false;
};
// Nothing for any other message, or a body without a status line.
std::optional<ReferStep> referStepIn(std::string_view notify);

}  // namespace kelvane::sip
