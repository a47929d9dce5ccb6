/*
 * Speaks Deepgram's listen streaming protocol. address builds the websocket URL from the wire
 * format, model, language and diarisation options; headers use the Token scheme; closing asks the
 * service to finalise and then to close. read sorts each incoming message by type. Results, or any
 * message with a channel, and TurnInfo messages add turns or partials to the caller's
 * StreamingHeard. Metadata marks the stream finished, Error marks it failed, and a few
 * housekeeping types are only understood. Word and window times arrive in seconds.
 */
#include "kelvane/http/providers/job_polling.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"
#include "streaming/stream_times.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::readOr;

// The service's own address, for endpoints that name none.
constexpr std::string_view kDeepgramStreamingPublicAddress = "wss://api.deepgram.com";

core::StreamingCapabilities deepgramCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = true;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.languages = {"en", "en-US", "en-GB", "en-AU", "en-IN", "en-NZ", "es", "es-419", "fr", "fr-CA",
                      "de", "de-CH", "it",    "pt",    "pt-BR", "nl",    "hi", "ja",     "ko", "zh",
                      "zh-CN", "zh-TW", "ru", "uk",    "sv",    "da",    "no", "fi",     "pl", "cs",
                      "sk", "el",    "tr",    "id",    "vi",    "th",    "ms", "ta",     "multi"};
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                    {core::AsrEncoding::pcm16, 8000, 1},
                    {core::AsrEncoding::pcm16, 48000, 1},
                    {core::AsrEncoding::mulaw, 8000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 10;
    caps.diarisation = true;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

std::vector<core::AsrWord> wordsOfAlternative(const json& alternative) {
    std::vector<core::AsrWord> words;
    const auto list = alternative.find("words");
    if (list == alternative.end() || !list->is_array()) return words;
    for (const auto& element : *list) {
        if (!element.is_object()) continue;
        core::AsrWord word;
        // The text is read from punctuated_word or word, and words with neither are skipped; times
        // are seconds here, converted with fromSeconds.
        word.text = streaming::firstString(element, "punctuated_word", "word");
        if (word.text.empty()) continue;
        word.start = streaming::fromSeconds(readOr<double>(element, "start", 0));
        word.end = streaming::fromSeconds(readOr<double>(element, "end", 0));
        word.confidence = readOr<double>(element, "confidence", 0);
        words.push_back(std::move(word));
    }
    return words;
}

// For TurnInfo messages only an EndOfTurn event becomes a turn, and it carries no words or key;
// any other event with text becomes a partial. The times come from the audio window, not from
// words.
void readTurnEvent(const json& message, StreamingHeard& heard) {
    std::string transcript = readOr<std::string>(message, "transcript", {});
    if (transcript.empty()) return;
    const auto start = streaming::fromSeconds(readOr<double>(message, "audio_window_start", 0));
    const auto end = streaming::fromSeconds(readOr<double>(message, "audio_window_end", 0));
    if (readOr<std::string>(message, "event", {}) == "EndOfTurn") {
        core::AsrTurn turn;
        turn.start = start;
        turn.end = end;
        turn.text = std::move(transcript);
        turn.confidence = readOr<double>(message, "end_of_turn_confidence", 0);
        heard.turns.push_back(std::move(turn));
    } else {
        core::AsrPartial partial;
        partial.start = start;
        partial.end = end;
        partial.text = std::move(transcript);
        heard.partials.push_back(std::move(partial));
    }
}

// Only the channel's first alternative is read, and an empty transcript adds nothing. The end is
// derived from start and duration through endAfter. Only a speech_final result settles a turn;
// every other result, interim ones included, is a partial.
void readResult(const json& message, StreamingHeard& heard) {
    const auto channel = message.find("channel");
    if (channel == message.end() || !channel->is_object()) return;
    const auto alternatives = channel->find("alternatives");
    if (alternatives == channel->end() || !alternatives->is_array() || alternatives->empty()) return;
    const json& alternative = alternatives->front();
    std::string transcript = readOr<std::string>(alternative, "transcript", {});
    if (transcript.empty()) return;
    const auto start = streaming::fromSeconds(readOr<double>(message, "start", 0));
    const auto end = streaming::endAfter(start, streaming::fromSeconds(readOr<double>(message, "duration", 0)));
    if (readOr<bool>(message, "speech_final", false)) {
        core::AsrTurn turn;
        turn.start = start;
        turn.end = end;
        turn.text = std::move(transcript);
        turn.confidence = readOr<double>(alternative, "confidence", 0);
        turn.words = wordsOfAlternative(alternative);
        heard.turns.push_back(std::move(turn));
    } else {
        core::AsrPartial partial;
        partial.start = start;
        partial.end = end;
        partial.text = std::move(transcript);
        partial.words = wordsOfAlternative(alternative);
        heard.partials.push_back(std::move(partial));
    }
}

class Deepgram final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "deepgram"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        return deepgramCapabilities();
    }

    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        std::string address = streaming::asSocket(
            endpoint.address.empty() ? std::string(kDeepgramStreamingPublicAddress) : endpoint.address, "/v1/listen");
        // Any non-mulaw encoding is announced as linear16; for pcm16 at 16000 with no options the
        // query is
        // ?encoding=linear16&sample_rate=16000&channels=1&interim_results=true&punctuate=true&smart_format=true&endpointing=300.
        address += "?encoding=";
        address += options.wire.encoding == core::AsrEncoding::mulaw ? "mulaw" : "linear16";
        address += "&sample_rate=" + std::to_string(options.wire.sampleRate);
        address += "&channels=1&interim_results=true&punctuate=true&smart_format=true&endpointing=300";
        // Model and language are percent-encoded and left out when empty; diarize is added only
        // when asked for.
        if (!endpoint.model.empty()) address += "&model=" + percentEncoded(endpoint.model);
        if (!options.language.empty()) address += "&language=" + percentEncoded(options.language);
        if (options.diarise) address += "&diarize=true";
        return address;
    }

    core::NamedValues headers(const core::AsrEndpoint& endpoint) const override {
        // Unlike the AssemblyAI adapter, the secret is sent behind the Token scheme word.
        return authorization("Authorization", "Token ", endpoint.secret);
    }

    Messages closing(std::uint64_t) const override {
        // The argument is ignored; Finalize is always sent before CloseStream.
        return {R"({"type":"Finalize"})", R"({"type":"CloseStream"})"};
    }

    void read(std::string_view text, StreamingHeard& heard) override {
        const json message = parseJson(text);
        // A frame that is not a JSON object leaves heard untouched, shape included.
        if (!message.is_object()) return;
        heard.shape = readOr<std::string>(message, "type", {});
        const std::string_view kind = heard.shape;
        // An Error fails the session with the text read from description or message, or "refused"
        // when there is none.
        if (kind == "Error") {
            heard.understood = true;
            heard.failure = core::AsrStatus::failed;
            heard.message = streaming::firstString(message, "description", "message");
            if (heard.message.empty()) heard.message = "refused";
        } else if (kind == "Metadata") {
            heard.understood = true;
            // Metadata is taken as the end of the stream.
            heard.finished = true;
        } else if (kind == "TurnInfo") {
            heard.understood = true;
            readTurnEvent(message, heard);
        } else if (kind == "Results" || message.contains("channel")) {
            heard.understood = true;
            readResult(message, heard);
        } else if (kind == "SpeechStarted" || kind == "UtteranceEnd" || kind == "Warning" || kind == "KeepAlive") {
            // These types are understood and otherwise ignored; any other type leaves understood
            // unset.
            heard.understood = true;
        }
    }
};

}  // namespace

// Each call gives a new, independent instance.
std::unique_ptr<IStreamingProtocol> makeDeepgramStreaming() {
    return std::make_unique<Deepgram>();
}

}  // namespace kelvane::http
