#pragma once

#include <mutex>
#include <string>

#include "kelvane/core/speech/websocket.h"

namespace kelvane::http::websocket {

// A connection that was never begun: silent until its owner closes or destroys it, then reports once.
class RefusedWebSocket final : public core::IWebSocket {
public:
    RefusedWebSocket(core::IWebSocketSink& sink, core::WebSocketStatus status, std::string reason)
        : sink_(sink), status_(status), reason_(std::move(reason)) {}
    ~RefusedWebSocket() override { tell(); }

    bool sendBinary(std::span<const std::uint8_t>) override { return false; }
    bool sendText(std::string_view) override { return false; }
    bool isOpen() const override { return false; }
    std::uint64_t buffered() const override { return 0; }
    void close(std::chrono::milliseconds) override { tell(); }

private:
    void tell() {
        {
            std::lock_guard hold(lock_);
            if (told_) return;
            told_ = true;
        }
        sink_.closed(status_, reason_);
    }

    core::IWebSocketSink& sink_;
    const core::WebSocketStatus status_;
    const std::string reason_;
    std::mutex lock_;
    bool told_ = false;
};

}  // namespace kelvane::http::websocket
