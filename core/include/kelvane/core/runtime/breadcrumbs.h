#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvane::core {

inline constexpr std::size_t kBreadcrumbSlots = 128;
inline constexpr std::size_t kBreadcrumbBytes = 239;

// Leaves a short note in a process-wide ring that a crash report includes.
// Lock-free and async-signal-safe to read; callable from any thread at any time.
void leaveBreadcrumb(std::string_view text);

// The finished breadcrumbs, oldest first. Not for signal handlers.
std::vector<std::string> breadcrumbs();

// The raw ring, for a crash handler that must not allocate: slot i holds
// its running count (0 while being written) and a zero-terminated text.
struct BreadcrumbSlot {
    std::uint64_t count;
    char text[kBreadcrumbBytes + 1];
};
const BreadcrumbSlot* breadcrumbRing();

}  // namespace kelvane::core
