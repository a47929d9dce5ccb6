#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::media {

using SpeechFinder = std::function<std::vector<core::SpeechSpan>(const std::filesystem::path&, std::chrono::milliseconds)>;

// Where people speak in a recording, from its waveform (computed and cached when missing): the near
// side's spans (channel 0), the far side's (channel 1) when the recording has one, then the whole
// conversation's (no channel), each list in time order. Nothing for a recording without audio.
std::vector<core::SpeechSpan> speechSpansIn(const std::filesystem::path& file, std::chrono::milliseconds duration);
SpeechFinder makeSpeechFinder();

}  // namespace kelvane::media
