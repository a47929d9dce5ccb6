#pragma once

#include <memory>

#include "kelvane/core/speech/streaming.h"
#include "kelvane/core/speech/websocket.h"
#include "kelvane/http/streaming/streaming_protocol.h"

namespace kelvane::http {

// A WebSocket speech service's adapter as a streaming recogniser: every session gets a fresh adapter from
// the maker and a StreamingSession over the factory, which must outlive the recogniser. Holds nothing that
// changes; any thread may use it.
class ProtocolRecogniser final : public core::IStreamingAsr {
public:
    using Maker = std::unique_ptr<IStreamingProtocol> (*)();

    ProtocolRecogniser(core::IWebSocketFactory& factory, Maker maker);

    std::string_view type() const override;
    core::StreamingCapabilities capabilities(const core::AsrEndpoint& endpoint) const override;
    // Never empty: connection failures reach the sink as its finished result.
    std::unique_ptr<core::IStreamingAsrSession> open(const core::AsrEndpoint& endpoint,
                                                     const core::StreamingOptions& options,
                                                     core::IStreamingAsrSink& sink,
                                                     const core::CancelPredicate& cancelled) override;
    // Success once the socket opened and the opening messages were offered; an address the client would not
    // try is answered at once, silence after 8 s.
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override;

private:
    core::IWebSocketFactory& factory_;
    const Maker maker_;
    const std::unique_ptr<IStreamingProtocol> adapter_;  // answers type, capabilities and the probe's address
};

}  // namespace kelvane::http
