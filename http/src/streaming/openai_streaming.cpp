/*
 * Adapts a realtime transcription socket to IStreamingProtocol, with turns ended by the client:
 * endOfTurn and closing both send a buffer commit. opening resets the shared event state and sends
 * two configuration shapes, each tagged with the configure prefix. read hands every event to
 * readRealtimeEvent with that state. endOfTurn flags that a commit went out, so the next event
 * read starts a fresh utterance. A commit with nothing to commit is downgraded from failure to
 * remark.
 */
#include <atomic>

#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/providers/provider_requests.h"
#include "kelvane/http/streaming/realtime_events.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http {
namespace {

using nlohmann::json;
using streaming::readOr;

// Sent by both endOfTurn and closing.
constexpr std::string_view kCommit = R"({"type":"input_audio_buffer.commit"})";
// Committing when no audio arrived since the last commit: worth a line, never the end of the session.
constexpr std::string_view kCommitEmpty = "input_audio_buffer_commit_empty";

core::StreamingCapabilities openAiCapabilities() {
    core::StreamingCapabilities caps;
    // marksTurns is false and takesTurnEnds is true: the caller decides where turns end, and
    // endOfTurn commits them.
    caps.marksTurns = false;
    caps.takesTurnEnds = true;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = false;
    caps.languages = {"en", "es", "fr", "de", "it", "pt", "nl", "pl", "ru", "uk", "cs", "sk", "ro", "hu",
                      "el", "tr", "fi", "sv", "da", "nb", "id", "vi", "ja", "ko", "zh", "hi", "ar", "he"};
    // There is only one format, mono pcm16 at 24000, and opening sends that rate in the format
    // object.
    caps.formats = {{core::AsrEncoding::pcm16, 24000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 0;
    caps.diarisation = false;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

// The service knows two shapes of its configuration message; both go, each with its own event id, so that
// an error answering the one it does not know can be told apart.
class OpenAiStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "openai"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override {
        return openAiCapabilities();
    }

    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        std::string address = streaming::asSocket(endpoint.address, "/v1/realtime");
        // When asSocket yields nothing, the empty address is returned with no query added.
        if (address.empty()) return address;
        // Example: a base already holding ?a=1 gets &intent=transcription, and one without a query
        // gets ?intent=transcription.
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += "intent=transcription";
        return address;
    }

    core::NamedValues headers(const core::AsrEndpoint& endpoint) const override {
        return authorization("Authorization", "Bearer ", endpoint.secret);
    }

    Messages opening(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        growing_ = streaming::RealtimeGrowing{};
        // Two configurations go out, so readError treats a configure error as fatal only when both
        // were refused and neither was accepted.
        growing_.configurations = 2;
        json transcription;
        // Model and language are added only when set, and the same object goes into both shapes.
        if (!endpoint.model.empty()) transcription["model"] = endpoint.model;
        if (!options.language.empty()) transcription["language"] = options.language;

        json general;
        general["event_id"] = std::string(streaming::kConfigurePrefix) + "ga";
        general["type"] = "session.update";
        general["session"]["type"] = "transcription";
        json& input = general["session"]["audio"]["input"];
        input["format"] = {{"type", "audio/pcm"}, {"rate", options.wire.sampleRate}};
        input["transcription"] = transcription;
        // Turn detection is null in both shapes, which leaves the commits from endOfTurn as the
        // only turn ends.
        input["turn_detection"] = nullptr;

        json preview;
        preview["event_id"] = std::string(streaming::kConfigurePrefix) + "preview";
        preview["type"] = "transcription_session.update";
        preview["session"]["input_audio_format"] = "pcm16";
        preview["session"]["input_audio_transcription"] = transcription;
        preview["session"]["turn_detection"] = nullptr;
        // The general shape goes first, then the preview one.
        return {dumpJson(general), dumpJson(preview)};
    }

    Messages closing(std::uint64_t) const override { return {std::string(kCommit)}; }

    Messages endOfTurn() const override {
        // The flag is set before the commit is returned, and read clears it on the next event.
        turnClosed_.store(true);
        return {std::string(kCommit)};
    }

    bool audioIsBinary() const override { return false; }

    std::string wrapAudio(std::span<const std::uint8_t> bytes) const override {
        return streaming::appendAudio(bytes);
    }

    void read(std::string_view text, StreamingHeard& heard) override {
        const json event = parseJson(text);
        if (!event.is_object()) {
            heard.shape = "(not json)";
            return;
        }
        // Deltas after a commit begin the next utterance.
        if (turnClosed_.exchange(false)) growing_.text.clear();
        streaming::readRealtimeEvent(event, heard, growing_);
        // The code may sit inside an error object or at the top level of the event.
        const auto error = event.find("error");
        const std::string code = error != event.end() && error->is_object()
                                     ? readOr<std::string>(*error, "code", {})
                                     : readOr<std::string>(event, "code", {});
        // This code clears any failure that readRealtimeEvent set and marks the event as a remark,
        // so the session goes on.
        if (code == kCommitEmpty) {
            heard.failure.reset();
            heard.remark = true;
        }
    }

private:
    // Both members are mutable because opening and endOfTurn are const yet reset or flag this
    // state. turnClosed_ is atomic because endOfTurn sets it and read clears it.
    mutable streaming::RealtimeGrowing growing_;
    mutable std::atomic<bool> turnClosed_{false};
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeOpenAiStreaming() {
    return std::make_unique<OpenAiStreaming>();
}

}  // namespace kelvane::http
