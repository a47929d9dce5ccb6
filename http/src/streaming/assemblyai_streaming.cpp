/*
 * Speaks AssemblyAI's v3 streaming protocol. address builds the websocket URL from the wire sample
 * rate and encoding and asks for formatted turns; headers send the secret bare; closing sends a
 * single Terminate message. read parses each incoming text frame into the caller's StreamingHeard.
 * It marks the frame understood, failed or finished by its type, and adds a turn or a partial for
 * each Turn message. The capabilities are fixed and do not depend on the endpoint.
 */
#include <cmath>
#include <limits>

#include "kelvane/http/providers/job_polling.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::firstString;
using streaming::readOr;

// Used when the endpoint names no address.
constexpr std::string_view kPublicAddress = "wss://streaming.assemblyai.com";

core::StreamingCapabilities assemblyAiCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = true;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = false;  // the service finds the language itself
    caps.tellsLanguage = true;
    caps.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk",
                      "tr", "fi", "ja", "ko", "zh", "hi", "vi", "id", "multi"};
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                    {core::AsrEncoding::pcm16, 8000, 1},
                    {core::AsrEncoding::mulaw, 8000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 0;
    caps.diarisation = false;
    caps.diarisationFlag = true;
    caps.shortestSend = std::chrono::milliseconds{50};
    return caps;
}

// The service's turn number when it is one a turn's key can hold: a number from 0 up to the key's largest
// value. Anything else leaves the turn without one.
std::optional<std::uint32_t> turnOrder(const json& message) {
    const auto order = message.find("turn_order");
    if (order == message.end() || !order->is_number()) return std::nullopt;
    // Unsigned, signed and floating JSON numbers are each range-checked in their own type before
    // narrowing, so 4294967296 or -1 gives none rather than a wrapped value.
    if (order->is_number_unsigned()) {
        const auto value = order->get<std::uint64_t>();
        if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return static_cast<std::uint32_t>(value);
    }
    if (order->is_number_integer()) {
        const auto value = order->get<std::int64_t>();
        if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
        return static_cast<std::uint32_t>(value);
    }
    const double value = order->get<double>();
    // A double is kept only if it is non-negative and, once truncated, no larger than the key: 3.9
    // gives 3, while -0.5 and NaN give none, since NaN fails every comparison.
    if (!(value >= 0) || !(std::trunc(value) <= std::numeric_limits<std::uint32_t>::max())) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// Word times come in milliseconds here.
std::vector<core::AsrWord> turnWords(const json& message) {
    std::vector<core::AsrWord> words;
    const auto list = message.find("words");
    if (list == message.end() || !list->is_array()) return words;
    for (const auto& element : *list) {
        if (!element.is_object()) continue;
        core::AsrWord word;
        // The text is read from text or word; words with neither are skipped, and each kept word
        // keeps its own confidence.
        word.text = firstString(element, "text", "word");
        if (word.text.empty()) continue;
        word.start = streaming::fromMilliseconds(readOr<double>(element, "start", 0));
        word.end = streaming::fromMilliseconds(readOr<double>(element, "end", 0));
        word.confidence = readOr<double>(element, "confidence", 0);
        words.push_back(std::move(word));
    }
    return words;
}

// A message with empty text adds nothing. The times span from the first word's start to the last
// word's end, both 0 when there are no words, and settled turns take the service's turn_order as
// their key.
void readTurn(const json& message, StreamingHeard& heard) {
    std::string text = firstString(message, "transcript", "text");
    if (text.empty()) return;
    auto words = turnWords(message);
    const std::chrono::milliseconds start = words.empty() ? std::chrono::milliseconds{0} : words.front().start;
    const std::chrono::milliseconds end = words.empty() ? std::chrono::milliseconds{0} : words.back().end;
    // Only the formatted end of a turn settles it; the unformatted one before it is still a partial.
    if (readOr<bool>(message, "end_of_turn", false) && readOr<bool>(message, "turn_is_formatted", false)) {
        core::AsrTurn turn;
        turn.start = start;
        turn.end = end;
        turn.text = std::move(text);
        turn.words = std::move(words);
        turn.confidence = readOr<double>(message, "end_of_turn_confidence", 0);
        turn.key = turnOrder(message);
        heard.turns.push_back(std::move(turn));
    } else {
        core::AsrPartial partial;
        partial.start = start;
        partial.end = end;
        partial.text = std::move(text);
        partial.words = std::move(words);
        heard.partials.push_back(std::move(partial));
    }
}

class AssemblyAiStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "assemblyai"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        return assemblyAiCapabilities();
    }

    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        std::string address =
            streaming::asSocket(endpoint.address.empty() ? std::string(kPublicAddress) : endpoint.address, "/v3/ws");
        // The query is joined with '&' when the address already carries one, so parameters already
        // in it survive.
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += "sample_rate=" + std::to_string(options.wire.sampleRate);
        // Any encoding other than mulaw is announced as pcm_s16le; for example, pcm16 at 16000
        // adds sample_rate=16000&encoding=pcm_s16le&format_turns=true.
        address += options.wire.encoding == core::AsrEncoding::mulaw ? "&encoding=pcm_mulaw" : "&encoding=pcm_s16le";
        address += "&format_turns=true";
        if (!endpoint.model.empty()) address += "&speech_model=" + percentEncoded(endpoint.model);
        return address;
    }

    // The bare secret, without a scheme word.
    core::NamedValues headers(const core::AsrEndpoint& endpoint) const override {
        // An empty secret sends no Authorization header at all.
        if (endpoint.secret.empty()) return {};
        return {{"Authorization", endpoint.secret}};
    }

    // The argument is ignored; closing is always the one Terminate message.
    Messages closing(std::uint64_t) const override { return {R"({"type":"Terminate"})"}; }

    void read(std::string_view text, StreamingHeard& heard) override {
        const json message = parseJson(text);
        if (!message.is_object()) {
            // A frame that is not a JSON object still gets a shape, so the caller can tell what
            // arrived, but it is not understood.
            heard.shape = "(not json)";
            return;
        }
        heard.shape = readOr<std::string>(message, "type", {});
        const std::string& kind = heard.shape;
        // Only these four types set understood, and any other type records just its shape. An
        // Error fails the session with the service's text or a fallback sentence, and a
        // Termination finishes it.
        if (kind == "Error") {
            heard.understood = true;
            heard.failure = core::AsrStatus::failed;
            heard.message = firstString(message, "error", "message");
            if (heard.message.empty()) heard.message = "the recogniser refused the session";
        } else if (kind == "Begin") {
            heard.understood = true;
        } else if (kind == "Termination") {
            heard.understood = true;
            heard.finished = true;
        } else if (kind == "Turn") {
            heard.understood = true;
            readTurn(message, heard);
        }
    }
};

}  // namespace

// Each call gives a new, independent instance.
std::unique_ptr<IStreamingProtocol> makeAssemblyAiStreaming() {
    return std::make_unique<AssemblyAiStreaming>();
}

}  // namespace kelvane::http
