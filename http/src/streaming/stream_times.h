#pragma once

#include <chrono>
#include <cstdint>

namespace kelvane::http::streaming {

// A start and a length from a service, added; 0 when the sum leaves the signed 64-bit range.
inline std::chrono::milliseconds endAfter(std::chrono::milliseconds start, std::chrono::milliseconds length) {
    std::int64_t end = 0;
    if (__builtin_add_overflow(start.count(), length.count(), &end)) return std::chrono::milliseconds{0};
    return std::chrono::milliseconds{end};
}

}  // namespace kelvane::http::streaming
