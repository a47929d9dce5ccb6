#include "kelvane/core/speech/websocket.h"

#include <algorithm>

namespace kelvane::core {

std::string WebSocketEndpoint::redacted() const {
    constexpr std::string_view hidden = "…";
    if (secret.size() >= 8) {
        std::string out = url;
        for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + 1))
            out.replace(at, secret.size(), hidden);
        return out;
    }
    const std::size_t query = url.find('?');
    if (query == std::string::npos) return url;
    return url.substr(0, query) + "?" + std::string(hidden);
}

std::string_view toString(WebSocketStatus status) {
    switch (status) {
        case WebSocketStatus::ok: return "ok";
        case WebSocketStatus::unauthorised: return "unauthorised";
        case WebSocketStatus::unreachable: return "unreachable";
        case WebSocketStatus::refused: return "refused";
        case WebSocketStatus::untrusted: return "untrusted";
        case WebSocketStatus::timeout: return "timeout";
        case WebSocketStatus::cancelled: return "cancelled";
        case WebSocketStatus::dropped: return "dropped";
        default: return "failed";
    }
}

bool worthReconnecting(WebSocketStatus status) {
    return status == WebSocketStatus::unreachable || status == WebSocketStatus::timeout ||
           status == WebSocketStatus::dropped;
}

std::chrono::milliseconds reconnectWait(const WebSocketEndpoint& endpoint, std::uint32_t attempt) {
    if (attempt == 0) return std::chrono::milliseconds{0};
    std::chrono::milliseconds wait = endpoint.firstWait;
    for (std::uint32_t doubled = 1; doubled < attempt; ++doubled) {
        if (wait <= std::chrono::milliseconds{0} || wait >= endpoint.longestWait) break;
        wait *= 2;
    }
    return std::min(wait, endpoint.longestWait);
}

}  // namespace kelvane::core
