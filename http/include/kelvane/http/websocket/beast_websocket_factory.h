#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kelvane/core/speech/websocket.h"

namespace kelvane::http {

// The system's WebSocket connector over Boost.Beast. Each socket reconnects by itself after the outcomes
// worth it and reports its end to the sink once. Holds nothing; connect may be called from any thread.
class BeastWebSocketFactory final : public core::IWebSocketFactory {
public:
    // A proxy, an empty address or a scheme other than "ws" or "wss" gives a socket that reports `refused`
    // when it is closed or destroyed, and nothing before.
    std::unique_ptr<core::IWebSocket> connect(const core::WebSocketEndpoint& endpoint,
                                              core::IWebSocketSink& sink) override;
};

// Why the client refuses this address before trying it ("this recogniser has no address", "the address is
// not a WebSocket address"); empty when it would try it.
std::string refusedAddress(std::string_view url);

// "Boost.Beast " and Boost's version, as "1.74.0".
std::string webSocketLibraryVersion();

}  // namespace kelvane::http
