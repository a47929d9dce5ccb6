/*
 * Builds the SpeechKit streaming recogniser from a fixed capability set and the shared gRPC
 * transport, which it holds by reference for itself and every session it opens. open hands each
 * caller a YandexSession that runs one call on that transport. probe opens a throwaway session
 * with default options and a ProbeSink, waits for what that sink sees, ends the session, and turns
 * what was seen into an answer.
 */
#include "kelvane/http/streaming/yandex_streaming.h"

#include "streaming/probe_sink.h"
#include "streaming/yandex_session.h"

namespace kelvane::http {
namespace {

using core::AsrEncoding;
using core::AsrStatus;

// How long probe waits for the throwaway session to show whether it is listening or has finished.
constexpr std::chrono::seconds kProbeWait{8};

// Built fresh on each call and the same for every endpoint, since capabilities() ignores its
// argument.
core::StreamingCapabilities yandexCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = true;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.languages = {"ru", "en", "kk", "uz", "de", "fr", "it", "es", "pt", "nl",
                      "pl", "tr", "fi", "sv", "da", "nb", "he", "ar", "hy", "ka"};
    caps.formats = {{AsrEncoding::pcm16, 16000, 1}, {AsrEncoding::pcm16, 8000, 1}, {AsrEncoding::pcm16, 48000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 0;
    caps.diarisation = false;
    caps.diarisationFlag = true;
    return caps;
}

class YandexStreaming final : public core::IStreamingAsr {
public:
    explicit YandexStreaming(core::IGrpcTransport& transport) : transport_(transport) {}

    std::string_view type() const override { return "yandex"; }

    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        return yandexCapabilities();
    }

    std::unique_ptr<core::IStreamingAsrSession> open(const core::AsrEndpoint& endpoint,
                                                     const core::StreamingOptions& options,
                                                     core::IStreamingAsrSink& sink,
                                                     const core::CancelPredicate& cancelled) override {
        return std::make_unique<yandex::YandexSession>(transport_, endpoint, options, sink, cancelled);
    }

    // Example: nothing answers within 8 s, so nothing finished and nothing listened, and the
    // answer is unavailable with "nothing accepted a stream at that address".
    core::AsrProbe probe(const core::AsrEndpoint& endpoint) override {
        streaming::ProbeSink sink;
        auto session = std::make_unique<yandex::YandexSession>(transport_, endpoint, core::StreamingOptions{}, sink,
                                                               core::CancelPredicate{});
        const streaming::ProbeSink::Seen seen = sink.wait(kProbeWait);
        // Half-closes first, then destroys the session while the sink, declared before it, is
        // still alive to hear the ending; seen was already copied out.
        session->drain();
        session.reset();

        core::AsrProbe answer;
        // An ok or cancelled ending is no failure here, so the answer then rests only on whether
        // the session was listening.
        if (seen.finished && seen.finished->status != AsrStatus::ok && seen.finished->status != AsrStatus::cancelled) {
            answer.status = seen.finished->status;
            answer.message = seen.finished->error.empty() ? "the recogniser would not open a stream"
                                                          : seen.finished->error;
            return answer;
        }
        answer.ok = seen.listening;
        answer.status = seen.listening ? AsrStatus::ok : AsrStatus::unavailable;
        answer.message =
            seen.listening ? "SpeechKit accepted the stream" : "nothing accepted a stream at that address";
        return answer;
    }

private:
    core::IGrpcTransport& transport_;
};

}  // namespace

// The single way to build this recogniser; the transport must outlive it.
std::unique_ptr<core::IStreamingAsr> makeYandexStreaming(core::IGrpcTransport& transport) {
    return std::make_unique<YandexStreaming>(transport);
}

}  // namespace kelvane::http
