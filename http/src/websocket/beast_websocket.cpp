#include "websocket/beast_websocket.h"

#include "kelvane/core/runtime/logging.h"

namespace kelvane::http::websocket {

using core::WebSocketStatus;
using std::chrono::milliseconds;

BeastWebSocket::BeastWebSocket(const core::WebSocketEndpoint& endpoint, core::IWebSocketSink& sink)
    : endpoint_(endpoint), sink_(sink), link_(endpoint_, *this), supervisor_([this] { supervise(); }) {}

BeastWebSocket::~BeastWebSocket() {
    close(milliseconds{500});
    supervisor_.join();
}

bool BeastWebSocket::queue(std::string message, bool binary) {
    if (!open_) return false;
    buffered_ += message.size();
    link_.send(std::move(message), binary);
    return true;
}

bool BeastWebSocket::sendBinary(std::span<const std::uint8_t> message) {
    return queue(std::string(reinterpret_cast<const char*>(message.data()), message.size()), true);
}

bool BeastWebSocket::sendText(std::string_view message) {
    return queue(std::string(message), false);
}

bool BeastWebSocket::isOpen() const {
    return open_;
}

std::uint64_t BeastWebSocket::buffered() const {
    return buffered_;
}

void BeastWebSocket::close(milliseconds deadline) {
    {
        std::lock_guard hold(lock_);
        if (stopping_) return;
        stopping_ = true;
    }
    open_ = false;
    // Asked before the supervisor wakes, so the far end hears this code and reason.
    link_.close(1000, "going");
    wake_.notify_all();
    if (deadline <= milliseconds{0}) return;
    std::unique_lock hold(lock_);
    if (!wake_.wait_for(hold, deadline, [this] { return told_; }))
        core::Logger::instance().log(core::LogLevel::warning, "websocket",
                                     "the socket to " + endpoint_.redacted() + " did not close inside its deadline");
}

void BeastWebSocket::supervise() {
    std::unique_lock hold(lock_);
    link_.begin(current_);
    for (;;) {
        wake_.wait(hold, [this] { return dropped_ || stopping_; });
        if (stopping_) break;
        dropped_ = false;
        const WebSocketStatus status = status_;
        const std::string reason = reason_;
        hold.unlock();
        if (!core::worthReconnecting(status) || attempts_ >= endpoint_.reconnectAttempts) {
            report(status, reason);
            return;
        }
        const std::uint32_t attempt = ++attempts_;
        const milliseconds wait = core::reconnectWait(endpoint_, attempt);
        sink_.reconnecting(attempt, wait);
        hold.lock();
        if (wake_.wait_for(hold, wait, [this] { return stopping_; })) break;
        dropped_ = false;
        link_.begin(++current_);
    }
    hold.unlock();
    link_.close(1000, "");
    report(WebSocketStatus::cancelled, "closed from here");
}

void BeastWebSocket::report(WebSocketStatus status, const std::string& reason) {
    bool told = false;
    {
        std::lock_guard hold(lock_);
        told = told_;
        told_ = true;
    }
    if (!told) sink_.closed(status, reason);
    wake_.notify_all();
}

void BeastWebSocket::linkOpened(std::uint64_t attempt) {
    {
        std::lock_guard hold(lock_);
        if (attempt != current_ || stopping_) return;
        openedAt_ = std::chrono::steady_clock::now();
        open_ = true;
    }
    sink_.opened();
}

void BeastWebSocket::linkText(std::uint64_t, std::string_view message) {
    sink_.text(message);
}

void BeastWebSocket::linkBinary(std::uint64_t, std::span<const std::uint8_t> message) {
    sink_.binary(message);
}

void BeastWebSocket::linkEnded(std::uint64_t attempt, WebSocketStatus status, std::string reason) {
    {
        std::lock_guard hold(lock_);
        if (attempt != current_) return;
        if (openedAt_ && std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - *openedAt_)
                                 .count() >= endpoint_.spareSeconds)
            attempts_ = 0;
        openedAt_.reset();
        open_ = false;
        status_ = status;
        reason_ = std::move(reason);
        dropped_ = true;
    }
    wake_.notify_all();
}

void BeastWebSocket::linkWritten(std::uint64_t bytes) {
    buffered_ -= bytes;
}

}  // namespace kelvane::http::websocket
