#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/calls/call_log.h"
#include "kelvane/core/recording/recording_store.h"

namespace kelvane::ui {

// The first steps the overview derives from what the stores hold, in the order they are looked for.
inline constexpr std::array<std::string_view, 4> kRecordingDeeds = {"calls.recorded", "capture.first",
                                                                    "transcription.first", "processing.first"};
inline constexpr std::array<std::string_view, 2> kCallDeeds = {"calls.outgoing", "calls.incoming"};

// Of `codes`, those `done` does not know yet, in order; for the GUI thread, which holds the progress.
template <std::size_t N>
std::vector<std::string> stillToFind(const std::array<std::string_view, N>& codes,
                                     const std::function<bool(std::string_view)>& done) {
    std::vector<std::string> out;
    for (auto code : codes)
        if (!done || !done(code)) out.emplace_back(code);
    return out;
}

// The storage jobs of the deeds check: of the codes wanted, those the store shows done, in the order of
// kRecordingDeeds and kCallDeeds. A store that does not answer "ok" shows nothing for that deed.
std::vector<std::string> recordingDeeds(core::IRecordingStore& store, const std::vector<std::string>& wanted);
std::vector<std::string> callDeeds(core::ICallLog& log, const std::vector<std::string>& wanted);

}  // namespace kelvane::ui
