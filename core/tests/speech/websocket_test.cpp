#include "kelvane/core/speech/websocket.h"

#include <gtest/gtest.h>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

WebSocketEndpoint at(std::string url, std::string secret) {
    WebSocketEndpoint endpoint;
    endpoint.url = std::move(url);
    endpoint.secret = std::move(secret);
    return endpoint;
}

TEST(WebSocketEndpoints, RedactedAddresses) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    struct Case {
        std::string url, secret, logged;
    } cases[] = {
        {"wss://h/v1?token=" + key + "&model=x", key, "wss://h/v1?token=…&model=x"},
        {"wss://h/" + key + "?a=" + key, key, "wss://h/…?a=…"},
        {"wss://h/v1?token=short&model=x", "short", "wss://h/v1?…"},
        {"wss://h/v1?token=abc", "", "wss://h/v1?…"},
        {"wss://h/v1", "short", "wss://h/v1"},
        {"wss://h/v1?token=other", key, "wss://h/v1?token=other"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.url, c.secret).redacted(), c.logged) << c.url;
}

TEST(WebSocketEndpoints, ReconnectWaits) {
    const WebSocketEndpoint defaults;
    const std::chrono::milliseconds expected[] = {0ms, 250ms, 500ms, 1000ms, 2000ms, 4000ms, 4000ms};
    for (std::uint32_t n = 0; n < std::size(expected); ++n) EXPECT_EQ(reconnectWait(defaults, n), expected[n]) << n;
    EXPECT_EQ(reconnectWait(defaults, 4000000000u), 4000ms);

    WebSocketEndpoint paced;
    paced.firstWait = 300ms;
    paced.longestWait = 1000ms;
    EXPECT_EQ(reconnectWait(paced, 1), 300ms);
    EXPECT_EQ(reconnectWait(paced, 3), 1000ms);
    paced.firstWait = 5000ms;
    EXPECT_EQ(reconnectWait(paced, 1), 1000ms);
}

TEST(WebSocketEndpoints, StatusTextsAndRetries) {
    const char* texts[] = {"ok",      "unauthorised", "unreachable", "refused", "untrusted",
                           "timeout", "cancelled",    "dropped",     "failed",  "failed"};
    for (int value = 0; value < 10; ++value) {
        const auto status = static_cast<WebSocketStatus>(value);
        EXPECT_EQ(toString(status), texts[value]);
        EXPECT_EQ(worthReconnecting(status), status == WebSocketStatus::unreachable ||
                                                 status == WebSocketStatus::timeout ||
                                                 status == WebSocketStatus::dropped);
    }
}

}  // namespace
}  // namespace kelvane::core
