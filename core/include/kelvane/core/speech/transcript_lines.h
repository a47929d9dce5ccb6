#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kelvane/core/speech/recognition.h"
#include "kelvane/core/speech/streaming.h"
#include "kelvane/core/speech/transcript.h"

namespace kelvane::core {

// The lines of a transcription from its recogniser runs, in the order they were made: times moved by each
// run's `at` (an end never before its start), ordered by start, end and voice text, equal lines keeping their
// order, numbered from 0. Texts from the recogniser are kept as valid UTF-8 (validUtf8).
std::vector<TranscriptSegment> mergeRuns(const std::vector<AsrRun>& runs);

// Words of the lines' recognised texts (not their edited texts), split at blank, tab, LF, VT, FF and CR.
std::uint64_t countWords(const std::vector<TranscriptSegment>& segments);
// Words of one text split at blank, tab, LF and CR only, as the live prompter counts them.
std::uint64_t wordsIn(std::string_view text);

// A done, not primary "realtime" transcript of what the live prompter heard, one line per turn by start
// (equal starts keep their order), stamped now.
Transcript asRealtimeTranscript(const std::string& recordingId, const std::vector<AsrTurn>& turns,
                                const std::string& providerId, const std::string& providerType,
                                const std::string& model, const std::string& language);

}  // namespace kelvane::core
