#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvane::core {

// How the far end of a recorded call is told about the recording.
enum class ConsentPosture : std::int32_t {
    announce = 0,  // a spoken notice
    tone = 1,      // a periodic beep
    confirm = 2,
    silent = 3,
};

// "announce", "tone", "confirm", "silent"; "announce" for a value outside the list.
std::string_view toString(ConsentPosture posture);

// Exactly one of the four texts, case-sensitive; anything else gives nothing.
std::optional<ConsentPosture> parseConsentPosture(std::string_view text);

}  // namespace kelvane::core
