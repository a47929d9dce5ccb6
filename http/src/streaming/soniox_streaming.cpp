/*
 * Turns the service's streamed JSON token messages into partials and finished turns, and writes
 * the JSON that opens a session. The capability list, socket address and bearer header come from
 * fixed values and the endpoint. Opening sends one configuration message, audio follows, and an
 * empty text frame closes the session. readTokens folds one message's tokens into a TokenBatch.
 * SonioxStreaming::read keeps final text, translation, language, times and confidence in the
 * adapter across messages until an end token turns them into one turn, so messages must reach read
 * in the order they arrived.
 */
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::readOr;

constexpr std::string_view kSonioxStreamingPublicAddress = "wss://stt-rt.soniox.com";
constexpr std::string_view kSonioxStreamingRefused = "the recogniser refused the session";
// The token the service sends when the speaker finished a turn.
constexpr std::string_view kEndMarker = "<end>";

// Built anew on each call. Nothing in it depends on the endpoint, which is why capabilities
// ignores its argument.
core::StreamingCapabilities sonioxCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = true;
    caps.takesTurnEnds = false;
    caps.translates = true;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl",
                      "hr", "sr", "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "nb", "et", "lv",
                      "lt", "id", "vi", "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms", "ca"};
    // Every entry is 16-bit PCM with a last value of 1, at one of four rates.
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1},
                    {core::AsrEncoding::pcm16, 8000, 1},
                    {core::AsrEncoding::pcm16, 44100, 1},
                    {core::AsrEncoding::pcm16, 48000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 0;
    caps.diarisation = true;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

// What one message's tokens amount to.
struct TokenBatch {
    std::string finalText;
    std::string pendingText;  // the tokens not final yet
    std::string translation;
    std::chrono::milliseconds start{0};
    std::chrono::milliseconds end{0};
    double confidence = 0;
    std::string language;
    bool hasFinal = false;
    bool hasPending = false;
    bool ended = false;
};

// Tokens without text are skipped, and the end token only sets ended. Final and pending spoken
// text go to separate strings, and translated tokens go only to translation. start is the first
// spoken token's start_ms and end is the last one's end_ms. language is the first non-empty code
// seen. confidence is the mean of the positive confidences: 0.9, 0 and 0.7 give 0.8. A message
// with no tokens array gives an empty batch with every flag false.
TokenBatch readTokens(const json& message) {
    TokenBatch batch;
    const auto tokens = message.find("tokens");
    if (tokens == message.end() || !tokens->is_array()) return batch;
    double sum = 0;
    int counted = 0;
    bool spokenSeen = false;
    for (const auto& token : *tokens) {
        if (!token.is_object()) continue;
        const std::string text = readOr<std::string>(token, "text", {});
        if (text.empty()) continue;
        if (text == kEndMarker) {
            batch.ended = true;
            continue;
        }
        // The flag is set before the translation check, so translated tokens count towards
        // hasFinal and hasPending too.
        const bool final = readOr<bool>(token, "is_final", false);
        (final ? batch.hasFinal : batch.hasPending) = true;
        if (readOr<std::string>(token, "translation_status", {}) == "translation") {
            batch.translation += text;
            // A translated token fills language from its source_language only if no earlier token
            // already named one.
            if (batch.language.empty()) batch.language = readOr<std::string>(token, "source_language", {});
            continue;
        }
        (final ? batch.finalText : batch.pendingText) += text;
        if (!spokenSeen) batch.start = streaming::fromMilliseconds(readOr<double>(token, "start_ms", 0));
        spokenSeen = true;
        batch.end = streaming::fromMilliseconds(readOr<double>(token, "end_ms", 0));
        if (const double confidence = readOr<double>(token, "confidence", 0); confidence > 0) {
            sum += confidence;
            ++counted;
        }
        if (batch.language.empty()) batch.language = readOr<std::string>(token, "language", {});
    }
    // counted stays 0 when no token had a positive confidence, so confidence is 0 instead of a
    // division by zero.
    batch.confidence = counted > 0 ? sum / counted : 0;
    return batch;
}

// Final tokens gather into the utterance until the end marker; the only adapter that translates as it goes.
class SonioxStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "soniox"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        return sonioxCapabilities();
    }

    // With no address on the endpoint the public host is used. asSocket turns http schemes into ws
    // ones and appends the path only when the address has none of its own.
    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::asSocket(endpoint.address.empty() ? std::string(kSonioxStreamingPublicAddress) : endpoint.address,
                                   "/transcribe-websocket");
    }

    core::NamedValues headers(const core::AsrEndpoint& endpoint) const override {
        return authorization("Authorization", "Bearer ", endpoint.secret);
    }

    // Built once, when the socket opens. A requested language goes in as a hint; without one the
    // service is asked to identify the language instead. Endpoint detection is asked for in every
    // case.
    Messages opening(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        json message;
        if (!endpoint.model.empty()) message["model"] = endpoint.model;
        // Any encoding other than mulaw is sent as signed 16-bit little-endian PCM.
        message["audio_format"] = options.wire.encoding == core::AsrEncoding::mulaw ? "mulaw" : "pcm_s16le";
        message["sample_rate"] = options.wire.sampleRate;
        message["num_channels"] = 1;
        if (!options.language.empty())
            message["language_hints"] = json::array({options.language});
        else
            message["enable_language_identification"] = true;
        if (options.diarise) message["enable_speaker_diarization"] = true;
        message["enable_endpoint_detection"] = true;
        if (!options.translateTo.empty())
            message["translation"] = {{"type", "one_way"}, {"target_language", options.translateTo}};
        return {dumpJson(message)};
    }

    // An empty text frame ends the audio.
    Messages closing(std::uint64_t) const override { return {std::string()}; }

    // An error message ends the session through failure, with codes 401 and 403 marked
    // unauthorised. A message without tokens is named by its type or message field and is left
    // without understood set, so the session logs its shape. A token message adds its final text
    // to the running utterance. When the end token arrives with text gathered, the utterance
    // leaves as a turn and the state resets; otherwise the gathered text plus the pending text
    // goes out as a partial.
    void read(std::string_view text, StreamingHeard& heard) override {
        const json message = parseJson(text);
        if (!message.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        if (message.contains("error_code") || message.contains("error_message")) {
            heard.shape = "error";
            heard.understood = true;
            heard.message = streaming::firstString(message, "error_message", "error_type");
            const int code = readOr<int>(message, "error_code", 0);
            heard.failure = code == 401 || code == 403 ? core::AsrStatus::unauthorised : core::AsrStatus::failed;
            // An error with neither text field still reaches the sink with a fixed message.
            if (heard.message.empty()) heard.message = kSonioxStreamingRefused;
            return;
        }
        if (!message.contains("tokens")) {
            heard.shape = streaming::firstString(message, "type", "message");
            return;
        }
        heard.shape = "tokens";
        heard.understood = true;
        const TokenBatch batch = readTokens(message);
        // finished is read from the same message as its tokens, and the session delivers turns
        // before it finishes, so the last tokens still count.
        if (readOr<bool>(message, "finished", false)) heard.finished = true;
        if (batch.hasFinal) {
            // The turn's start is taken from the first batch with final text after a reset; later
            // batches move only its end.
            if (text_.empty()) start_ = batch.start;
            text_ += batch.finalText;
            end_ = batch.end;
            translation_ += batch.translation;
            if (batch.confidence > 0) confidence_ = batch.confidence;
            if (!batch.language.empty()) language_ = batch.language;
        }
        // Copied before the turn branch moves text_ out; only the partial branch uses it.
        std::string soFar = text_ + batch.pendingText;
        // An end token with no final text gathered yields no turn. The message falls through to
        // the partial branch, which sends nothing when the pending text and the translation are
        // empty too.
        if (batch.ended && !text_.empty()) {
            core::AsrTurn turn;
            turn.start = start_;
            turn.end = end_;
            turn.text = std::move(text_);
            turn.confidence = confidence_;
            turn.language = std::move(language_);
            turn.translation = std::move(translation_);
            heard.turns.push_back(std::move(turn));
            text_.clear();
            translation_.clear();
            language_.clear();
            confidence_ = 0;
        } else if (!soFar.empty() || !batch.translation.empty()) {
            core::AsrPartial partial;
            partial.start = start_;
            partial.end = batch.end;
            // A batch with translation but no spoken text shows the translation as the partial's
            // text. partial.start is 0 before any final text, and the session fills a zero start
            // in itself.
            partial.text = soFar.empty() ? batch.translation : std::move(soFar);
            heard.partials.push_back(std::move(partial));
        }
    }

private:
    // Final text of the utterance in progress. It is empty between turns, and that is what marks
    // the next final batch as the turn's start.
    std::string text_;
    std::string translation_;
    std::string language_;
    std::chrono::milliseconds start_{0};
    std::chrono::milliseconds end_{0};
    double confidence_ = 0;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeSonioxStreaming() {
    return std::make_unique<SonioxStreaming>();
}

}  // namespace kelvane::http
