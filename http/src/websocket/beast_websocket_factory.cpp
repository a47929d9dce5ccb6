#include "kelvane/http/websocket/beast_websocket_factory.h"

#include <boost/version.hpp>

#include "websocket/beast_websocket.h"
#include "websocket/refused_websocket.h"

namespace kelvane::http {

std::unique_ptr<core::IWebSocket> BeastWebSocketFactory::connect(const core::WebSocketEndpoint& endpoint,
                                                                 core::IWebSocketSink& sink) {
    using websocket::RefusedWebSocket;
    const auto refused = [&](const char* reason) {
        return std::make_unique<RefusedWebSocket>(sink, core::WebSocketStatus::refused, reason);
    };
    if (!endpoint.proxy.empty()) return refused("realtime recognition cannot go through an HTTP proxy yet");
    if (endpoint.url.empty()) return refused("this recogniser has no address");
    const std::string_view scheme = std::string_view(endpoint.url).substr(0, endpoint.url.find(':'));
    if (scheme != "ws" && scheme != "wss") return refused("the address is not a WebSocket address");
    return std::make_unique<websocket::BeastWebSocket>(endpoint, sink);
}

std::string webSocketLibraryVersion() {
    return "Boost.Beast " + std::to_string(BOOST_VERSION / 100000) + "." + std::to_string(BOOST_VERSION / 100 % 1000) +
           "." + std::to_string(BOOST_VERSION % 100);
}

}  // namespace kelvane::http
