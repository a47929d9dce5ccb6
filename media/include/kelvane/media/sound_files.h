#pragma once

#include <filesystem>

#include "kelvane/core/recording/recording_library.h"

namespace kelvane::media {

// A WAV file's facts when it has frames, else an MP3 file's, else nothing readable.
core::RecordingLibrary::FileFacts inspectSoundFile(const std::filesystem::path& file);

// True for a WAV file with frames: the recordings library keeps MP3 only.
bool needsConvertingToMp3(const std::filesystem::path& file);

// Encodes a WAV file into an MP3 file at 32 kbit/s per channel, keeping its first two channels.
// False when the source is no WAV with frames (`target` untouched) or when encoding fails (logged,
// `target` removed). A rate MP3 lacks is resampled by the encoder.
bool convertToMp3(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace kelvane::media
