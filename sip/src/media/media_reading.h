#pragma once

#include <linphone/core.h>

#include <optional>
#include <string_view>

#include "kelvane/core/calls/call_backend.h"

namespace kelvane::sip {

// One call's media reading, or nothing when it has no readable audio stream. The stack exposes no
// RTP addresses: they come from the call's last SDP each way (the far end's as negotiated). The maxima
// are left to the table that keeps the readings.
std::optional<core::CallMediaStats> readMediaOf(LinphoneCall* call, std::string_view localSdp,
                                                std::string_view remoteSdp);

}  // namespace kelvane::sip
