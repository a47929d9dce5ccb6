/*
 * Decides whether and when to resend a hold or resume the far end answered 491, and words the log
 * lines. The wait hashes the call id and attempt, so it differs between calls yet repeats for the
 * same call and attempt.
 */
#include "media/hold_retry.h"

namespace kelvane::sip {

std::uint64_t fnv1a64(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::chrono::milliseconds holdRetryDelay(std::string_view callId, std::uint32_t attempt, bool placedByUs) {
    const std::uint64_t hash = fnv1a64(std::string(callId) + ":" + std::to_string(attempt));
    // Placed by us waits 2100 to 3999 ms, otherwise 0 to 1999 ms.
    const std::uint64_t base = placedByUs ? 2100 + hash % 1900 : hash % 2000;
    const std::uint64_t growth = attempt == 0 ? 0 : std::uint64_t(attempt - 1) * 500;
    return std::chrono::milliseconds(base + growth);
}

GlareAnswer answerGlare(std::string_view callId, std::uint32_t& retries, bool placedByUs) {
    // At retries 4, 4 + 1 >= 5 gives the zero answer, so retries never passes 4.
    if (retries + 1 >= kHoldAttempts) return {};
    ++retries;
    return {retries, holdRetryDelay(callId, retries, placedByUs)};
}

std::string retryingSentence(const GlareAnswer& answer) {
    return "the far end was busy with an INVITE; retrying the hold in " + std::to_string(answer.delay.count()) +
           "ms (attempt " + std::to_string(answer.attempt + 1) + " of " + std::to_string(kHoldAttempts) + ")";
}

std::string gaveUpSentence(std::uint32_t retries) {
    return "gave up holding it after " + std::to_string(retries) + " attempts; the far end stayed busy";
}

}  // namespace kelvane::sip
