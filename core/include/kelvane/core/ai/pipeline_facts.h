#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kelvane/core/ai/automation.h"
#include "kelvane/core/calls/call_model.h"
#include "kelvane/core/recording/recording.h"

namespace kelvane::core {

// What automation rules are tested against, gathered for one recording.
struct PipelineFacts {
    std::string recordingId;
    CallDirection direction = CallDirection::outgoing;
    std::string account;
    std::int64_t durationSeconds = 0;
    std::string number;
    std::string category;
    std::vector<std::string> tags;
    std::vector<std::string> redFlags;  // undismissed codes; a code may repeat
    std::string language;
    std::int32_t hour = -1;  // local hour of the start; negative when unknown
    RecordingSource source = RecordingSource::native;
};

// Whether one condition holds for the facts; an operator out of range never holds.
bool holds(const Condition& condition, const PipelineFacts& facts);
// Every condition in order, stopping at the first that fails; an empty list matches.
bool matches(const std::vector<Condition>& conditions, const PipelineFacts& facts);

}  // namespace kelvane::core
