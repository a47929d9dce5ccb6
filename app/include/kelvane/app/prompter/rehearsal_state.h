#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "kelvane/core/speech/rehearsal_feed.h"

namespace kelvane::ui {

// The player key of a rehearsal's playback.
inline constexpr std::string_view kRehearsalPlaybackKey = "a rehearsal";

// What the rehearsal hooks share with the prompter's start and end: made once at start and held by
// shared_ptr. The feed guards itself; the flag and the generation are read and written on several threads.
struct RehearsalState {
    core::RehearsalFeed feed{16000};
    // Set while a rehearsal is loaded: a prompter start then listens to the feed instead of a call.
    std::atomic<bool> rehearsing{false};
    // Raised by every load and every end; work of an older generation drops its results.
    std::atomic<std::int64_t> generation{0};
};

}  // namespace kelvane::ui
