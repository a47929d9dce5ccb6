/*
 * Adapts a realtime transcription endpoint, reached at the endpoint's own address, to
 * IStreamingProtocol. opening resets the event state and sends a single session update tagged with
 * the configure prefix. Audio goes out as base64 append events in text frames, and closing marks
 * the buffer done. Every event is read by readRealtimeEvent with the state that opening reset, so
 * partials, turns and errors follow the same rules as the other realtime adapter.
 */
#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/streaming/realtime_events.h"
#include "kelvane/http/streaming/streaming_adapters.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http {
namespace {

using nlohmann::json;

core::StreamingCapabilities rivaCapabilities() {
    core::StreamingCapabilities caps;
    // marksTurns is true and takesTurnEnds is false: turns come from the service's events, and no
    // endOfTurn is overridden here.
    caps.marksTurns = true;
    caps.takesTurnEnds = false;
    caps.translates = false;
    caps.live = true;
    caps.takesLanguage = true;
    caps.tellsLanguage = false;
    caps.languages = {"en", "es", "fr", "de", "it", "pt", "ru", "ja", "ko", "zh", "ar", "hi"};
    // Both formats are mono pcm16, at 16000 or 8000, and opening passes the chosen rate as
    // sample_rate_hz.
    caps.formats = {{core::AsrEncoding::pcm16, 16000, 1}, {core::AsrEncoding::pcm16, 8000, 1}};
    caps.formatsFlag = false;
    caps.formatsCount = 0;
    caps.diarisation = true;
    caps.diarisationFlag = false;
    caps.shortestSend = std::chrono::milliseconds{0};
    return caps;
}

// NVIDIA Riva's realtime transcription endpoint on the user's own machine: one session update, base64 audio
// events, events read by the realtime event reader.
class RivaStreaming final : public IStreamingProtocol {
public:
    std::string_view type() const override { return "riva"; }
    core::StreamingCapabilities capabilities(const core::AsrEndpoint&) const override { return rivaCapabilities(); }

    std::string address(const core::AsrEndpoint& endpoint, const core::StreamingOptions&) const override {
        std::string address = streaming::asSocket(endpoint.address, "/v1/realtime");
        if (address.empty()) return address;
        // Example: a base holding ?a=1 gets &intent=transcription, and one without a query gets
        // ?intent=transcription.
        address += address.find('?') == std::string::npos ? '?' : '&';
        address += "intent=transcription";
        return address;
    }

    Messages opening(const core::AsrEndpoint& endpoint, const core::StreamingOptions& options) const override {
        // Reset on each opening, so no text, parked turn or error count from before carries into
        // the session.
        growing_ = streaming::RealtimeGrowing{};
        json session;
        session["modalities"] = json::array({"text"});
        session["input_audio_format"] = "pcm16";
        session["input_audio_params"] = {{"sample_rate_hz", options.wire.sampleRate}, {"num_channels", 1}};
        json transcription = json::object();
        if (!options.language.empty()) transcription["language"] = options.language;
        if (!endpoint.model.empty()) transcription["model"] = endpoint.model;
        // input_audio_transcription is sent only when a language or a model is set.
        if (!transcription.empty()) session["input_audio_transcription"] = std::move(transcription);
        // Punctuation and word time offsets are always requested.
        session["recognition_config"] = {{"enable_automatic_punctuation", true}, {"enable_word_time_offsets", true}};
        // Diarisation is asked for only when the options want it.
        if (options.diarise) session["speaker_diarization"] = {{"enable_speaker_diarization", true}};
        json message;
        // The configure prefix lets readError count a refusal of this update against
        // growing.configurations, which opening leaves at its default.
        message["event_id"] = std::string(streaming::kConfigurePrefix) + "riva";
        message["type"] = "transcription_session.update";
        message["session"] = std::move(session);
        return {dumpJson(message)};
    }

    // Marks the end of the audio instead of committing it.
    Messages closing(std::uint64_t) const override { return {R"({"type":"input_audio_buffer.done"})"}; }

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
        // The return value is unused, so events the reader does not know leave understood unset.
        streaming::readRealtimeEvent(event, heard, growing_);
    }

private:
    mutable streaming::RealtimeGrowing growing_;
};

}  // namespace

std::unique_ptr<IStreamingProtocol> makeRivaStreaming() {
    return std::make_unique<RivaStreaming>();
}

}  // namespace kelvane::http
