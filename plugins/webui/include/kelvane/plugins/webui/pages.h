#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/recording/recording.h"
#include "kelvane/core/speech/transcript.h"
#include "kelvane/plugins/webui/page_words.h"

namespace kelvane::plugins::webui {

// Whole HTML documents, built anew on every call. Everything that comes from a recording or a transcript
// is escaped; the pages carry no script.

// The recordings in the order given, each linked to its own page.
std::string listPage(std::vector<core::Recording> recordings, const Words& words);
// One recording: its details, its sound, and the transcript's lines when there is one.
std::string recordingPage(const Words& words, const core::Recording& recording,
                          const std::optional<core::Transcript>& transcript);
// No recording has the identifier asked for.
std::string missingPage(const Words& words);
// Something the pages need is not there; the reason is one of the row's sentences.
std::string unavailablePage(const Words& words, std::string_view reason);

}  // namespace kelvane::plugins::webui
