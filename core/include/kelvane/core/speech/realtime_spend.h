#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvane::core {

// The live prompter's monthly ceilings, in micro-units of the user's currency.
struct RealtimeSpendSettings {
    std::int64_t recogniserCeilingMicros = 0;    // 0 or less: none
    std::int64_t modelCeilingMicros = 0;         // 0 or less: none
    std::int64_t recogniserMicrosPerMinute = 0;  // 0 or less: listening is free

    bool operator==(const RealtimeSpendSettings&) const = default;
};

enum class RealtimeSpend : std::int32_t { fine = 0, modelOnly = 1, stop = 2 };
// "fine", "model-only", "stop"; "fine" for every other value.
std::string_view toString(RealtimeSpend spend);

// What a purse has counted. An earlier amount that could not be read shows as 0.
struct RealtimeSpent {
    std::int64_t recogniserThisSession = 0;
    std::int64_t modelThisSession = 0;
    std::int64_t recogniserEarlier = 0;
    std::int64_t modelEarlier = 0;

    bool operator==(const RealtimeSpent&) const = default;
};

// The money one prompter session spends against the monthly ceilings. It fails closed: an amount of this
// month that could not be read counts as over its ceiling, and sums hold at the 64-bit maximum rather than
// wrap. No lock: its owner calls it under its own.
class RealtimePurse {
public:
    explicit RealtimePurse(RealtimeSpendSettings settings);

    // New settings; what was spent stays.
    void settle(RealtimeSpendSettings settings);
    // What was spent earlier this month; empty when it could not be read; negative amounts count as 0.
    void thisMonth(std::optional<std::int64_t> recogniserMicros, std::optional<std::int64_t> modelMicros);
    // Charges listening up to `until` of session time, each stretch at the price then in force. The part
    // of a micro-unit left over is carried to the next call, so the total is the listened time times the
    // price, rounded down once.
    void listenedFor(std::chrono::milliseconds until);
    // Negative costs count as 0.
    void modelSpent(std::int64_t micros);

    RealtimeSpend verdict() const;
    // "recogniser-ceiling", "model-ceiling" or empty, as the verdict.
    std::string_view trouble() const;
    RealtimeSpent spent() const;

private:
    RealtimeSpendSettings settings_;
    std::int64_t recogniserThisSession_ = 0;
    std::int64_t modelThisSession_ = 0;
    std::optional<std::int64_t> recogniserEarlier_{0};
    std::optional<std::int64_t> modelEarlier_{0};
    std::chrono::milliseconds listenedUntil_{0};
    std::int64_t carried_ = 0;  // below 60000: micro-unit milliseconds per minute not yet charged
};

}  // namespace kelvane::core
