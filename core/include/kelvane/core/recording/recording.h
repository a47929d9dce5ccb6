#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/recording/consent.h"
#include "kelvane/core/recording/encoder_status.h"

namespace kelvane::core {

// Where a recorded conversation came from: "native", "external" (captured from another application
// on this machine), "imported" (a sound file brought in); "native" outside the list.
enum class RecordingSource : std::int32_t { native = 0, external = 1, imported = 2 };
std::string_view toString(RecordingSource source);
std::optional<RecordingSource> parseRecordingSource(std::string_view text);  // exact text only

// What happened to a recording, as its access log keeps it: "created", "played", "exported",
// "deleted", "expired"; "played" outside the list.
enum class RecordingAccess : std::int32_t { created = 0, played = 1, exported = 2, deleted = 3, expired = 4 };
std::string_view toString(RecordingAccess access);

// Time points are of the system clock; the epoch means "not set". The store keeps whole seconds.

// One call that took part in a recording.
struct RecordingLeg {
    std::string call_id;
    std::int64_t joined_ms = 0;  // from the recording's start
    std::int64_t left_ms = 0;
    std::string remote_number;
    std::string remote_uri;
    std::string remote_name;

    bool operator==(const RecordingLeg&) const = default;
};

// The separate file of one call of a conference.
struct RecordingStem {
    std::string id;  // a save gives an empty one a new UUID
    std::string call_id;
    std::string file_path;       // relative to the recordings directory
    std::int64_t offset_ms = 0;  // where it begins on the recording's timeline
    std::int64_t duration_ms = 0;
    std::uint64_t bytes = 0;
    std::string remote_number;
    std::string remote_name;
    std::chrono::system_clock::time_point dropped_at{};  // when retention dropped its file

    bool operator==(const RecordingStem&) const = default;
};

// One stored conversation. Each field is the recordings store's column of the same name.
struct Recording {
    std::string id;  // a save gives an empty one a new UUID
    RecordingSource source = RecordingSource::native;
    std::string account_id;
    std::string seance_id;
    CallDirection direction = CallDirection::outgoing;
    std::chrono::system_clock::time_point started_at{};  // its local date names the file's folder
    std::int64_t duration_ms = 0;
    std::int32_t party_count = 0;
    std::string remote_number;
    std::string remote_uri;
    std::string remote_name;
    std::string title;
    std::string file_path;  // relative, "/" between parts; empty once the audio is gone
    std::string format = "mp3";
    std::uint32_t sample_rate = 0;
    std::uint32_t channels = 2;
    std::string channel_layout = "near-far";  // or "mixed": both sides in one channel
    std::uint64_t bytes = 0;
    bool has_gaps = false;
    bool unfinished = false;  // still being written, or left open by an earlier run
    ConsentPosture consent = ConsentPosture::announce;
    std::chrono::system_clock::time_point consent_at{};
    bool pinned = false;  // retention never takes a pinned recording
    std::string category_code;
    std::string super_summary;
    std::string content_language;
    std::uint32_t red_flag_count = 0;
    std::int32_t score = 0;
    std::int32_t transcript_count = 0;  // kept by the store, never written by a save
    std::chrono::system_clock::time_point created_at{};
    std::chrono::system_clock::time_point updated_at{};
    std::chrono::system_clock::time_point deleted_at{};
    std::vector<RecordingLeg> legs;      // read back by joined_ms
    std::vector<RecordingStem> stems;    // read back by offset_ms
    std::vector<std::string> tags;       // read back sorted
    std::vector<std::string> red_flags;  // undismissed codes, each once, sorted

    bool hasAudio() const;   // not deleted and a file path is set
    bool isDeleted() const;  // deleted_at is set

    bool operator==(const Recording&) const = default;
};

// Carries what a person may have changed on the stored row while the recording was being made into
// the fresh record before it is saved: the title and the pin, and the name of a conversation that did
// not come from this telephone.
void keepWhatAPersonChanged(const Recording& stored, Recording& fresh);

// Filter and page of a listing of the recordings store, newest first. An empty text or an absent
// value sets no condition.
struct RecordingQuery {
    std::int64_t limit = 0;  // 0: all rows, and offset is not used
    std::int64_t offset = 0;
    std::string number_key;  // already made with numberKey
    std::string call_id;     // one of its legs
    std::optional<RecordingSource> source;
    std::optional<std::chrono::system_clock::time_point> from;   // started_at at or after
    std::optional<std::chrono::system_clock::time_point> until;  // started_at before
    std::optional<CallDirection> direction;
    std::optional<bool> pinned;
    std::optional<bool> conference;  // more than one party
    std::string text;                // case-folded search
    std::optional<bool> transcribed;
    std::optional<bool> generated;
    std::string language;
    std::string category_code;
    std::string tag_code;
    std::string red_flag_code;
    std::optional<bool> flagged;
    bool include_deleted = false;

    bool operator==(const RecordingQuery&) const = default;
};

}  // namespace kelvane::core
