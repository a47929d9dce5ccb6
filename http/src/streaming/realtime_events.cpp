/*
 * Reads the JSON events of realtime transcription sockets into a StreamingHeard. A
 * RealtimeGrowing, owned by the adapter, is shared across calls. Deltas build up growing.text and
 * are reported as partials holding the whole text so far, and a completed event reports the final
 * turn. Buffer events park the growing text until a later event reports it as a turn; this parking
 * stops once any completed event has been seen. Configuration errors are counted against the
 * configurations sent, so one refused shape is only a remark.
 */
#include "kelvane/http/streaming/realtime_events.h"

#include <utility>

#include "kelvane/http/providers/json_reading.h"
#include "kelvane/http/streaming/streaming_helpers.h"

namespace kelvane::http::streaming {
namespace {

using nlohmann::json;

constexpr std::string_view kDelta = "conversation.item.input_audio_transcription.delta";
constexpr std::string_view kCompleted = "conversation.item.input_audio_transcription.completed";
constexpr std::string_view kItemFailed = "conversation.item.input_audio_transcription.failed";

// These are the events at which the current utterance is over from the buffer's side.
bool isBufferEvent(std::string_view kind) {
    return kind == "input_audio_buffer.committed" || kind == "input_audio_buffer.cleared" ||
           kind == "input_audio_buffer.speech_started";
}

bool isConfigured(std::string_view kind) {
    return kind == "transcription_session.updated" || kind == "session.updated" ||
           kind == "transcription_session.created" || kind == "session.created";
}

// Checked after the specific kinds, so it only quiets the rest of these families.
bool isQuietFamily(std::string_view kind) {
    return kind.starts_with("transcription_session.") || kind.starts_with("session.") ||
           kind.starts_with("input_audio_buffer.") || kind.starts_with("conversation.") ||
           kind == "rate_limits.updated";
}

void addPartial(StreamingHeard& heard, std::string text) {
    core::AsrPartial partial;
    partial.text = std::move(text);
    heard.partials.push_back(std::move(partial));
}

void addTurn(StreamingHeard& heard, std::string text) {
    core::AsrTurn turn;
    turn.text = std::move(text);
    heard.turns.push_back(std::move(turn));
}

void readError(const json& event, StreamingHeard& heard, RealtimeGrowing& growing) {
    const auto error = event.find("error");
    // Error details may be nested under error or sit on the event itself.
    const json& detail = error != event.end() && error->is_object() ? *error : event;
    const std::string eventId = readOr<std::string>(detail, "event_id", {});
    heard.message = firstString(detail, "message", "code");
    if (eventId.starts_with(kConfigurePrefix)) {
        ++growing.configureErrors;
        // Example: with two configurations, the first refusal makes configureErrors 1, which is
        // below 2, so it is a remark. The second refusal is fatal only if no updated or created
        // event has been seen.
        if (growing.configured || growing.configureErrors < growing.configurations) {
            heard.remark = true;
            return;
        }
    }
    const std::string code = readOr<std::string>(detail, "code", {});
    // Request-shape codes mean the settings are unsupported; any other code, or none, is a plain
    // failure.
    heard.failure = code == "invalid_request_error" || code == "unsupported_value" ? core::AsrStatus::unsupported
                                                                                    : core::AsrStatus::failed;
    if (heard.message.empty()) heard.message = "the recogniser refused the session";
}

}  // namespace

bool readRealtimeEvent(const json& event, StreamingHeard& heard, RealtimeGrowing& growing) {
    heard.shape = readOr<std::string>(event, "type", {});
    const std::string_view kind = heard.shape;
    // A failed item transcription is read the same way as an error.
    if (kind == "error" || kind == kItemFailed) {
        heard.understood = true;
        readError(event, heard, growing);
    } else if (kind == kDelta) {
        heard.understood = true;
        // A turn parked by a buffer event is reported before the new utterance's partial.
        keepWhatWasParked(heard, growing);
        // A delta appends to the text, while a delta-less event carrying the whole transcript
        // replaces it.
        if (std::string delta = readOr<std::string>(event, "delta", {}); !delta.empty())
            growing.text += delta;
        else if (std::string whole = firstString(event, "transcript", "text"); !whole.empty())
            growing.text = std::move(whole);
        if (!growing.text.empty()) addPartial(heard, growing.text);
    } else if (kind == kCompleted) {
        heard.understood = true;
        std::string finalText = firstString(event, "transcript", "text");
        // Once a completed event has been seen, buffer events no longer park text, since
        // completions supply the turns.
        growing.completedSeen = true;
        growing.parked.clear();
        growing.text.clear();
        if (!finalText.empty()) addTurn(heard, std::move(finalText));
    } else if (isBufferEvent(kind)) {
        heard.understood = true;
        keepWhatWasParked(heard, growing);
        // Before any completion, the text so far is parked, and a later delta or buffer event
        // turns it into a turn.
        if (!growing.completedSeen) growing.parked = std::move(growing.text);
        growing.text.clear();
    } else if (isConfigured(kind)) {
        heard.understood = true;
        growing.configured = true;
    } else if (isQuietFamily(kind)) {
        heard.understood = true;
    } else {
        // Unknown kinds return false and leave understood unset.
        return false;
    }
    return true;
}

void keepWhatWasParked(StreamingHeard& heard, RealtimeGrowing& growing) {
    if (growing.parked.empty()) return;
    addTurn(heard, std::move(growing.parked));
    growing.parked.clear();
}

}  // namespace kelvane::http::streaming
