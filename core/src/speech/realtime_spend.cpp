/*
 * Tracks spending in micro-units against ceilings. Recogniser cost comes from listened time at a
 * per-minute price, and the sub-micro remainder carries between calls. Model cost is added
 * directly. verdict adds the earlier total from thisMonth to this session's spend, and an unknown
 * earlier total counts as reached.
 */
#include "kelvane/core/speech/realtime_spend.h"

#include <algorithm>
#include <limits>

namespace kelvane::core {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMinute = 60000;

// Both are 0 or more.
std::int64_t sum(std::int64_t a, std::int64_t b) {
    // Saturates at the int64 maximum instead of overflowing.
    return a > kMost - b ? kMost : a + b;
}

// A ceiling of zero or less means no ceiling. An unknown earlier amount fails closed.
bool reached(std::int64_t ceiling, const std::optional<std::int64_t>& earlier, std::int64_t thisSession) {
    if (ceiling <= 0) return false;
    return !earlier || sum(*earlier, thisSession) >= ceiling;
}

}  // namespace

std::string_view toString(RealtimeSpend spend) {
    switch (spend) {
        case RealtimeSpend::modelOnly: return "model-only";
        case RealtimeSpend::stop: return "stop";
        default: return "fine";
    }
}

RealtimePurse::RealtimePurse(RealtimeSpendSettings settings) : settings_(settings) {}

void RealtimePurse::settle(RealtimeSpendSettings settings) {
    settings_ = settings;
}

// Negative totals become 0 so sum's precondition holds, and nullopt stays unknown.
void RealtimePurse::thisMonth(std::optional<std::int64_t> recogniserMicros, std::optional<std::int64_t> modelMicros) {
    const auto atLeastNothing = [](std::optional<std::int64_t> amount) {
        return amount ? std::optional(std::max<std::int64_t>(*amount, 0)) : std::nullopt;
    };
    recogniserEarlier_ = atLeastNothing(recogniserMicros);
    modelEarlier_ = atLeastNothing(modelMicros);
}

void RealtimePurse::listenedFor(std::chrono::milliseconds until) {
    const std::int64_t price = settings_.recogniserMicrosPerMinute;
    // Time only moves forward. A repeat of an earlier mark, or a zero price, advances the mark
    // without charging.
    if (until <= listenedUntil_ || price <= 0) {
        listenedUntil_ = std::max(listenedUntil_, until);
        return;
    }
    // The stretch is below 2^64 and the price below 2^63, so the product and the carry fit in 128 bits.
    const auto stretch = static_cast<unsigned __int128>(static_cast<std::uint64_t>(until.count()) -
                                                        static_cast<std::uint64_t>(listenedUntil_.count()));
    const unsigned __int128 owed = stretch * static_cast<std::uint64_t>(price) + static_cast<std::uint64_t>(carried_);
    // With a price of 1000 and 90 ms, owed is 90000, giving a charge of 1 and a carry of 30000. A
    // further 30 ms makes 60000, giving 1 more and a carry of 0.
    const unsigned __int128 charge = owed / kMinute;
    carried_ = static_cast<std::int64_t>(owed % kMinute);
    recogniserThisSession_ =
        charge >= static_cast<unsigned __int128>(kMost) ? kMost : sum(recogniserThisSession_, static_cast<std::int64_t>(charge));
    listenedUntil_ = until;
}

void RealtimePurse::modelSpent(std::int64_t micros) {
    if (micros > 0) modelThisSession_ = sum(modelThisSession_, micros);
}

// The recogniser ceiling outranks the model ceiling.
RealtimeSpend RealtimePurse::verdict() const {
    if (reached(settings_.recogniserCeilingMicros, recogniserEarlier_, recogniserThisSession_))
        return RealtimeSpend::stop;
    if (reached(settings_.modelCeilingMicros, modelEarlier_, modelThisSession_)) return RealtimeSpend::modelOnly;
    return RealtimeSpend::fine;
}

std::string_view RealtimePurse::trouble() const {
    switch (verdict()) {
        case RealtimeSpend::stop: return "recogniser-ceiling";
        case RealtimeSpend::modelOnly: return "model-ceiling";
        default: return {};
    }
}

RealtimeSpent RealtimePurse::spent() const {
    // An unknown earlier total shows as 0 here, though verdict treats it as reached.
    return {recogniserThisSession_, modelThisSession_, recogniserEarlier_.value_or(0), modelEarlier_.value_or(0)};
}

}  // namespace kelvane::core
