#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "kelvane/plugins/webui/page_words.h"

namespace kelvane::plugins::webui {

// The text with & < > " and ' written as entities; every other byte passes unchanged.
std::string escape(std::string_view text);

// "m:ss", or "h:mm:ss" from an hour on; a negative duration reads as zero.
std::string asClock(std::chrono::milliseconds duration);

// The local date and time to the minute, in the row's order ("2026-03-01 09:05" or "01.03.2026 09:05");
// empty when the point has no local time.
std::string asStamp(std::chrono::system_clock::time_point point, const Words& words);

}  // namespace kelvane::plugins::webui
