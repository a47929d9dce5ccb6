/*
 * By default a port gives no audio and ignores the mix it is handed.
 */
#include "kelvane/sip/bridge/bridge_port.h"

namespace kelvane::sip {

bool BridgePort::produce(std::int16_t*) { return false; }

void BridgePort::consume(std::uint64_t, const std::int16_t*) {}

}  // namespace kelvane::sip
