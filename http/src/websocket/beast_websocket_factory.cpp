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
    if (const std::string refusal = refusedAddress(endpoint.url); !refusal.empty()) return refused(refusal.c_str());
    return std::make_unique<websocket::BeastWebSocket>(endpoint, sink);
}

std::string refusedAddress(std::string_view url) {
    if (url.empty()) return "this recogniser has no address";
    const std::string_view scheme = url.substr(0, url.find(':'));
    if (scheme != "ws" && scheme != "wss") return "the address is not a WebSocket address";
    return {};
}

std::string webSocketLibraryVersion() {
    return "Boost.Beast " + std::to_string(BOOST_VERSION / 100000) + "." + std::to_string(BOOST_VERSION / 100 % 1000) +
           "." + std::to_string(BOOST_VERSION % 100);
}

}  // namespace kelvane::http
