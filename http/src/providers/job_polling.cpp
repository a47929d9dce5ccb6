/*
 * Helpers for waiting on a long job. They turn a time-out in seconds into a millisecond deadline
 * that cannot overflow, wait in short slices that stop early on cancellation, and percent-encode
 * text for query strings.
 */
#include "kelvane/http/providers/job_polling.h"

#include <algorithm>
#include <limits>
#include <thread>

namespace kelvane::http {

std::chrono::milliseconds jobDeadline(std::int64_t timeoutSeconds) {
    using Rep = std::chrono::milliseconds::rep;
    constexpr Rep highest = std::numeric_limits<Rep>::max();
    // A zero or negative time-out gives a zero deadline. A count too large for milliseconds
    // saturates at the largest value instead of overflowing.
    if (timeoutSeconds <= 0) return std::chrono::milliseconds(0);
    if (timeoutSeconds > highest / 1000) return std::chrono::milliseconds(highest);
    return std::chrono::milliseconds(timeoutSeconds * 1000);
}

bool sleepUnlessCancelled(std::chrono::milliseconds wait, const core::CancelPredicate& cancelled) {
    // The wait is cut into slices of at most 100 ms, so a cancel is noticed within about that
    // long. Cancellation is tested before the first sleep, so even a zero wait returns true when
    // already cancelled; an empty predicate never cancels.
    constexpr std::chrono::milliseconds slice(100);
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (cancelled && cancelled()) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) return false;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(until - now, slice));
    }
}

// Keeps only ASCII letters, digits and "-._~"; every other byte becomes "%" followed by two
// uppercase hex digits.
std::string percentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                          (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                          byte == '~';
        if (kept) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

}  // namespace kelvane::http
