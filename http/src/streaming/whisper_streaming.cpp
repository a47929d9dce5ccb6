/*
 * Speaks the whisper-live websocket protocol. The opening JSON config turns on voice activity
 * detection and asks for the last completed segment in each reply. read() sorts replies into
 * control messages (end, error, busy) and segment lists. Incomplete segments become partials, and
 * completed ones become silence-ended turns, deduplicated against the one reported last. That
 * memory is the only state, and opening() clears it, so each session starts fresh.
 */
#include <charconv>

#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::readOr;

core::StreamingCapabilities whisperCapabilities() {
    core::StreamingCapabilities caps;
    caps.marksTurns = false;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = true;
    caps.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "sl",
                      "hr", "sr", "bg", "ro", "hu", "el", "tr", "fi", "sv", "da", "nb", "et", "lv",
                      "lt", "id", "vi", "ja", "ko", "zh", "hi", "ar", "he", "ta", "th", "ms", "ca"};
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 0;
    caps.diarisation = false;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

// A segment's time: a number of seconds, or the server's decimal text of one ("1.250"); anything else is 0.
std::chrono::milliseconds secondsOf(const json& segment, std::string_view key) {
    // A numeric value is tried first. A value of 0, a missing key or a string then fall through to
    // text parsing, e.g. "1.250" parses to 1250 ms. "1.2s" fails the whole-string check and gives
    // 0.
    const double number = readOr<double>(segment, key, 0);
    if (number != 0) return streaming::fromSeconds(number);
    const std::string text = readOr<std::string>(segment, key, {});
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    return streaming::fromSeconds(parsed);
}

// A whisper-live server of the user's own. It repeats its last completed segment in every message
// ("send_last_n_segments"), so the one reported last is remembered and not reported again.
class WhisperStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "whisper-live"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        return whisperCapabilities();
    }

    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        return streaming::asSocket(endpoint.address, "/");
    }

    Messages opening(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        // Cleared here so that a segment remembered from an earlier session cannot hide the first
        // one of this session.
        lastCompleted_.reset();
        json config{{"uid", "kelvane"},           {"task", "transcribe"},         {"use_vad", true},
                    {"audio_format", "int16"},    {"send_last_n_segments", 1}};
        if (!options.language.empty()) config["language"] = options.language;
        if (!endpoint.model.empty()) config["model"] = endpoint.model;
        return {dumpJson(config)};
    }

    // The end marker goes out as a binary frame, not a text frame.
    bool closingIsBinary() const override { return true; }
    Messages closing(std::uint64_t) const override { return {"END_OF_AUDIO"}; }

    void read(std::string_view text, StreamingHeard& heard) override {
        const json message = parseJson(text);
        if (!message.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        // Any non-empty "message" is understood. Only DISCONNECT and ENDED finish the session and
        // only ERROR fails it; other values change nothing else.
        if (std::string said = readOr<std::string>(message, "message", {}); !said.empty()) {
            heard.shape = std::move(said);
            heard.understood = true;
            if (heard.shape == "DISCONNECT" || heard.shape == "ENDED") {
                heard.finished = true;
            } else if (heard.shape == "ERROR") {
                heard.failure = core::AsrStatus::failed;
                heard.message = streaming::firstString(message, "detail", "error");
                if (heard.message.empty()) heard.message = "the recogniser refused the session";
            }
            return;
        }
        // A WAIT status is reported as the service being unavailable, not as a failure of this
        // session.
        if (readOr<std::string>(message, "status", {}) == "WAIT") {
            heard.shape = "status";
            heard.understood = true;
            heard.failure = core::AsrStatus::unavailable;
            heard.message = "the recogniser is busy with another client";
            return;
        }
        const auto segments = message.find("segments");
        // A reply without a segment array is left not understood, named by "type" or else
        // "status".
        if (segments == message.end() || !segments->is_array()) {
            heard.shape = streaming::firstString(message, "type", "status");
            return;
        }
        heard.shape = "segments";
        heard.understood = true;
        for (const auto& segment : *segments) {
            if (!segment.is_object()) continue;
            std::string words = readOr<std::string>(segment, "text", {});
            if (words.empty()) continue;
            const auto start = secondsOf(segment, "start");
            const auto end = secondsOf(segment, "end");
            // Segments not marked completed are sent as partials every time they arrive, with no
            // deduplication.
            if (!readOr<bool>(segment, "completed", false)) {
                core::AsrPartial partial;
                partial.start = start;
                partial.end = end;
                partial.text = std::move(words);
                heard.partials.push_back(std::move(partial));
                continue;
            }
            Completed completed{start, end, words};
            // Only the one last completed segment is compared, on start, end and text together. A
            // repeat of {0 ms, 1250 ms, "hello"} is skipped, but the same text with changed times
            // becomes a new turn.
            if (lastCompleted_ == completed) continue;
            lastCompleted_ = completed;
            core::AsrTurn turn;
            turn.start = start;
            turn.end = end;
            turn.text = std::move(words);
            // The language sits on the message, not the segment, so every turn from one message
            // gets the same value.
            turn.language = readOr<std::string>(message, "language", {});
            turn.boundary = core::TurnBoundary::silence;
            heard.turns.push_back(std::move(turn));
        }
    }

private:
    struct Completed {
        std::chrono::milliseconds start;
        std::chrono::milliseconds end;
        std::string text;
        bool operator==(const Completed&) const = default;
    };
    // Mutable because opening() is const yet must reset it.
    mutable std::optional<Completed> lastCompleted_;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeWhisperStreaming() {
    return std::make_unique<WhisperStreaming>();
}

}  // namespace kelvane::http
