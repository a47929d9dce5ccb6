#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/services/grpc_transport.h"
#include "kelvane/core/speech/streaming.h"

namespace kelvane::http::yandex {

// One live recognition over a SpeechKit gRPC call: the caller's session and the call's sink at once. The
// session options go out as soon as the call exists (the transport sends them once it is connected), since
// many servers send their response headers only with their first answer, after reading them. Audio waits
// for the service's answer. Sink calls never happen under the session's lock.
class YandexSession final : public core::IStreamingAsrSession, public core::IGrpcStreamSink {
public:
    // The call starts here; the transport's open must not call this sink before it returns.
    YandexSession(core::IGrpcTransport& transport, const core::AsrEndpoint& endpoint,
                  const core::StreamingOptions& options, core::IStreamingAsrSink& sink,
                  core::CancelPredicate cancelled);
    // Ends the call; the sink hears cancelled "closed from here" unless the session had finished.
    ~YandexSession() override;
    YandexSession(const YandexSession&) = delete;
    YandexSession& operator=(const YandexSession&) = delete;

    bool send(std::chrono::milliseconds at, std::span<const std::int16_t> samples) override;
    // Half-closes the call: answers still arriving are delivered.
    void drain() override;
    // The call exists, the session options were written, the service answered and the session goes on.
    bool listening() const override;

    void opened() override;
    void message(std::string_view body) override;
    void closed(int code, std::string_view message) override;

    // The call's metadata for an endpoint: "authorization" (by the "auth" setting) before "x-folder-id".
    static std::vector<std::pair<std::string, std::string>> metadataFor(const core::AsrEndpoint& endpoint);

private:
    void finish(core::AsrStatus status, std::string sentence);

    core::IStreamingAsrSink& sink_;
    const core::StreamingOptions options_;
    const core::CancelPredicate cancelled_;
    const std::string model_;

    mutable std::mutex lock_;
    std::unique_ptr<core::IGrpcStream> stream_;
    std::vector<core::AsrTurn> turns_;
    std::vector<std::string> shapesReported_;
    std::vector<std::string> remarksLogged_;
    std::chrono::milliseconds latest_{0};
    std::uint32_t nextFinal_ = 0;
    bool optionsWritten_ = false;
    bool answered_ = false;
    bool drained_ = false;
    bool finished_ = false;
};

}  // namespace kelvane::http::yandex
