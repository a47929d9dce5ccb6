#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kelvane/core/speech/websocket.h"

namespace kelvane::http::websocket {

// What one connection attempt tells its socket, from the I/O thread. Each attempt carries the number it
// was started with, so late news from an abandoned attempt can be told apart.
class ILinkEvents {
public:
    virtual ~ILinkEvents() = default;
    virtual void linkOpened(std::uint64_t attempt) = 0;
    virtual void linkText(std::uint64_t attempt, std::string_view message) = 0;
    virtual void linkBinary(std::uint64_t attempt, std::span<const std::uint8_t> message) = 0;
    // At most once per attempt: how it ended.
    virtual void linkEnded(std::uint64_t attempt, core::WebSocketStatus status, std::string reason) = 0;
    // Bytes of accepted messages that were written or given up.
    virtual void linkWritten(std::uint64_t bytes) = 0;
};

// The network side of one socket: an I/O context on a thread of its own that runs one connection attempt
// at a time. Every operation may be called from any thread; the work happens on the I/O thread, in the
// order asked.
class LinkRunner {
public:
    LinkRunner(const core::WebSocketEndpoint& endpoint, ILinkEvents& events);
    // Lets a closing handshake finish (for a bounded time) and joins the I/O thread.
    ~LinkRunner();
    LinkRunner(const LinkRunner&) = delete;
    LinkRunner& operator=(const LinkRunner&) = delete;

    // Abandons the current attempt, if any, and begins a new one under that number.
    void begin(std::uint64_t attempt);
    // Queues one message on the current attempt; its bytes are reported written or given up later.
    void send(std::string message, bool binary);
    // Closes the current attempt with a close frame when it is open; the attempt reports nothing more.
    void close(std::uint16_t code, std::string reason);

private:
    struct Io;
    std::unique_ptr<Io> io_;
};

}  // namespace kelvane::http::websocket
