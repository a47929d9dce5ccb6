#pragma once

#include <linphone/core.h>

namespace kelvane::sip {

// Names the program in the SDP of every offer and answer: the product as the session name ("s=") and
// the user agent as one "a=tool" line. Params made from a call carry the attribute already and are
// not given a second.
void stampSdp(LinphoneCallParams* params);

}  // namespace kelvane::sip
