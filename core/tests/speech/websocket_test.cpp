/*
 * Checks WebSocketEndpoint: how redacted() hides credentials in an address before it is logged,
 * how reconnectWait() spaces the attempts, and which statuses are worth reconnecting. Redaction is
 * judged only by the strings it returns. The endpoint's own secret is masked wherever it appears,
 * including percent-encoded forms in either letter case. Values of credential-like query
 * parameters are masked whatever their case, and the user part before "@" in the host is replaced.
 * A short or empty secret hides the whole query instead.
 */
#include "kelvane/core/speech/websocket.h"

#include <gtest/gtest.h>

namespace kelvane::core {
namespace {

using namespace std::chrono_literals;

// Builds an endpoint from only a URL and a secret, so every other field keeps its default.
WebSocketEndpoint websocketAt(std::string url, std::string secret) {
    WebSocketEndpoint endpoint;
    endpoint.url = std::move(url);
    endpoint.secret = std::move(secret);
    return endpoint;
}

TEST(WebSocketEndpoints, RedactedAddresses) {
    // A 32-character secret: long enough to be searched for inside the URL, unlike the "short" one
    // used below.
    const std::string key = "0123456789abcdef0123456789abcdef";
    struct Case {
        // logged is the exact text redacted() must return for that URL and secret.
        std::string url, secret, logged;
    } cases[] = {
        {"wss://h/v1?token=" + key + "&model=x", key, "wss://h/v1?token=…&model=x"},
        {"wss://h/" + key + "?a=" + key, key, "wss://h/…?a=…"},
        {"wss://h/v1?token=short&model=x", "short", "wss://h/v1?…"},
        {"wss://h/v1?token=abc", "", "wss://h/v1?…"},
        {"wss://h/v1", "short", "wss://h/v1"},
        {"wss://h/v1?model=other", key, "wss://h/v1?model=other"},
    };
    // The URL is streamed on failure so a broken case can be told apart.
    for (const auto& c : cases) EXPECT_EQ(websocketAt(c.url, c.secret).redacted(), c.logged) << c.url;
}

TEST(WebSocketEndpoints, RedactedAddressesCarryNoCredential) {
    // A base64 key: its "+", "/" and "=" usually travel percent-encoded.
    const std::string key = "ab+cd/ef0123456789==";
    // Cases where the secret is percent-encoded, only partly present, in the user part, or absent
    // behind credential-named parameters.
    struct Case {
        std::string url, secret, logged;
    } cases[] = {
        {"wss://h/v1?k=ab%2Bcd%2Fef0123456789%3D%3D&model=x", key, "wss://h/v1?k=…&model=x"},
        {"wss://h/v1?k=ab%2bcd%2fef0123456789%3d%3d&model=x", key, "wss://h/v1?k=…&model=x"},
        {"wss://h/ab+cd%2Fef0123456789=%3D/listen", key, "wss://h/…/listen"},
        {"wss://h/%61%62+cd/ef0123456789==", key, "wss://h/…"},
        {"wss://h/v1?k=ab%2Bcd%2Fef0123456789%3D", key, "wss://h/v1?k=ab%2Bcd%2Fef0123456789%3D"},
        {"wss://user:hunter2@h:443/v1?model=x", key, "wss://…@h:443/v1?model=x"},
        {"wss://" + key + "@h/v1", key, "wss://…@h/v1"},
        {"ws://h/v1?a=1&b@c=2", key, "ws://h/v1?a=1&b@c=2"},
        {"wss://h/v1?api_key=one&Access_Token=two&X-Amz-Signature=three&AUTHORIZATION=four&client_secret=five"
         "&password=six&jwt=seven&model=nova&language=en",
         key,
         "wss://h/v1?api_key=…&Access_Token=…&X-Amz-Signature=…&AUTHORIZATION=…&client_secret=…&password=…"
         "&jwt=…&model=nova&language=en"},
        {"wss://h/v1?api%5Fkey=one&model=x&&token&sig=#frag", key, "wss://h/v1?api%5Fkey=…&model=x&&token&sig=…#frag"},
        {"wss://user:pw@h/v1?token=abc&model=x", "short", "wss://…@h/v1?…"},
        {"wss://user:pw@h/v1", "", "wss://…@h/v1"},
    };
    // Each case is checked against its URL so that a failure names the address.
    for (const auto& c : cases) EXPECT_EQ(websocketAt(c.url, c.secret).redacted(), c.logged) << c.url;
}

TEST(WebSocketEndpoints, ReconnectWaits) {
    const WebSocketEndpoint defaults;
    // Attempt 0 waits nothing and attempt 1 waits firstWait. Each later attempt doubles the wait,
    // giving 250, 500, 1000 and 2000 ms, until longestWait caps it at 4000 ms.
    const std::chrono::milliseconds expected[] = {0ms, 250ms, 500ms, 1000ms, 2000ms, 4000ms, 4000ms};
    for (std::uint32_t n = 0; n < std::size(expected); ++n) EXPECT_EQ(reconnectWait(defaults, n), expected[n]) << n;
    // A huge attempt count must still return the cap.
    EXPECT_EQ(reconnectWait(defaults, 4000000000u), 4000ms);

    WebSocketEndpoint paced;
    paced.firstWait = 300ms;
    paced.longestWait = 1000ms;
    // With firstWait 300 ms and a 1000 ms cap, attempt 3 would be 1200 ms and is cut to 1000 ms.
    EXPECT_EQ(reconnectWait(paced, 1), 300ms);
    EXPECT_EQ(reconnectWait(paced, 3), 1000ms);
    // A firstWait above longestWait is cut to the cap from the first attempt on.
    paced.firstWait = 5000ms;
    EXPECT_EQ(reconnectWait(paced, 1), 1000ms);
}

TEST(WebSocketEndpoints, StatusTextsAndRetries) {
    // Values 0 to 8 have their own texts; value 9 is also expected to read "failed".
    const char* texts[] = {"ok",      "unauthorised", "unreachable", "refused", "untrusted",
                           "timeout", "cancelled",    "dropped",     "failed",  "failed"};
    for (int value = 0; value < 10; ++value) {
        const auto status = static_cast<WebSocketStatus>(value);
        EXPECT_EQ(toString(status), texts[value]);
        // Only unreachable, timeout and dropped are expected to make reconnecting worthwhile.
        EXPECT_EQ(worthReconnecting(status), status == WebSocketStatus::unreachable ||
                                                 status == WebSocketStatus::timeout ||
                                                 status == WebSocketStatus::dropped);
    }
}

}  // namespace
}  // namespace kelvane::core
