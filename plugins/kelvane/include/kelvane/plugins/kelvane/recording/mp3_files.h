#pragma once

#include <filesystem>
#include <memory>

#include "kelvane/core/recording/audio_encoder.h"
#include "kelvane/core/recording/recording_library.h"

namespace kelvane::plugins::kelvane {

// What the recordings library learns of a file: an MP3 file's rate, channels and length; all zero
// and unreadable when it does not open as MP3.
core::RecordingLibrary::FileFacts mp3Facts(const std::filesystem::path& file);

// A new MP3 file for the recording controller; null when it cannot be made.
std::unique_ptr<core::IAudioEncoder> openMp3Encoder(const std::filesystem::path& file,
                                                    const core::EncoderSettings& settings);

}  // namespace kelvane::plugins::kelvane
