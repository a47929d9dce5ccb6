/*
 * Names turn boundaries and wire encodings as text. A boundary outside the listed cases reads as
 * "unknown", and any encoding other than mulaw and opus reads as "pcm16".
 */
#include "kelvane/core/speech/streaming.h"

namespace kelvane::core {

std::string_view toString(TurnBoundary boundary) {
    switch (boundary) {
        case TurnBoundary::provider: return "provider";
        case TurnBoundary::silence: return "silence";
        case TurnBoundary::ours: return "ours";
        case TurnBoundary::overlong: return "overlong";
        default: return "unknown";
    }
}

std::string_view toString(AsrEncoding encoding) {
    switch (encoding) {
        case AsrEncoding::mulaw: return "mulaw";
        case AsrEncoding::opus: return "opus";
        default: return "pcm16";
    }
}

}  // namespace kelvane::core
