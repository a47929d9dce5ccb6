#include "kelvane/core/services/telemetry_mode.h"

namespace kelvane::core {

std::string_view toString(TelemetryMode mode) {
    switch (mode) {
        case TelemetryMode::basic:
            return "basic";
        case TelemetryMode::off:
            return "off";
        default:
            return "extended";
    }
}

TelemetryMode parseTelemetryMode(std::string_view text) {
    if (text == "basic") return TelemetryMode::basic;
    if (text == "off") return TelemetryMode::off;
    return TelemetryMode::extended;
}

}  // namespace kelvane::core
