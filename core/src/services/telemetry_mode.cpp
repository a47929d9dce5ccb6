/*
 * Converts telemetry modes to and from text, treating anything unknown as off.
 */
#include "kelvane/core/services/telemetry_mode.h"

namespace kelvane::core {

std::string_view toString(TelemetryMode mode) {
    switch (mode) {
        case TelemetryMode::basic:
            return "basic";
        case TelemetryMode::extended:
            return "extended";
        // Any value outside the two named modes, including one cast from an unknown integer, is
        // written as "off".
        default:
            return "off";
    }
}

TelemetryMode parseTelemetryMode(std::string_view text) {
    if (text == "basic") return TelemetryMode::basic;
    if (text == "extended") return TelemetryMode::extended;
    return TelemetryMode::off;
}

// True only for the three named values, so an integer cast to TelemetryMode can be checked before
// use.
bool isTelemetryMode(TelemetryMode mode) {
    return mode == TelemetryMode::basic || mode == TelemetryMode::extended || mode == TelemetryMode::off;
}

}  // namespace kelvane::core
