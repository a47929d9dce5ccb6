#include "kelvane/core/speech/turn_reading.h"

#include <array>

#include "kelvane/core/runtime/logging.h"

namespace kelvane::core {
namespace {

std::string_view verdictSaid(TurnVerdict verdict) {
    switch (verdict) {
        case TurnVerdict::tooShort:
            return "too short to ask about";
        case TurnVerdict::noModel:
            return "no model on this template";
        case TurnVerdict::pending:
            return "pending, the model is busy";
        case TurnVerdict::revised:
            return "revised a reply already closed";
        case TurnVerdict::ourSide:
            return "our own side, kept as context";
        case TurnVerdict::echo:
            return "our own side repeating the other party: the speakers, not a person";
        case TurnVerdict::waiting:
            return "short, waiting to see whether the next one belongs with it";
        case TurnVerdict::joined:
            return "joined to the short reply that was waiting";
        case TurnVerdict::marked:
            return "a boundary of ours put on the wire; the reply comes from the far end";
        case TurnVerdict::copied:
            return "the far end's copy of a reply already kept";
        default:
            return "asked";
    }
}

std::string_view boundarySaid(TurnBoundary boundary) {
    switch (boundary) {
        case TurnBoundary::silence:
            return "our silence";
        case TurnBoundary::ours:
            return "asked for";
        case TurnBoundary::overlong:
            return "a line past being a phrase";
        default:
            return "the recogniser";
    }
}

}  // namespace

std::string_view toString(TurnVerdict verdict) {
    switch (verdict) {
        case TurnVerdict::asked:
            return "asked";
        case TurnVerdict::tooShort:
            return "too-short";
        case TurnVerdict::noModel:
            return "no-model";
        case TurnVerdict::pending:
            return "pending";
        case TurnVerdict::revised:
            return "revised";
        case TurnVerdict::ourSide:
            return "our-side";
        case TurnVerdict::echo:
            return "echo";
        case TurnVerdict::waiting:
            return "waiting";
        case TurnVerdict::joined:
            return "joined";
        case TurnVerdict::marked:
            return "marked";
        case TurnVerdict::copied:
            return "copied";
        default:
            return "unknown";
    }
}

std::string TurnReading::said() const {
    std::string text = "at " + std::to_string(at.count()) + " ms, ";
    text += boundarySaid(boundary);
    text += " ended a " + std::to_string(words) + "-word " + voiceText(voice, {}) + " reply of " +
            std::to_string(began.count()) + ".." + std::to_string(ended.count()) + " ms after " +
            std::to_string(quiet.count()) + " ms quiet: ";
    text += verdictSaid(verdict);
    if (pending > 0) text += " (" + std::to_string(pending) + " waiting)";
    return text;
}

void logReading(const TurnReading& reading) {
    Logger& logger = Logger::instance();
    // Readings come on every result; skip the formatting when nobody keeps trace lines.
    if (logger.level() < LogLevel::trace) return;
    const std::string side = voiceText(reading.voice, {});
    const std::string span =
        std::to_string(reading.began.count()) + ".." + std::to_string(reading.ended.count());
    const std::string at = std::to_string(reading.at.count());
    const std::string quiet = std::to_string(reading.quiet.count());
    const std::string words = std::to_string(reading.words);
    const std::string pending = std::to_string(reading.pending);
    const std::array attributes{
        LogAttribute{"verdict", toString(reading.verdict)},
        LogAttribute{"boundary", toString(reading.boundary)},
        LogAttribute{"side", side},
        LogAttribute{"span_ms", span},
        LogAttribute{"at_ms", at},
        LogAttribute{"quiet_ms", quiet},
        LogAttribute{"words", words},
        LogAttribute{"pending", pending},
    };
    logger.log(LogLevel::trace, "realtime", "a reply closed", attributes);
}

}  // namespace kelvane::core
