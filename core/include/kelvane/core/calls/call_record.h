#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kelvane/core/calls/auto_answer.h"
#include "kelvane/core/calls/call_model.h"

namespace kelvane::core {

// Texts "answered", "missed", "declined", "failed", "picked-up-elsewhere"; "unknown" outside the list.
enum class CallOutcome : std::int32_t {
    answered = 0,
    missed = 1,
    declined = 2,
    failed = 3,
    pickedUpElsewhere = 4
};
std::string_view toString(CallOutcome outcome);
std::optional<CallOutcome> parseCallOutcome(std::string_view text);

// One finished call as the call history keeps it.
struct CallRecord {
    std::string id;                                     // empty until the call log gives it one
    std::chrono::system_clock::time_point startedAt{};  // kept to the second
    std::int64_t durationSeconds = 0;
    int attempts = 1;        // the calls this record stands for
    int recordingCount = 0;  // filled by the call log when reading
    std::int64_t rowId = 0;  // the call log's row number, filled when reading; the paging tie-break
    std::string callId;
    std::string seanceId;
    CallDirection direction = CallDirection::outgoing;
    bool answered = false;
    AutoAnswer answeredBy = AutoAnswer::no;
    CallEndReason endReason = CallEndReason::none;
    std::string number;
    std::string remoteUri;
    std::string name;
    std::string accountId;
    std::string accountAddress;
    std::string dialed;

    bool operator==(const CallRecord&) const = default;
};

// Where the previous page ended: its last record's start and row.
struct CallLogCursor {
    std::chrono::system_clock::time_point startedAt{};
    std::int64_t row = 0;

    bool operator==(const CallLogCursor&) const = default;
};

// The question put to the call log; an empty or absent field does not narrow the answer.
struct CallLogQuery {
    int limit = 100;  // negative: no limit
    int offset = 0;
    std::optional<CallLogCursor> cursor;
    std::optional<CallDirection> direction;
    bool missedOnly = false;
    bool declinedOnly = false;
    std::string numberKey;  // already made with numberKey
    std::string text;       // searched in names and numbers, and through contact names

    bool operator==(const CallLogQuery&) const = default;
};

// The end reasons the call log's missed and declined filters select, in a fixed order.
std::span<const CallEndReason> reasonsMeaningMissed();
std::span<const CallEndReason> reasonsMeaningDeclined();

}  // namespace kelvane::core
