/*
 * Keeps the most recent short text lines in a fixed ring of slots that any thread writes without a
 * lock. It returns them oldest first and exposes the raw ring so a crash report can walk it
 * without allocating. Each slot carries the sequence number of its line, which is zero while the
 * slot is empty or being rewritten.
 */
#include "kelvane/core/runtime/breadcrumbs.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace kelvane::core {
namespace {

struct Slot {
    std::atomic<std::uint64_t> count{0};
    char text[kBreadcrumbBytes + 1]{};
};

Slot g_ring[kBreadcrumbSlots];
std::atomic<std::uint64_t> g_written{0};

}  // namespace

void leaveBreadcrumb(std::string_view text) {
    const std::uint64_t number = g_written.fetch_add(1, std::memory_order_relaxed) + 1;
    Slot& slot = g_ring[(number - 1) % kBreadcrumbSlots];
    // Zeroing the count before copying the text, behind the release fence, lets readers skip a
    // slot whose text is half written.
    slot.count.store(0, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    const std::size_t n = std::min(text.size(), kBreadcrumbBytes);
    std::memcpy(slot.text, text.data(), n);
    slot.text[n] = '\0';
    slot.count.store(number, std::memory_order_release);
}

std::vector<std::string> breadcrumbs() {
    struct Seen {
        std::uint64_t count;
        std::string text;
    };
    std::vector<Seen> seen;
    for (auto& slot : g_ring) {
        const std::uint64_t before = slot.count.load(std::memory_order_acquire);
        // A zero count means the slot was never written or is being rewritten right now.
        if (before == 0) continue;
        std::string text(slot.text, ::strnlen(slot.text, kBreadcrumbBytes));
        if (slot.count.load(std::memory_order_acquire) != before) continue;  // rewritten meanwhile
        seen.push_back({before, std::move(text)});
    }
    // Sorting by sequence number restores writing order, since slot positions wrap around the
    // ring.
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.count < b.count; });
    std::vector<std::string> out;
    out.reserve(seen.size());
    for (auto& s : seen) out.push_back(std::move(s.text));
    return out;
}

const BreadcrumbSlot* breadcrumbRing() {
    // The crash handler reads the ring through BreadcrumbSlot, so both types must share one
    // layout.
    static_assert(sizeof(Slot) == sizeof(BreadcrumbSlot));
    return reinterpret_cast<const BreadcrumbSlot*>(g_ring);
}

}  // namespace kelvane::core
