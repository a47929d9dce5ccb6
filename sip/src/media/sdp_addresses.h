#pragma once

#include <string>
#include <string_view>

namespace kelvane::sip {

// The RTP address of the first audio stream of an SDP body, "host:port" (IPv6 in brackets): the port
// of its "m=audio" line and the address of the "c=" line that applies to it (the stream's own, else
// the session's). Empty when the body has no audio stream or no address for it.
std::string audioAddressIn(std::string_view sdp);

}  // namespace kelvane::sip
