/*
 * Maps line states to and from text and tells when a call's media counters show the stream has
 * started over.
 */
#include <array>
#include <string_view>

#include "kelvane/core/calls/call_backend.h"
#include "kelvane/core/lines/line_watch_backend.h"
#include "model_text.h"

namespace kelvane::core {

namespace mt = model_text;

namespace {
constexpr std::array<std::string_view, 4> kLineStateTexts{"unknown", "idle", "ringing", "busy"};
}  // namespace

bool streamRestarted(const CallMediaStats& previous, const CallMediaStats& current) {
    // Either packet counter going backwards, in either direction, means the stream was restarted.
    return current.receivedPackets < previous.receivedPackets || current.sentPackets < previous.sentPackets;
}

std::string_view toString(LineState state) {
    return mt::textOf(kLineStateTexts, state, "unknown");
}

LineState lineStateFrom(std::string_view text) {
    // Text not in the table reads as unknown.
    return mt::valueOf<LineState>(kLineStateTexts, text).value_or(LineState::unknown);
}

}  // namespace kelvane::core
