#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::core {

// How a streaming service is reached over WebSocket; copied into each connection.
struct WebSocketEndpoint {
    std::string url;  // "ws" or "wss", query included
    NamedValues headers;
    std::string subprotocol;
    std::string secret;  // only hidden from logs
    std::int64_t handshakeSeconds = 10;
    std::int64_t pingSeconds = 15;  // 0 or less: no pings
    // How long a connection must stay open before the reconnection attempts count from 1 again.
    std::int64_t spareSeconds = 30;
    std::string proxy;
    std::uint32_t reconnectAttempts = 4;
    std::chrono::milliseconds firstWait{250};
    std::chrono::milliseconds longestWait{4000};

    // The address for log lines, which never carry a credential: the userinfo before "@" becomes "…"; a
    // secret of 8 bytes or more becomes "…" wherever it occurs, as itself or percent-encoded in either case,
    // and so does the value of every query parameter whose name holds "key", "token", "auth", "secret",
    // "password", "jwt" or "sig" in any case; with a shorter secret the query is cut to "?…".
    std::string redacted() const;

    bool operator==(const WebSocketEndpoint&) const = default;
};

enum class WebSocketStatus : std::int32_t {
    ok = 0,
    unauthorised = 1,
    unreachable = 2,
    refused = 3,
    untrusted = 4,
    timeout = 5,
    cancelled = 6,
    dropped = 7,
    failed = 8,
};

// "ok", "unauthorised", "unreachable", "refused", "untrusted", "timeout", "cancelled", "dropped"; "failed"
// for every other value.
std::string_view toString(WebSocketStatus status);
// Only "unreachable", "timeout" and "dropped" are retried.
bool worthReconnecting(WebSocketStatus status);
// 0 for attempt 0, then firstWait doubled once per later attempt, never above longestWait.
std::chrono::milliseconds reconnectWait(const WebSocketEndpoint& endpoint, std::uint32_t attempt);

// A connection's events. Calls come from the connection's input and supervisor threads, which may
// overlap; none may destroy the socket.
class IWebSocketSink {
public:
    virtual ~IWebSocketSink() = default;
    // Each time the connection opens, the first time and after every reconnection.
    virtual void opened() = 0;
    virtual void text(std::string_view message) = 0;
    virtual void binary(std::span<const std::uint8_t> message) = 0;
    // The connection went away; attempt (from 1) follows after the wait.
    virtual void reconnecting(std::uint32_t attempt, std::chrono::milliseconds wait) = 0;
    // The connection ended for good; at most once per socket.
    virtual void closed(WebSocketStatus status, std::string_view reason) = 0;
};

class IWebSocket {
public:
    virtual ~IWebSocket() = default;
    // True when the message was handed to the connection.
    virtual bool sendBinary(std::span<const std::uint8_t> message) = 0;
    virtual bool sendText(std::string_view message) = 0;
    virtual bool isOpen() const = 0;
    // Bytes accepted and not yet written.
    virtual std::uint64_t buffered() const = 0;
    // Closes for good and waits at most the deadline for the closing report.
    virtual void close(std::chrono::milliseconds deadline) = 0;
};

class IWebSocketFactory {
public:
    virtual ~IWebSocketFactory() = default;
    // Never empty: a connection that cannot be begun reports why to the sink when it is closed.
    virtual std::unique_ptr<IWebSocket> connect(const WebSocketEndpoint& endpoint, IWebSocketSink& sink) = 0;
};

}  // namespace kelvane::core
