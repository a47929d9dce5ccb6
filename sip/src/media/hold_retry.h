#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvane::sip {

// A hold or resume the far end answered 491 is sent again after a wait, up to five attempts in all.
// The wait differs between the two ends of a glare (RFC 3261 14.1: the end that placed the call waits
// 2.1 to 4 s, the other up to 2 s) and is fixed for a call and attempt, so runs repeat.
constexpr std::uint32_t kHoldAttempts = 5;

std::uint64_t fnv1a64(std::string_view text);

// The wait before retry `attempt` (1 to 4) of the call's hold or resume.
std::chrono::milliseconds holdRetryDelay(std::string_view callId, std::uint32_t attempt, bool placedByUs);

// What to do about a 491: retry after `delay` (the retries counted so far now include this one), or
// give up when none is left.
struct GlareAnswer {
    std::uint32_t attempt = 0;  // the retry now asked, 1 to 4; 0 when giving up
    std::chrono::milliseconds delay{0};
};
GlareAnswer answerGlare(std::string_view callId, std::uint32_t& retries, bool placedByUs);

// "the far end was busy with an INVITE; retrying the hold in 2902ms (attempt 2 of 5)"
std::string retryingSentence(const GlareAnswer& answer);
// "gave up holding it after 4 attempts; the far end stayed busy"
std::string gaveUpSentence(std::uint32_t retries);

}  // namespace kelvane::sip
