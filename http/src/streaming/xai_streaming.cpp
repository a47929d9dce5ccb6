/*
 * Speaks xAI's realtime speech-to-text websocket. address() carries every setting as a query item,
 * including tuning values checked against the service's ranges, and headers() carries a bearer
 * token. read() sorts events into errors, readiness, session ends and text. Text becomes a partial
 * or a turn depending on "transcript.done" or "speech_final". Closing sends a finalize request and
 * then an audio-done message, in that order. The adapter keeps no state between messages.
 */
#include <locale>
#include <sstream>

#include "kelvane/core/runtime/logging.h"
#include "kelvane/http/providers/endpoint_knob.h"
#include "kelvane/http/providers/job_polling.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"
#include "streaming/stream_times.h"
#include "streaming/streaming_words.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::firstString;
using streaming::readOr;

// Used when the endpoint names no address of its own.
constexpr std::string_view kXaiStreamingPublicAddress = "wss://api.x.ai";
constexpr std::string_view kXaiStreamingRefused = "the recogniser refused the session";

core::StreamingCapabilities xaiCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = true;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "tr", "ar", "hi", "ja",
                      "ko", "zh", "id", "vi", "sv", "da", "no", "fi", "cs", "el", "he", "ro", "hu", "th"};
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                    {core::AsrEncoding::pcm16, 8000, 1},
                    {core::AsrEncoding::pcm16, 24000, 1},
                    {core::AsrEncoding::pcm16, 48000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 20;
    caps.diarisation = true;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

void appendItem(std::string& address, std::string_view item) {
    // The first item starts the query with '?' and each later one adds '&'. An address that
    // already holds a query is therefore continued, not restarted.
    address += address.find('?') == std::string::npos ? '?' : '&';
    address += item;
}

// A tuning value from the endpoint's parameters, sent only when it is one number within the service's range;
// anything else is left out with a warning naming the parameter and what it said.
void appendKnob(std::string& address, const core::AsrEndpoint& endpoint, std::string_view name, double lowest,
                double highest) {
    const std::string text = endpointKnob(endpoint, name);
    if (text.empty()) return;
    std::istringstream stream(text);
    // The classic locale makes "0.5" read the same whatever the global locale is.
    stream.imbue(std::locale::classic());
    double value = 0;
    stream >> value;
    // The whole text must be one number: "0.5" passes, while "0.5x", "abc" and "0.5 " (with a
    // trailing space) fail. The bounds are inclusive, so a smart_turn of exactly 0 or 1 is sent.
    const bool whole = !stream.fail() && stream.peek() == std::char_traits<char>::eof();
    if (whole && value >= lowest && value <= highest) {
        // Encoded like every other value, so that white space the number was read past cannot break the
        // request line; a plain number goes out as configured.
        appendItem(address, std::string(name) + "=" + percentEncoded(text));
        return;
    }
    const core::LogAttribute attributes[] = {{"parameter", name}, {"said", text}};
    core::Logger::instance().log(
        core::LogLevel::warning, "realtime",
        "xai: a parameter from the recogniser's row is outside what the service takes, so nothing was sent for it",
        attributes);
}

class XaiStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "xai"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override { return xaiCapabilities(); }

    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        std::string address =
            streaming::asSocket(endpoint.address.empty() ? std::string(kXaiStreamingPublicAddress) : endpoint.address, "/v1/stt");
        // An empty result from asSocket is returned as is, without query items.
        if (address.empty()) return address;
        if (!endpoint.model.empty()) appendItem(address, "model=" + percentEncoded(endpoint.model));
        // Any encoding other than mu-law is announced as pcm.
        appendItem(address, options.wire.encoding == core::AsrEncoding::mulaw ? "encoding=mulaw" : "encoding=pcm");
        appendItem(address, "sample_rate=" + std::to_string(options.wire.sampleRate));
        if (!options.language.empty()) appendItem(address, "language=" + percentEncoded(options.language));
        appendItem(address, "interim_results=true");
        if (options.diarise) appendItem(address, "diarize=true");
        // smart_turn must lie within [0, 1] and smart_turn_timeout within [1, 5000]; anything else
        // is logged and left out.
        appendKnob(address, endpoint, "smart_turn", 0, 1);
        appendKnob(address, endpoint, "smart_turn_timeout", 1, 5000);
        return address;
    }

    core::NamedValues headers(const core::AsrEndpoint& endpoint) const override {
        return authorization("Authorization", "Bearer ", endpoint.secret);
    }

    Messages closing(std::uint64_t) const override { return {R"({"type":"finalize"})", R"({"type":"audio.done"})"}; }

    // read() reports readiness through heard.ready when a "transcript.created" event arrives.
    bool waitsToBeTold() const override { return true; }

    void read(std::string_view text, StreamingHeard& heard) override {
        const json message = parseJson(text);
        if (!message.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        // The event name comes from "type" or else "event". It is kept as the shape even when the
        // event turns out not to be understood.
        heard.shape = firstString(message, "type", "event");
        const std::string& kind = heard.shape;
        if (kind == "error" || kind == "session.error") {
            heard.understood = true;
            heard.failure = core::AsrStatus::failed;
            heard.message = firstString(message, "message", "error", "detail");
            if (heard.message.empty()) heard.message = kXaiStreamingRefused;
        } else if (kind == "transcript.created") {
            heard.understood = true;
            heard.ready = true;
        } else if (kind == "session.updated" || kind == "session.created" || kind == "speech.started") {
            heard.understood = true;
        } else if (kind == "session.closed") {
            heard.understood = true;
            heard.finished = true;
        } else if (kind == "transcript.done" && firstString(message, "text", "transcript").empty()) {
            heard.understood = true;
            heard.finished = true;
        } else {
            readText(message, kind, heard);
        }
    }

private:
    static void readText(const json& message, const std::string& kind, StreamingHeard& heard) {
        std::string text = firstString(message, "text", "transcript", "delta");
        if (text.empty()) {
            // An event without text is understood only for session.*, transcript.* and "pong"
            // kinds, so unknown kinds stay visible to the caller.
            heard.understood = kind.starts_with("session.") || kind.starts_with("transcript.") || kind == "pong";
            return;
        }
        heard.understood = true;
        const double seconds = readOr<double>(message, "start", 0);
        const double duration = readOr<double>(message, "duration", 0);
        // A "start" of exactly 0 counts as absent and falls back to "start_ms".
        const bool startInSeconds = seconds > 0;
        const auto start = startInSeconds ? streaming::fromSeconds(seconds)
                                          : streaming::fromMilliseconds(readOr<double>(message, "start_ms", 0));
        std::chrono::milliseconds end;
        // Without a positive duration, "end_ms" is used. A start in seconds adds the duration in
        // seconds, e.g. start 2.5 and duration 1.2 give 3700 ms.
        if (!(duration > 0))
            end = streaming::fromMilliseconds(readOr<double>(message, "end_ms", 0));
        else if (startInSeconds)
            end = streaming::fromSeconds(duration + seconds);
        else  // a start in milliseconds: the duration counts from it
            end = streaming::endAfter(start, streaming::fromSeconds(duration));
        const bool done = kind == "transcript.done";
        // Text is a partial unless the event is "transcript.done" or marked speech_final.
        if (!done && !readOr<bool>(message, "speech_final", false)) {
            core::AsrPartial partial;
            partial.start = start;
            partial.end = end;
            partial.text = std::move(text);
            partial.words = streaming::wordsOf(message, "words");
            heard.partials.push_back(std::move(partial));
            return;
        }
        core::AsrTurn turn;
        turn.start = start;
        turn.end = end;
        turn.text = std::move(text);
        turn.confidence = readOr<double>(message, "confidence", 0);
        turn.language = readOr<std::string>(message, "language", {});
        turn.words = streaming::wordsOf(message, "words");
        heard.turns.push_back(std::move(turn));
        // Only "transcript.done" ends the stream; a speech_final turn leaves it open.
        heard.finished = done;
    }
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeXaiStreaming() {
    return std::make_unique<XaiStreaming>();
}

}  // namespace kelvane::http
