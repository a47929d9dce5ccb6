#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "kelvane/core/lines/line_watch_backend.h"

namespace kelvane::core {

// Why a button's lamp cannot show its line. Texts "none", "no-line", "asking", "no-such-line",
// "refused", "silent"; "silent" for a value outside the list.
enum class WatchTrouble : std::int32_t {
    none = 0,
    noLine = 1,      // no account to watch through, or it is not registered
    asking = 2,      // watch started, no report yet
    noSuchLine = 3,  // the switch says the address does not exist
    refused = 4,     // the switch will not report on it
    silent = 5,      // the watch ended for another reason
};
std::string_view toString(WatchTrouble trouble);
std::optional<WatchTrouble> parseWatchTrouble(std::string_view text);

// The trouble of a watch the switch ended with this SIP status (0: none).
WatchTrouble troubleFrom(int status);

// What one button's lamp shows.
struct LampState {
    LineState state = LineState::unknown;
    WatchTrouble trouble = WatchTrouble::none;

    bool operator==(const LampState&) const = default;
};

}  // namespace kelvane::core
