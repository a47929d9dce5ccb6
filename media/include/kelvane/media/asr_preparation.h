#pragma once

#include <filesystem>
#include <functional>

#include "kelvane/core/speech/recognition.h"

namespace kelvane::media {

using AsrPreparer = std::function<core::PreparedAudio(const core::AsrInput&)>;

// The file a recogniser request sends. Without `prepare` it is the recording itself, unread.
// Otherwise the piece (`from`, `length`; 0 or less: from the start, to the end) and channel the
// request names are written at the recording's own rate into a new "asr-<uuid>" file in `directory`:
// ".wav" for exactly "audio/wav", else ".mp3" at 32 kbit/s per channel. The caller removes that file
// after use; a file that fails part-way is removed here. Failures are lower-case sentences in
// `error`, with an empty path. Any thread; no shared state.
core::PreparedAudio prepareAsrAudio(const core::AsrInput& input, const std::filesystem::path& directory);

// prepareAsrAudio into `directory`, for the transcriber.
AsrPreparer makeAsrPreparer(std::filesystem::path directory);

}  // namespace kelvane::media
