#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kelvane/core/speech/streaming.h"
#include "kelvane/core/speech/websocket.h"
#include "kelvane/http/streaming/streaming_protocol.h"

namespace kelvane::http {

// One live recognition over a WebSocket, driven by one adapter: the caller's session and the socket's sink
// at once. Sink calls never happen under the session's lock; the sink must outlive the session and must
// not destroy it from inside a call.
class StreamingSession final : public core::IStreamingAsrSession, public core::IWebSocketSink {
public:
    // Connects at once through the factory; connecting goes on on the client's threads. The factory's
    // connect must not call the sink before it returns.
    StreamingSession(core::IWebSocketFactory& factory, std::unique_ptr<IStreamingProtocol> adapter,
                     const core::AsrEndpoint& endpoint, core::StreamingOptions options,
                     core::IStreamingAsrSink& sink, std::function<bool()> cancelled);
    ~StreamingSession() override;
    StreamingSession(const StreamingSession&) = delete;
    StreamingSession& operator=(const StreamingSession&) = delete;

    // Never queues: audio before the service is ready is dropped (and accepted), audio while the socket
    // is down is refused.
    bool send(std::chrono::milliseconds at, std::span<const std::int16_t> samples) override;
    // Sends the closing messages, waits up to 600 ms for a last turn, then finishes and closes.
    void drain() override;
    void turnEnded() override;
    bool listening() const override;

    void opened() override;
    void text(std::string_view message) override;
    void binary(std::span<const std::uint8_t> message) override;
    void reconnecting(std::uint32_t attempt, std::chrono::milliseconds wait) override;
    void closed(core::WebSocketStatus status, std::string_view reason) override;

private:
    void deliver(StreamingHeard& heard);
    void finish(core::AsrStatus status, std::string text);
    core::IWebSocket* currentSocket() const;
    void trace(std::string_view arrow, std::string_view message) const;
    void sendMessages(core::IWebSocket& socket, const IStreamingProtocol::Messages& messages, bool binary) const;

    std::unique_ptr<IStreamingProtocol> adapter_;
    const core::AsrEndpoint endpoint_;
    const core::StreamingOptions options_;
    core::IStreamingAsrSink& sink_;
    const std::function<bool()> cancelled_;
    const std::string type_;
    std::unique_ptr<core::IWebSocket> socket_;

    mutable std::mutex lock_;
    std::condition_variable changed_;  // a turn was stored or the session finished
    bool open_ = false;
    bool ready_ = false;
    bool heldBack_ = false;
    bool finished_ = false;
    bool draining_ = false;
    // The service closed after the closing messages, as Vosk and Deepgram do; the socket must not try again.
    bool endedWhileDraining_ = false;
    std::vector<core::AsrTurn> turns_;
    std::string language_;
    std::int64_t spent_ = 0;
    std::chrono::milliseconds latestAudio_{0};
    std::chrono::milliseconds turnStart_{0};
    std::string frame_;
    std::uint64_t audioSent_ = 0;
    std::vector<std::string> loggedShapes_;
    std::vector<std::string> remarks_;
    std::vector<std::pair<std::string, std::uint64_t>> shapeCounts_;
};

}  // namespace kelvane::http
