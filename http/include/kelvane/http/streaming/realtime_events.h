#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

#include "kelvane/http/streaming/streaming_protocol.h"

namespace kelvane::http::streaming {

// How every configuration message an adapter sends begins its "event_id", so that an error answering one
// can be told apart.
inline constexpr std::string_view kConfigurePrefix = "kelvane-configure-";

// The utterance growing from a realtime service's deltas, for one socket's life: the adapter resets it
// (assigning a fresh one) whenever the socket opens.
struct RealtimeGrowing {
    std::string text;                  // the current utterance so far
    std::string parked;                // set aside at a buffer event, reported as a turn at the next event
    bool completedSeen = false;        // the service sends completed events
    std::uint64_t configurations = 1;  // configuration messages sent on opening
    std::uint64_t configureErrors = 0;
    bool configured = false;           // the session was created or updated
};

// Reads one realtime transcription event (an object already parsed) into the record. True, with
// `understood`, for a kind it knows (also the ones it only ignores); false, with only `shape`, otherwise.
// An error answering a configuration message is a remark while another configuration may still succeed.
bool readRealtimeEvent(const nlohmann::json& event, StreamingHeard& heard, RealtimeGrowing& growing);

// The parked text, when there is one, becomes a turn and leaves `parked` empty.
void keepWhatWasParked(StreamingHeard& heard, RealtimeGrowing& growing);

}  // namespace kelvane::http::streaming
