/*
 * Speaks a Vosk server's websocket protocol. One JSON config message opens the session and a
 * single end-of-file message closes it, with raw audio sent in between. read() maps "partial"
 * messages to partial texts and "text" messages to turns ended by silence. The adapter keeps no
 * state between messages, so reads need no particular order beyond what the server sends. It only
 * accepts 16-bit mono PCM at 16 kHz or 8 kHz, with no language choice or diarisation.
 */
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::readOr;

core::StreamingCapabilities voskCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = false;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = false;
    caps.tellsLanguage = false;
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1}, {core::AsrEncoding::pcm16, 8000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 0;
    caps.diarisation = false;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

// Reads the per-word list that a final message carries under "result". Confidence comes from
// "conf", and any missing number becomes 0.
std::vector<core::AsrWord> voskStreamingWordsOf(const json& message) {
    std::vector<core::AsrWord> words;
    const auto result = message.find("result");
    if (result == message.end() || !result->is_array()) return words;
    for (const auto& element : *result) {
        if (!element.is_object()) continue;
        core::AsrWord word;
        word.text = readOr<std::string>(element, "word", {});
        if (word.text.empty()) continue;
        word.start = streaming::fromSeconds(readOr<double>(element, "start", 0));
        word.end = streaming::fromSeconds(readOr<double>(element, "end", 0));
        word.confidence = readOr<double>(element, "conf", 0);
        words.push_back(std::move(word));
    }
    return words;
}

// A Vosk server of the user's own: raw audio in, partial and final texts out, each utterance ended by silence.
class VoskStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "vosk"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override { return voskCapabilities(); }

    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::asSocket(endpoint.address, "/");
    }

    Messages opening(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        // "words": true is what makes final messages carry the "result" list that
        // voskStreamingWordsOf reads; the sample rate is the one audio will be sent at.
        json config{{"sample_rate", options.wire.sampleRate}, {"words", true}};
        if (!endpoint.model.empty()) config["model"] = endpoint.model;
        return {dumpJson(json{{"config", std::move(config)}})};
    }

    Messages closing(std::uint64_t) const override { return {R"({"eof":1})"}; }

    void read(std::string_view text, StreamingHeard& heard) override {
        const json message = parseJson(text);
        if (!message.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        // "partial" is checked before "text", so a message carrying both is read as a partial. An
        // empty partial is still understood but adds nothing.
        if (message.contains("partial")) {
            heard.shape = "partial";
            heard.understood = true;
            core::AsrPartial partial;
            partial.text = readOr<std::string>(message, "partial", {});
            if (!partial.text.empty()) heard.partials.push_back(std::move(partial));
        } else if (message.contains("text")) {
            heard.shape = "text";
            heard.understood = true;
            core::AsrTurn turn;
            turn.text = readOr<std::string>(message, "text", {});
            // A final with empty text counts as understood but yields no turn.
            if (turn.text.empty()) return;
            turn.words = voskStreamingWordsOf(message);
            // The turn's confidence is the mean of its words' confidences, e.g. words at 0.9 and
            // 0.7 give 0.8. Without words, the turn's times and confidence keep their defaults.
            double sum = 0;
            for (const auto& word : turn.words) sum += word.confidence;
            if (!turn.words.empty()) {
                turn.start = turn.words.front().start;
                turn.end = turn.words.back().end;
                turn.confidence = sum / static_cast<double>(turn.words.size());
            }
            turn.boundary = core::TurnBoundary::silence;
            heard.turns.push_back(std::move(turn));
        } else {
            // Any other shape is left not understood, and its name is taken from "type" or
            // "message" for the caller to report.
            heard.shape = streaming::firstString(message, "type", "message");
        }
    }
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeVoskStreaming() {
    return std::make_unique<VoskStreaming>();
}

}  // namespace kelvane::http
