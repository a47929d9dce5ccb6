/*
 * Adapts a JSON-over-websocket real-time transcription service. It lists the capabilities, builds
 * the socket address with an optional region, sends a StartRecognition message on opening and an
 * EndOfStream message on closing. read sorts each incoming message by its message field. Final
 * transcripts build up an utterance in the adapter, partial transcripts are shown on top of it,
 * and EndOfUtterance or EndOfTranscript hands the utterance on as a turn. EndOfStream carries the
 * count of audio blocks the session sent.
 */
#include <algorithm>

#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::readOr;

// The region of an endpoint goes in front of this host: "eu2" makes "eu2.rt.speechmatics.com".
constexpr std::string_view kPublicHost = "rt.speechmatics.com";
constexpr std::string_view kSpeechmaticsStreamingRefused = "the recogniser refused the session";

// Built anew on each call. No turn from this adapter carries a language, which matches
// tellsLanguage being false.
core::StreamingCapabilities speechmaticsCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = true;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = false;
    caps.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl", "hr",
                      "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "no", "et", "lv", "lt", "id", "vi",
                      "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms", "ca", "ga", "mt"};
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                    {core::AsrEncoding::pcm16, 8000, 1},
                    {core::AsrEncoding::pcm16, 44100, 1},
                    {core::AsrEncoding::mulaw, 8000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 0;
    caps.diarisation = true;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

// Final pieces gather into one utterance until the service marks its end.
class SpeechmaticsStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "speechmatics"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        return speechmaticsCapabilities();
    }

    // The region goes in front of the public host only when the address contains that host and
    // does not already contain the region. With region "eu2", "eu2." is inserted just before the
    // host. Any other address is returned as asSocket left it.
    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        std::string address = streaming::asSocket(endpoint.address, "/v2");
        const auto host = address.find(kPublicHost);
        if (!endpoint.region.empty() && host != std::string::npos &&
            address.find(endpoint.region) == std::string::npos)
            address.insert(host, endpoint.region + ".");
        return address;
    }

    core::NamedValues headers(const core::AsrEndpoint& endpoint) const override {
        return authorization("Authorization", "Bearer ", endpoint.secret);
    }

    // The language defaults to "en". A positive turn gap becomes the end-of-utterance silence in
    // seconds, clamped between 0.1 and 2: 1500 ms gives 1.5, 50 ms gives 0.1 and 3000 ms gives
    // 2.0. A zero gap leaves the field out.
    Messages opening(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        json config;
        config["language"] = options.language.empty() ? std::string("en") : options.language;
        config["enable_partials"] = true;
        config["max_delay"] = 1.0;
        if (options.turnGap.count() > 0) {
            const double seconds = std::clamp(static_cast<double>(options.turnGap.count()) / 1000.0, 0.1, 2.0);
            config["conversation_config"]["end_of_utterance_silence_trigger"] = seconds;
        }
        if (options.diarise) config["diarization"] = "speaker";
        if (!endpoint.model.empty()) config["model"] = endpoint.model;
        json message;
        message["message"] = "StartRecognition";
        message["audio_format"] = {
            {"type", "raw"},
            {"encoding", options.wire.encoding == core::AsrEncoding::mulaw ? "mulaw" : "pcm_s16le"},
            {"sample_rate", options.wire.sampleRate}};
        message["transcription_config"] = std::move(config);
        return {dumpJson(message)};
    }

    // sent is the number of audio blocks the session got onto the socket.
    Messages closing(std::uint64_t sent) const override {
        return {dumpJson(json{{"message", "EndOfStream"}, {"last_seq_no", sent}})};
    }

    // heard.shape is the message field, so a kind not listed here stays not understood, and the
    // session logs it under that name. For errors, not_authorised maps to unauthorised,
    // invalid_audio_type and invalid_model map to unsupported, and anything else maps to failed.
    void read(std::string_view text, StreamingHeard& heard) override {
        const json message = parseJson(text);
        if (!message.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        heard.shape = readOr<std::string>(message, "message", {});
        const std::string& kind = heard.shape;
        if (kind == "Error") {
            heard.understood = true;
            const std::string type = readOr<std::string>(message, "type", {});
            heard.message = streaming::firstString(message, "reason", "type");
            if (type == "not_authorised")
                heard.failure = core::AsrStatus::unauthorised;
            else if (type == "invalid_audio_type" || type == "invalid_model")
                heard.failure = core::AsrStatus::unsupported;
            else
                heard.failure = core::AsrStatus::failed;
            if (heard.message.empty()) heard.message = kSpeechmaticsStreamingRefused;
        } else if (kind == "EndOfTranscript") {
            heard.understood = true;
            // The utterance is settled before finished is set, so its turn is in the same Heard
            // and reaches the sink ahead of the finish.
            settleUtterance(heard);
            heard.finished = true;
        } else if (kind == "EndOfUtterance") {
            heard.understood = true;
            settleUtterance(heard);
        } else if (kind == "AddTranscript" || kind == "AddPartialTranscript") {
            heard.understood = true;
            readTranscript(message, kind == "AddTranscript", heard);
        } else if (kind == "RecognitionStarted" || kind == "AudioAdded" || kind == "Warning" || kind == "Info") {
            heard.understood = true;
        }
    }

private:
    // The metadata's transcript, start_time and end_time give the text and span. Results add the
    // words, using the first alternative of each result whose type is word. Confidence is the
    // plain mean over those words, zeros included: 0.9 and 0.5 give 0.7, and no words give 0. A
    // final piece joins the utterance and sends nothing; a partial goes out as the utterance so
    // far plus its own text.
    void readTranscript(const json& message, bool final, StreamingHeard& heard) {
        const auto metadata = message.find("metadata");
        if (metadata == message.end() || !metadata->is_object()) return;
        std::string text = readOr<std::string>(*metadata, "transcript", {});
        if (text.empty()) return;
        const auto start = streaming::fromSeconds(readOr<double>(*metadata, "start_time", 0));
        const auto end = streaming::fromSeconds(readOr<double>(*metadata, "end_time", 0));
        std::vector<core::AsrWord> words;
        double sum = 0;
        if (const auto results = message.find("results"); results != message.end() && results->is_array()) {
            for (const auto& result : *results) {
                if (!result.is_object() || readOr<std::string>(result, "type", {}) != "word") continue;
                const auto alternatives = result.find("alternatives");
                if (alternatives == result.end() || !alternatives->is_array() || alternatives->empty()) continue;
                const json& first = alternatives->front();
                core::AsrWord word;
                word.text = readOr<std::string>(first, "content", {});
                if (word.text.empty()) continue;
                word.start = streaming::fromSeconds(readOr<double>(result, "start_time", 0));
                word.end = streaming::fromSeconds(readOr<double>(result, "end_time", 0));
                word.confidence = readOr<double>(first, "confidence", 0);
                sum += word.confidence;
                words.push_back(std::move(word));
            }
        }
        const double confidence = words.empty() ? 0 : sum / static_cast<double>(words.size());
        if (final) {
            // The utterance starts where its first final piece starts; later pieces move only its
            // end.
            if (text_.empty()) start_ = start;
            text_ += text;
            end_ = end;
            // A final piece with no scored words keeps the previous confidence instead of dropping
            // it to 0.
            if (confidence > 0) confidence_ = confidence;
            words_.insert(words_.end(), std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
            return;
        }
        core::AsrPartial partial;
        // Before any final piece the partial starts at its own start; afterwards it starts at the
        // utterance's start.
        partial.start = text_.empty() ? start : start_;
        partial.end = end;
        partial.text = text_ + text;
        partial.words = std::move(words);
        heard.partials.push_back(std::move(partial));
    }

    // An empty utterance adds no turn, so EndOfUtterance with nothing gathered sends nothing. Text
    // and words are moved into the turn and reset; start_ and end_ are overwritten by the next
    // utterance's first final piece.
    void settleUtterance(StreamingHeard& heard) {
        if (text_.empty()) return;
        core::AsrTurn turn;
        turn.start = start_;
        turn.end = end_;
        turn.text = std::move(text_);
        turn.words = std::move(words_);
        turn.confidence = confidence_;
        heard.turns.push_back(std::move(turn));
        text_.clear();
        words_.clear();
        confidence_ = 0;
    }

    // Utterance text so far. Empty means no final piece has arrived since the last turn.
    std::string text_;
    std::vector<core::AsrWord> words_;
    std::chrono::milliseconds start_{0};
    std::chrono::milliseconds end_{0};
    double confidence_ = 0;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeSpeechmaticsStreaming() {
    return std::make_unique<SpeechmaticsStreaming>();
}

}  // namespace kelvane::http
