/*
 * Gives call outcomes their text forms and lists which end reasons read as missed and which as
 * declined. toString and parseCallOutcome index kOutcomeTexts by the enum's value. The two reason
 * lists are handed out as spans over constant arrays, so they stay valid for the whole program.
 */
#include "kelvane/core/calls/call_record.h"

#include <array>

namespace kelvane::core {
namespace {

constexpr std::array<std::string_view, 5> kOutcomeTexts = {"answered", "missed", "declined", "failed",
                                                           "picked-up-elsewhere"};

constexpr std::array kMissed = {CallEndReason::remoteHangup, CallEndReason::cancelled,
                                CallEndReason::noAnswer,     CallEndReason::transferred,
                                CallEndReason::replaced,     CallEndReason::none};

constexpr std::array kDeclined = {CallEndReason::declined,     CallEndReason::localHangup,
                                  CallEndReason::unavailable,  CallEndReason::doNotDisturb,
                                  CallEndReason::tooManyCalls, CallEndReason::callWaitingOff};

}  // namespace

// Values past the end of the table read as "unknown" instead of indexing out of range.
std::string_view toString(CallOutcome outcome) {
    const auto index = static_cast<std::size_t>(outcome);
    return index < kOutcomeTexts.size() ? kOutcomeTexts[index] : "unknown";
}

// Matches exactly and case-sensitively, then casts the position back to the enum, so the table
// order must follow the enum's declaration order.
std::optional<CallOutcome> parseCallOutcome(std::string_view text) {
    for (std::size_t i = 0; i < kOutcomeTexts.size(); ++i)
        if (kOutcomeTexts[i] == text) return static_cast<CallOutcome>(i);
    return std::nullopt;
}

std::span<const CallEndReason> reasonsMeaningMissed() {
    return kMissed;
}
std::span<const CallEndReason> reasonsMeaningDeclined() {
    return kDeclined;
}

}  // namespace kelvane::core
