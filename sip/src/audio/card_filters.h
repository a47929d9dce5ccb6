#pragma once

#include <mediastreamer2/msfilter.h>

#include <memory>

#include "kelvane/sip/bridge/call_port.h"

namespace kelvane::sip {

// The two ends of a call's sound card in mediastreamer2's graph, at a fixed 16 kHz mono (the stack
// resamples to the codec itself). The reader hands the call what the bridge sends it, paced by the
// ticker's time; the writer hands the bridge what the far end sent. Each keeps the port it was made
// with, so a card given to another call later never mixes the two. A null port makes an idle end:
// silence out, everything in dropped.
MSFilter* makeCardReader(MSFactory* factory, std::shared_ptr<CallPort> port);
MSFilter* makeCardWriter(MSFactory* factory, std::shared_ptr<CallPort> port);

}  // namespace kelvane::sip
