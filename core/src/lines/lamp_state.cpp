/*
 * Gives WatchTrouble its text forms and maps a SIP failure status to the trouble it means for a
 * busy-lamp watch.
 */
#include "kelvane/core/lines/lamp_state.h"

#include <array>

#include "model_text.h"

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 6> kTroubleTexts{"none",         "no-line", "asking",
                                                        "no-such-line", "refused", "silent"};

}  // namespace

std::string_view toString(WatchTrouble trouble) {
    // Out-of-range values read as "silent".
    return model_text::textOf(kTroubleTexts, trouble, "silent");
}

std::optional<WatchTrouble> parseWatchTrouble(std::string_view text) {
    return model_text::valueOf<WatchTrouble>(kTroubleTexts, text);
}

// Example: 403 maps to refused and 404 to noSuchLine, and BusyLampController drops both. 503 or 0
// maps to silent, and that watch is kept.
WatchTrouble troubleFrom(int status) {
    switch (status) {
        case 401:
        case 403:
        case 405:
        case 407:
        case 415:
        case 489:
        case 501:
            return WatchTrouble::refused;
        case 404:
        case 410:
        case 604:
            return WatchTrouble::noSuchLine;
        default:
            return WatchTrouble::silent;
    }
}

}  // namespace kelvane::core
