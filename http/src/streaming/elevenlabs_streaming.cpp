/*
 * Adapts a realtime speech-to-text socket to IStreamingProtocol. address builds the socket address
 * and its query from the endpoint and options, and headers carries the secret. wrapAudio sends
 * each chunk as a base64 JSON text frame, and closing sends an empty chunk marked as a commit.
 * read turns each incoming JSON message into partials, turns, a failure or the end of the session
 * on the StreamingHeard it is given. It keeps the last committed text and kind across calls, so a
 * commit that is reported twice yields one turn.
 */
#include "kelvane/http/providers/job_polling.h"
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"
#include "streaming/streaming_words.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::firstString;
using streaming::readOr;

// Used when the endpoint names no address of its own.
constexpr std::string_view kElevenlabsStreamingPublicAddress = "wss://api.elevenlabs.io";
// kAudioPrefix and kAudioSuffix enclose the base64 audio, so each frame is one complete JSON
// object.
constexpr std::string_view kAudioPrefix = R"({"message_type":"input_audio_chunk","audio_base_64":")";
constexpr std::string_view kAudioSuffix = R"("})";
// The error text used when an error message carries no words of its own.
constexpr std::string_view kRefused = "the recogniser refused the session";

core::StreamingCapabilities elevenLabsCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = true;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    // These codes may be chosen as options.language, which address passes on as language_code.
    caps.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl",
                      "hr", "sr", "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "nb", "et", "lv",
                      "lt", "id", "vi", "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms"};
    // Every format is mono, and address names only the encoding and rate: mulaw at 8000 becomes
    // ulaw_8000, and pcm16 at 24000 becomes pcm_24000.
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                    {core::AsrEncoding::pcm16, 8000, 1},
                    {core::AsrEncoding::pcm16, 24000, 1},
                    {core::AsrEncoding::pcm16, 48000, 1},
                    {core::AsrEncoding::mulaw, 8000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 20;
    caps.diarisation = false;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

class ElevenLabsStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "elevenlabs"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        return elevenLabsCapabilities();
    }

    // Example: model m, pcm16 at 16000 and language en give the query
    // ?model_id=m&audio_format=pcm_16000&language_code=en&include_timestamps=true&include_language_detection=true.
    // With no model the query starts at audio_format, and with no language, language_code is left
    // out.
    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        std::string address = streaming::asSocket(
            endpoint.address.empty() ? std::string(kElevenlabsStreamingPublicAddress) : endpoint.address, "/v1/speech-to-text/realtime");
        address += '?';
        if (!endpoint.model.empty()) address += "model_id=" + percentEncoded(endpoint.model) + "&";
        address += "audio_format=";
        address += options.wire.encoding == core::AsrEncoding::mulaw ? "ulaw_" : "pcm_";
        address += std::to_string(options.wire.sampleRate);
        if (!options.language.empty()) address += "&language_code=" + percentEncoded(options.language);
        // readText reads start, end, words and language_code from transcripts, and these two flags
        // ask for them.
        address += "&include_timestamps=true&include_language_detection=true";
        return address;
    }

    core::NamedValues headers(const core::AsrEndpoint& endpoint) const override {
        // The secret goes in the xi-api-key header as it stands, with no prefix before it.
        return authorization("xi-api-key", "", endpoint.secret);
    }

    // An empty chunk with commit set is the last message, so audio sent since the last commit is
    // committed before the socket closes.
    Messages closing(std::uint64_t) const override {
        return {R"({"message_type":"input_audio_chunk","audio_base_64":"","commit":true})"};
    }

    // Audio goes out as text frames, each one wrapped by wrapAudio.
    bool audioIsBinary() const override { return false; }

    std::string wrapAudio(std::span<const std::uint8_t> bytes) const override {
        return streaming::base64Frame(kAudioPrefix, bytes, kAudioSuffix);
    }

    // Each call reads one message. understood stays unset only for non-JSON text and for unknown
    // kinds that carry no text.
    void read(std::string_view text, StreamingHeard& heard) override {
        const json message = parseJson(text);
        if (!message.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        // The kind comes from type or else message_type, and is kept as the shape for the caller.
        heard.shape = firstString(message, "type", "message_type");
        const std::string& kind = heard.shape;
        if (kind == "error") {
            heard.understood = true;
            heard.failure = core::AsrStatus::failed;
            heard.message = firstString(message, "message", "detail", "error");
            // An error with no words of its own still gets a reason.
            if (heard.message.empty()) heard.message = kRefused;
        } else if (kind == "session_started" || kind == "audio_received" || kind == "pong") {
            heard.understood = true;
        } else if (kind == "partial_transcript") {
            heard.understood = true;
            // Partials carry text, times and words, never confidence or language.
            readText(message, heard, false, "language_code", nullptr);
        } else if (kind == "committed_transcript" || kind == "committed_transcript_with_timestamps") {
            heard.understood = true;
            // A duplicate report of the same commit is still understood, but it adds no turn.
            if (sameCommit(message, kind)) return;
            readText(message, heard, true, "language_code", nullptr);
        } else if (kind == "session_ended" || kind == "closed") {
            heard.understood = true;
            heard.finished = true;
        } else {
            // Unknown kinds are taken only when they carry text. Settled ones become turns, and
            // their language may come from language_code or from language.
            if (firstString(message, "text", "transcript").empty()) return;
            heard.understood = true;
            const bool settled =
                kind == "final_transcript" || kind == "transcript" || readOr<bool>(message, "is_final", false);
            readText(message, heard, settled, "language_code", "language");
        }
    }

private:
    // The service reports one commit twice, plainly and with timestamps, in either order: the second report
    // is dropped, while a later commit of the same words under the same kind is a turn again.
    bool sameCommit(const json& message, const std::string& kind) {
        std::string text = firstString(message, "text", "transcript");
        // Example: a plain commit of hi is stored with its kind and becomes a turn. Then hi with
        // timestamps matches the text under another kind, so it is dropped and its kind is stored.
        // A further hi under that stored kind passes as a new turn.
        if (text == lastCommittedText_ && kind != lastCommittedShape_) {
            lastCommittedShape_ = kind;
            return true;
        }
        // Any commit that is not dropped becomes the reference for the next one.
        lastCommittedText_ = std::move(text);
        lastCommittedShape_ = kind;
        return false;
    }

    static void readText(const json& message, StreamingHeard& heard, bool settled, const char* languageKey,
                         const char* otherLanguageKey) {
        std::string text = firstString(message, "text", "transcript");
        // Empty text adds nothing, even for a settled message.
        if (text.empty()) return;
        // A missing start or end reads as zero seconds.
        const auto start = streaming::fromSeconds(readOr<double>(message, "start", 0));
        const auto end = streaming::fromSeconds(readOr<double>(message, "end", 0));
        if (!settled) {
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
        // A missing confidence reads as zero.
        turn.confidence = readOr<double>(message, "confidence", 0);
        turn.language = firstString(message, languageKey, otherLanguageKey);
        turn.words = streaming::wordsOf(message, "words");
        heard.turns.push_back(std::move(turn));
    }

    // These fields persist for the adapter's life. That life is one session, because each session
    // gets its own adapter from the maker.
    std::string lastCommittedText_;
    std::string lastCommittedShape_;
};

}  // namespace

// Each call makes a new adapter with no commit remembered.
std::unique_ptr<IStreamingProtocol> makeElevenLabsStreaming() {
    return std::make_unique<ElevenLabsStreaming>();
}

}  // namespace kelvane::http
