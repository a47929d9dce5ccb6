#pragma once

#include <linphone/core.h>

#include <span>
#include <vector>

#include "kelvane/core/audio/codecs.h"
#include "media/codec_order.h"

namespace kelvane::sip {

// The stack's audio codecs in its order, with their flags.
std::vector<StackCodec> stackCodecs(LinphoneCore* core);
// Offered ones first, each group in the stack's order; empty without a core.
std::vector<core::CodecInfo> offeredCodecs(LinphoneCore* core);
// Orders and switches the stack's codecs as the plan says and logs what is offered; nothing without
// a core.
void applyCodecPlan(LinphoneCore* core, std::span<const core::CodecChoice> choices);

}  // namespace kelvane::sip
