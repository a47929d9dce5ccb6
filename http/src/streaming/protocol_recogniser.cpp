/*
 * Wraps one adapter maker as a recogniser. Questions about type, capabilities and address go to
 * one adapter made at construction. Each opened session and each probe gets a fresh adapter from
 * the maker, because adapters keep per-session state. probe opens a real session against a
 * ProbeSink and reports whether it reached listening within eight seconds.
 */
#include "kelvane/http/streaming/protocol_recogniser.h"

#include "kelvane/core/speech/recogniser_catalogue.h"
#include "kelvane/http/streaming/streaming_session.h"
#include "kelvane/http/websocket/beast_websocket_factory.h"
#include "streaming/probe_sink.h"

namespace kelvane::http {
namespace {

using core::AsrStatus;

// How long probe waits for listening or finishing before it reports unavailable.
constexpr std::chrono::seconds kProbeWait{8};

}  // namespace

ProtocolRecogniser::ProtocolRecogniser(core::IWebSocketFactory& factory, Maker maker)
    : factory_(factory), maker_(maker), adapter_(maker()) {}

std::string_view ProtocolRecogniser::type() const {
    return adapter_->type();
}

core::StreamingCapabilities ProtocolRecogniser::capabilities(const core::AsrEndpoint& endpoint) const {
    return adapter_->capabilities(endpoint);
}

std::unique_ptr<core::IStreamingAsrSession> ProtocolRecogniser::open(const core::AsrEndpoint& endpoint,
                                                                     const core::StreamingOptions& options,
                                                                     core::IStreamingAsrSink& sink,
                                                                     const core::CancelPredicate& cancelled) {
    return std::make_unique<StreamingSession>(factory_, maker_(), endpoint, options, sink, cancelled);
}

core::AsrProbe ProtocolRecogniser::probe(const core::AsrEndpoint& endpoint) {
    core::StreamingOptions options;
    // When wireFor yields a wire for 16000, that wire is used; otherwise the options keep their
    // default wire.
    if (const auto wire = core::wireFor(adapter_->capabilities(endpoint), 16000)) options.wire = *wire;

    core::AsrProbe answer;
    // The client would report such an address only once the socket is closed: answered here, unsent.
    if (std::string refusal = refusedAddress(adapter_->address(endpoint, options)); !refusal.empty()) {
        answer.status = AsrStatus::unsupported;
        answer.message = std::move(refusal);
        return answer;
    }

    streaming::ProbeSink sink;
    auto session = std::make_unique<StreamingSession>(factory_, maker_(), endpoint, options, sink,
                                                      core::CancelPredicate{});
    const streaming::ProbeSink::Seen seen = sink.wait(kProbeWait);
    // Ends the session while the sink is still alive; what was seen had already been copied.
    session.reset();

    // Listening wins over finishing, so a session that listened and then failed still counts as
    // ok.
    if (seen.listening) {
        answer.ok = true;
        answer.message = "the socket opened and the configuration was accepted";
    } else if (seen.finished) {
        answer.status = seen.finished->status;
        // A finish with no error text still gets a message.
        answer.message = seen.finished->error.empty() ? "nothing answered" : seen.finished->error;
    } else {
        answer.status = AsrStatus::unavailable;
        answer.message = "nothing answered";
    }
    return answer;
}

}  // namespace kelvane::http
