#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "kelvane/core/speech/websocket.h"
#include "websocket/link.h"

namespace kelvane::http::websocket {

// A supervised WebSocket: the link's I/O thread reads, writes and reports opens and outcomes; the
// supervisor thread alone decides on reconnections and reports the end, once.
class BeastWebSocket final : public core::IWebSocket, private ILinkEvents {
public:
    BeastWebSocket(const core::WebSocketEndpoint& endpoint, core::IWebSocketSink& sink);
    // Closes with a deadline of 500 ms and waits for both threads.
    ~BeastWebSocket() override;
    BeastWebSocket(const BeastWebSocket&) = delete;
    BeastWebSocket& operator=(const BeastWebSocket&) = delete;

    bool sendBinary(std::span<const std::uint8_t> message) override;
    bool sendText(std::string_view message) override;
    bool isOpen() const override;
    std::uint64_t buffered() const override;
    void close(std::chrono::milliseconds deadline) override;

private:
    void linkOpened(std::uint64_t attempt) override;
    void linkText(std::uint64_t attempt, std::string_view message) override;
    void linkBinary(std::uint64_t attempt, std::span<const std::uint8_t> message) override;
    void linkEnded(std::uint64_t attempt, core::WebSocketStatus status, std::string reason) override;
    void linkWritten(std::uint64_t bytes) override;

    void supervise();
    void report(core::WebSocketStatus status, const std::string& reason);
    bool queue(std::string message, bool binary);

    const core::WebSocketEndpoint endpoint_;
    core::IWebSocketSink& sink_;

    std::mutex lock_;
    std::condition_variable wake_;
    bool dropped_ = false;
    bool stopping_ = false;
    bool told_ = false;
    core::WebSocketStatus status_ = core::WebSocketStatus::failed;
    std::string reason_;
    std::uint64_t current_ = 1;  // the number of the connection attempt whose news counts

    // When the connection now open opened; empty while it is not.
    std::optional<std::chrono::steady_clock::time_point> openedAt_;

    // Reconnections since a connection last stayed open for the endpoint's spareSeconds: a far end that
    // drops every connection at once is not retried for ever.
    std::atomic<std::uint32_t> attempts_{0};
    std::atomic<bool> open_{false};
    std::atomic<std::uint64_t> buffered_{0};

    LinkRunner link_;  // after the state above: its thread calls back into it
    std::thread supervisor_;
};

}  // namespace kelvane::http::websocket
